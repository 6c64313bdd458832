#pragma once

#include "engine/physics/ContactPoint.h"

#include <glm/vec3.hpp>

#include <array>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

// What OnCollisionEnter receives: the other side of a solid contact that
// began in the last physics step, seen from the receiving object.
class Collision {
public:
    static constexpr int kMaxContacts = 4;

    int ContactCount() const { return contactCount; }
    const ContactPoint &GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }

    Collider *collider = nullptr;     // the other collider
    Rigidbody *rigidbody = nullptr;   // the other collider's body, or null for a static volume
    GameObject *gameObject = nullptr; // the other collider's object
    glm::vec3 relativeVelocity{0.0f}; // the other's velocity minus this side's, before the step
    glm::vec3 impulse{0.0f};          // total impulse the step applied to this side, newton-seconds
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0; // 1 … kMaxContacts
};

} // namespace Engine
