#pragma once

#include "engine/core/Behaviour.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Material;
class Mesh;

// Draws a mesh with a material at its object's transform, on its object's
// layer (tested against a camera's culling mask). Mesh and material are
// borrowed: their owner keeps them alive while the renderer uses them.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(Mesh *mesh, Material *material) : _mesh(mesh), _material(material) {}

    void OnEnable() override;
    void OnDisable() override;

    Mesh *GetMesh() const { return _mesh; }
    void SetMesh(Mesh *mesh) { _mesh = mesh; }
    Material *GetMaterial() const { return _material; }
    void SetMaterial(Material *material) { _material = material; }
    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    int Layer() const; // the object's

    // Interpolation between the last two physics states. An interpolated
    // renderer is drawn between the poses taken by the last two captures
    // (one after each fixed step), at the alpha the frame passes; the others
    // are drawn where their transform is now.
    bool Interpolated() const { return _interpolated; }
    void SetInterpolated(bool interpolated) { _interpolated = interpolated; }
    // The next capture starts afresh (after a teleport or a respawn).
    void ResetInterpolation() { _captures = 0; }
    void CapturePoseInternal();
    // alpha 0 is the previous state, 1 the current one
    glm::mat4 WorldMatrixInternal(float alpha) const;

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };

    Mesh *_mesh = nullptr;
    Material *_material = nullptr;
    bool _castShadows = true;
    bool _receiveShadows = true;
    bool _interpolated = false;
    int _captures = 0; // 0, 1 or 2 poses held
    Pose _previous;
    Pose _current;
};

} // namespace Engine
