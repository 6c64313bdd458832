#include "combat/FollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quorv::Zindar::Game {

namespace {

float HeadingOf(const Engine::Transform &t) {
    const glm::vec3 f = t.Forward();
    if (f.x * f.x + f.z * f.z < 1e-6f) return 0.0f; // pointing straight up or down: no heading
    return glm::degrees(std::atan2(f.x, f.z));
}

// The signed shortest turn from `from` to `to`, degrees in −180 … 180.
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// Exponential smoothing that closes about 95 % of the gap in `time` seconds
// whatever the frame rate.
constexpr int kRiseSteps = 5;         // heights tried between the framing and the highest climb
constexpr float kRiseCloser = 0.8f;   // share of the distance behind given up at the highest climb
constexpr float kOverheadBack = 0.1f; // metres behind the car's middle a camera overhead keeps, so it knows ahead

float Blend(float frameSeconds, float time) {
    if (time <= 0.0f) return 1.0f;
    return 1.0f - std::exp(-3.0f * frameSeconds / time);
}

} // namespace

void FollowCamera::Shake(float strength) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    const float current = _framing.shakeTime > 0.0f ? _shakeStrength * _shakeLeft / _framing.shakeTime : 0.0f;
    if (strength <= current) return;
    _shakeStrength = strength;
    _shakeLeft = _framing.shakeTime;
    _shakeClock = 0.0f;
}

void FollowCamera::SetTarget(Engine::Transform *target) {
    if (target == _target) return;
    _target = target;
    _captures = 0;
    _placed = false;
}

void FollowCamera::CaptureTargetInternal() {
    if (!_target) return;
    _previousPosition = _currentPosition;
    _previousYaw = _currentYaw;
    _currentPosition = _target->Position();
    _currentYaw = HeadingOf(*_target);
    if (_captures == 0) {
        _previousPosition = _currentPosition;
        _previousYaw = _currentYaw;
    }
    if (_captures < 2) ++_captures;
}

void FollowCamera::Place(float alpha, float frameSeconds) {
    if (!_target) return; // stays where it was: over the wreck, or the arena overview
    if (_captures == 0) CaptureTargetInternal();
    const glm::vec3 targetPosition = _previousPosition + (_currentPosition - _previousPosition) * alpha;
    const float targetYaw = _previousYaw + DeltaAngle(_previousYaw, _currentYaw) * alpha;
    if (!_placed) {
        Snap(targetPosition, targetYaw);
        return;
    }
    _yaw += DeltaAngle(_yaw, targetYaw) * Blend(frameSeconds, _framing.turnTime);
    _yaw = std::fmod(_yaw, 360.0f);
    const float yaw = glm::radians(_yaw);
    const glm::vec3 forward{std::sin(yaw), 0.0f, std::cos(yaw)};
    const glm::vec3 wanted = targetPosition - forward * _framing.distance + glm::vec3(0.0f, _framing.height, 0.0f);
    _position += (wanted - _position) * Blend(frameSeconds, _framing.positionTime);
    Aim(targetPosition, forward, frameSeconds, false);
}

void FollowCamera::Snap(glm::vec3 targetPosition, float targetYaw) {
    _placed = true;
    _yaw = targetYaw;
    const float yaw = glm::radians(_yaw);
    const glm::vec3 forward{std::sin(yaw), 0.0f, std::cos(yaw)};
    _position = targetPosition - forward * _framing.distance + glm::vec3(0.0f, _framing.height, 0.0f);
    Aim(targetPosition, forward, 0.0f, true);
}

glm::vec3 FollowCamera::Risen(glm::vec3 targetPosition, glm::vec3 placed, float rise) const {
    const glm::vec3 offset = placed - targetPosition;
    const glm::vec3 across{offset.x, 0.0f, offset.z};
    return targetPosition + across * (1.0f - kRiseCloser * rise) +
           glm::vec3(0.0f, offset.y + rise * _framing.riseHeight, 0.0f);
}

bool FollowCamera::ClearView(glm::vec3 targetPosition, glm::vec3 camera) const {
    // The body's middle and one of its sides in view: a car hugging a wall
    // has its other side against it, which no height can show.
    const glm::vec3 body = targetPosition + glm::vec3(0.0f, _framing.eyeHeight, 0.0f);
    const auto seen = [&](glm::vec3 eye) {
        const glm::vec3 toCamera = camera - eye;
        const float distance = glm::length(toCamera);
        return distance < 1e-3f || !Engine::Physics::Raycast(eye, toCamera / distance, distance, _obstacleMask);
    };
    if (!seen(body)) return false;
    glm::vec3 side{camera.z - body.z, 0.0f, body.x - camera.x};
    const float sideLength = glm::length(side);
    if (sideLength < 1e-3f) return true;
    side *= _framing.bodyHalfWidth / sideLength;
    return seen(body + side) || seen(body - side);
}

float FollowCamera::NeededRise(glm::vec3 targetPosition) const {
    for (int step = 0; step <= kRiseSteps; ++step) {
        const float rise = static_cast<float>(step) / kRiseSteps;
        if (ClearView(targetPosition, Risen(targetPosition, _position, rise))) return rise;
    }
    return 1.0f;
}

glm::vec3 FollowCamera::PulledIn(glm::vec3 targetPosition, glm::vec3 camera) const {
    const glm::vec3 eye = targetPosition + glm::vec3(0.0f, _framing.eyeHeight, 0.0f);
    const glm::vec3 toCamera = camera - eye;
    const float distance = glm::length(toCamera);
    if (distance < 1e-3f) return camera;
    const glm::vec3 direction = toCamera / distance;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(eye, direction, distance + _framing.wallMargin, _obstacleMask, hit)) return camera;
    return eye + direction * std::max(hit.distance - _framing.wallMargin, 0.0f);
}

void FollowCamera::Aim(glm::vec3 targetPosition, glm::vec3 forward, float frameSeconds, bool snap) {
    glm::vec3 camera = _position;
    if (_obstacleMask != 0) {
        // climb over what hides the car, smoothly, and come down once it is past
        const float needed = NeededRise(targetPosition);
        _rise = snap ? needed : _rise + (needed - _rise) * Blend(frameSeconds, _framing.riseTime);
        camera = PulledIn(targetPosition, Risen(targetPosition, _position, _rise));
        // pulled in onto the car, it would look from inside it: overhead instead
        const glm::vec3 body = targetPosition + glm::vec3(0.0f, _framing.eyeHeight, 0.0f);
        if (glm::distance(camera, body) < _framing.nearest)
            camera =
                targetPosition - forward * kOverheadBack + glm::vec3(0.0f, _framing.height + _framing.riseHeight, 0.0f);
    }
    glm::vec3 shake(0.0f);
    if (_shakeLeft > 0.0f && !snap) {
        _shakeLeft = std::max(_shakeLeft - frameSeconds, 0.0f);
        _shakeClock += frameSeconds;
        const float amplitude = _framing.shakeMetres * _shakeStrength * _shakeLeft / _framing.shakeTime;
        // two unrelated wobbles: a shake, not a sway
        shake = amplitude * glm::vec3(std::sin(_shakeClock * 71.0f), 0.6f * std::sin(_shakeClock * 53.0f + 1.3f),
                                      std::sin(_shakeClock * 61.0f + 2.1f));
    }
    Engine::Transform &self = GetGameObject()->GetTransform();
    self.SetPosition(camera + shake);
    self.LookAt(targetPosition + forward * _framing.lookAhead + glm::vec3(0.0f, _framing.lookHeight, 0.0f) +
                shake * 0.5f);
}

} // namespace Quorv::Zindar::Game
