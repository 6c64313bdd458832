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
float Blend(float frameSeconds, float time) {
    if (time <= 0.0f) return 1.0f;
    return 1.0f - std::exp(-3.0f * frameSeconds / time);
}

} // namespace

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
    Aim(targetPosition, forward);
}

void FollowCamera::Snap(glm::vec3 targetPosition, float targetYaw) {
    _placed = true;
    _yaw = targetYaw;
    const float yaw = glm::radians(_yaw);
    const glm::vec3 forward{std::sin(yaw), 0.0f, std::cos(yaw)};
    _position = targetPosition - forward * _framing.distance + glm::vec3(0.0f, _framing.height, 0.0f);
    Aim(targetPosition, forward);
}

glm::vec3 FollowCamera::Unblocked(glm::vec3 targetPosition, glm::vec3 wanted) const {
    if (_obstacleMask == 0) return wanted;
    const glm::vec3 pivot = targetPosition + glm::vec3(0.0f, _framing.pivotHeight, 0.0f);
    const glm::vec3 toCamera = wanted - pivot;
    const float distance = glm::length(toCamera);
    if (distance < 1e-3f) return wanted;
    const glm::vec3 direction = toCamera / distance;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(pivot, direction, distance + _framing.wallMargin, _obstacleMask, hit))
        return wanted;
    return pivot + direction * std::max(hit.distance - _framing.wallMargin, 0.0f);
}

void FollowCamera::Aim(glm::vec3 targetPosition, glm::vec3 forward) {
    Engine::Transform &self = GetGameObject()->GetTransform();
    self.SetPosition(Unblocked(targetPosition, _position));
    self.LookAt(targetPosition + forward * _framing.lookAhead + glm::vec3(0.0f, _framing.lookHeight, 0.0f));
}

} // namespace Quorv::Zindar::Game
