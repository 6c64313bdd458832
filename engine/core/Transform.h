#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;

enum class Space { Self, World };

// Placement of a GameObject: local position, rotation and scale under an
// optional parent. y is up, z is forward, and a positive yaw turns forward
// towards right (+x). Euler angles are degrees, applied z, then x, then y.
class Transform {
public:
    explicit Transform(GameObject *owner) : _gameObject(owner) {}
    Transform(const Transform &) = delete;
    Transform &operator=(const Transform &) = delete;

    GameObject *GetGameObject() const { return _gameObject; }

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position);
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void SetForward(glm::vec3 forward);
    void SetUp(glm::vec3 up);
    void SetRight(glm::vec3 right);

    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0.0f, 1.0f, 0.0f});

    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;

    Transform *Parent() const { return _parent; }
    // With worldPositionStays the world placement is kept, otherwise the
    // local one. A null parent makes the object a root of the active scene.
    void SetParent(Transform *parent, bool worldPositionStays = true);
    const std::vector<Transform *> &Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform *GetChild(int index) const { return _children[static_cast<std::size_t>(index)]; }
    Transform *Find(const char *childName) const; // direct children only
    // Room for `count` children, for nodes that take and give back children
    // during play (sockets, riders), so the first one taken allocates nothing.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }
    bool IsChildOf(const Transform *ancestor) const;

    // Grows whenever this node or one of its ancestors is moved from code,
    // so physics can tell a teleport from its own motion.
    std::uint64_t Version() const;

    static glm::quat EulerToQuat(glm::vec3 degrees);
    static glm::vec3 QuatToEuler(glm::quat rotation); // each angle in [0, 360)

private:
    friend class GameObject;
    friend class World;
    void Touch() { _version = ++_versionCounter; }
    static inline std::uint64_t _versionCounter = 0;
    void DetachFromParentInternal();

    GameObject *_gameObject;
    Transform *_parent = nullptr;
    std::vector<Transform *> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    std::uint64_t _version = 0;
};

} // namespace Engine
