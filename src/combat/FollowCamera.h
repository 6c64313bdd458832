#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {
class Transform;
}

namespace Quorv::Zindar::Game {

// The match camera: behind and above its target, turning after the target's
// heading and looking a little ahead of it. It reads the target after each
// physics step (CaptureTargetInternal) and places itself just before a frame
// is drawn (Place), at the same blend between the last two physics states the
// renderer draws the cars at, so the car does not shake against the camera.
// Nothing in the simulation reads it.
class FollowCamera : public Engine::Behaviour {
public:
    struct Framing {
        // about 50-60 degrees down, seeing some 30 m around the car
        float distance = 8.0f;      // metres behind the target
        float height = 12.5f;       // metres above it
        float lookAhead = 2.5f;     // metres in front of it that the camera looks at
        float lookHeight = 0.5f;    // metres above the ground it looks at
        float turnTime = 0.35f;     // seconds the yaw takes to close most of the gap
        float positionTime = 0.12f; // seconds the position takes the same
        float pivotHeight = 1.5f;   // metres above the target where the view is kept clear from
        float wallMargin = 0.4f;    // metres kept between the camera and a wall it was pulled in by
    };

    const Framing &GetFraming() const { return _framing; }
    void SetFraming(const Framing &framing) { _framing = framing; }

    // Walls and obstacles on these layers pull the camera in towards the
    // target instead of hiding it; 0 lets the camera pass through.
    void SetObstacleMask(std::uint32_t mask) { _obstacleMask = mask; }

    Engine::Transform *Target() const { return _target; }
    // A new target is picked up where it stands, without sweeping across the arena.
    void SetTarget(Engine::Transform *target);

    // After every fixed step.
    void CaptureTargetInternal();
    // Before drawing: alpha as the renderer's, frameSeconds the real frame time.
    void Place(float alpha, float frameSeconds);

    float Yaw() const { return _yaw; } // degrees, 0 looking along +z

private:
    void Snap(glm::vec3 targetPosition, float targetYaw);
    // The smoothed place, pulled in front of whatever stands between it and the target.
    glm::vec3 Unblocked(glm::vec3 targetPosition, glm::vec3 wanted) const;
    void Aim(glm::vec3 targetPosition, glm::vec3 forward);

    Framing _framing;
    std::uint32_t _obstacleMask = 0;
    Engine::Transform *_target = nullptr;
    int _captures = 0; // 0, 1 or 2 target states held
    glm::vec3 _previousPosition{0.0f};
    glm::vec3 _currentPosition{0.0f};
    float _previousYaw = 0.0f;
    float _currentYaw = 0.0f;
    bool _placed = false;
    float _yaw = 0.0f;
    glm::vec3 _position{0.0f};
};

} // namespace Quorv::Zindar::Game
