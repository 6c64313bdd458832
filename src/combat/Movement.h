#pragma once

#include "engine/physics/ForceMode.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Quorv::Zindar::Game {

class Car;
class Pawn;
class PhysicsBody;

// Turns a 2-component steering input into arcade car motion. The vehicle is
// a rolling sphere (a pooled physics body) under a pawn node that is turned
// kinematically and tilted to the ground. A plain object owned by the pawn,
// stepped by it every physics step.
class Movement {
public:
    enum class State : std::int32_t { Normal = 0, Drifting = 1, Idle = 2 };

    static constexpr std::size_t kExpectedForces = 8; // queued between two grounded steps

    struct Force {
        glm::vec3 power{0.0f}; // world space
        Engine::ForceMode mode = Engine::ForceMode::Force;
        Force(glm::vec3 powerValue, Engine::ForceMode modeValue) : power(powerValue), mode(modeValue) {}
    };

    Movement() { _additionalForces.reserve(kExpectedForces); }

    // Authored on the pawn template.
    void SetPhysicsBodyTemplate(PhysicsBody *bodyTemplate) { _physicsBody = bodyTemplate; }
    void SetDriftPivotTransform(Engine::Transform *pivot) { _driftPivotTransform = pivot; }
    // Layer mask of the ground the ray looks for.
    void SetGroundMask(std::uint32_t mask) { _groundMask = mask; }

    // Desired direction on the ground plane: x along world x, y along world z.
    void SetInput(glm::vec2 input) { _input = input; }
    glm::vec2 Input() const { return _input; }
    State CurrentState() const { return _currentState; }
    void SetCurrentState(State state) { _currentState = state; }

    // The physics step; the pawn calls it with its own node and its car.
    void FixedUpdate(Engine::Transform &transform, Car &car);
    // (steer, throttle), each -1 … 1; only on the ground, where queued forces are applied too.
    void Move(glm::vec2 steerAndThrottle, Engine::Transform &transform, Car &car);
    // Queued until the next grounded physics step.
    void AddForce(const Force &force) { _additionalForces.push_back(force); }

    float Speed() const; // metres per second, 0 without a body
    glm::vec3 WorldJoystickInput() const { return _worldJoystickInput; }
    Game::PhysicsBody *GetPhysicsBody() const { return _physicsBodyInstance; }
    Engine::Transform *DriftPivotTransform() const { return _driftPivotTransform; }
    std::size_t QueuedForces() const { return _additionalForces.size(); }

    void OnPawnSpawned(Pawn &pawn);
    void OnPawnDespawned();

    // (steer, throttle) of a world stick direction relative to the heading.
    glm::vec2 CalculatePlayerSpaceInput(glm::vec2 joystickInput, const Engine::Transform &transform);
    // The share of power lost at a fraction 0 … 1 of top speed: next to none
    // until the last few percent, so a car reaches its top speed briskly.
    static float Ease(float value);

private:
    bool IsAboveGround(Engine::Transform &transform);
    void ApplyAdditionalForces();
    // `push` without the part that runs into a wall the sphere touches.
    glm::vec3 AlongWalls(glm::vec3 push) const;
    float SphereRadius() const;

    PhysicsBody *_physicsBody = nullptr; // the template each life spawns its sphere from
    Engine::Transform *_driftPivotTransform = nullptr;
    std::vector<Force> _additionalForces;
    State _currentState = State::Idle;
    glm::vec2 _input{0.0f};
    PhysicsBody *_physicsBodyInstance = nullptr;
    glm::vec3 _worldJoystickInput{0.0f};
    std::uint32_t _groundMask = ~0u;
    float _sphereRadius = 0.0f;
};

} // namespace Quorv::Zindar::Game
