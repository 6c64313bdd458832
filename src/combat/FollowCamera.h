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
// With an obstacle mask it climbs over what would hide the car and pulls in
// against a wall it cannot see over. Nothing in the simulation reads it.
class FollowCamera : public Engine::Behaviour {
public:
    struct Framing {
        // about 50 degrees down, seeing some 30 m around the car and a car
        // coming up 10 m behind it
        float distance = 13.5f;     // metres behind the target
        float height = 17.0f;       // metres above it
        float lookAhead = 0.5f;     // metres in front of it that the camera looks at
        float lookHeight = 0.5f;    // metres above the ground it looks at
        float turnTime = 0.35f;     // seconds the yaw takes to close most of the gap
        float positionTime = 0.12f; // seconds the position takes the same
        float eyeHeight = 0.6f;     // metres above the target of the car body the view must reach
        float bodyHalfWidth = 1.0f; // metres either side of the body's middle, one of which must be in view too
        float riseHeight = 10.0f;   // metres the camera climbs at most to see over what stands between
        float riseTime = 0.25f;     // seconds a climb or a descent takes to close most of the gap
        float wallMargin = 0.4f;    // metres kept between the camera and a wall it was pulled in by
        float nearest = 4.0f; // metres from the car body a pulled-in camera may come; nearer, it looks from overhead
        float shakeMetres = 0.35f; // how far the heaviest hit throws the view
        float shakeTime = 0.35f;   // seconds a shake takes to die away
    };

    const Framing &GetFraming() const { return _framing; }
    void SetFraming(const Framing &framing) { _framing = framing; }

    // Walls and obstacles on these layers are climbed over or pulled in
    // front of instead of hiding the target; 0 lets the camera pass through.
    void SetObstacleMask(std::uint32_t mask) { _obstacleMask = mask; }

    Engine::Transform *Target() const { return _target; }
    // A new target is picked up where it stands, without sweeping across the arena.
    void SetTarget(Engine::Transform *target);

    // After every fixed step.
    void CaptureTargetInternal();
    // Before drawing: alpha as the renderer's, frameSeconds the real frame time.
    void Place(float alpha, float frameSeconds);

    float Yaw() const { return _yaw; } // degrees, 0 looking along +z

    // A short shake of the view, `strength` 0 … 1; a stronger one replaces
    // a weaker one under way. Looks only: nothing in the match reads it.
    void Shake(float strength);
    float ShakeLeft() const { return _shakeLeft; } // seconds

private:
    void Snap(glm::vec3 targetPosition, float targetYaw);
    // The place `placed` swung up over the target by `rise` (0 … 1): higher
    // and closer above it, so the view clears what stands between.
    glm::vec3 Risen(glm::vec3 targetPosition, glm::vec3 placed, float rise) const;
    bool ClearView(glm::vec3 targetPosition, glm::vec3 camera) const;
    // The least rise that sees the car body; 1 when none does.
    float NeededRise(glm::vec3 targetPosition) const;
    // Pulled in front of a wall that still stands between.
    glm::vec3 PulledIn(glm::vec3 targetPosition, glm::vec3 camera) const;
    void Aim(glm::vec3 targetPosition, glm::vec3 forward, float frameSeconds, bool snap);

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
    float _rise = 0.0f; // how far the camera has climbed over an obstacle, 0 … 1
    float _shakeStrength = 0.0f;
    float _shakeLeft = 0.0f;  // seconds
    float _shakeClock = 0.0f; // seconds into the shake, for its wobble
};

} // namespace Quorv::Zindar::Game
