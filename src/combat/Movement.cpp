#include "combat/Movement.h"

#include "combat/Car.h"
#include "combat/Pawn.h"
#include "combat/PhysicsBody.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/Easings.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Quorv::Zindar::Game {

namespace {

constexpr float kFullThrottleAngle = 30.0f; // degrees off the heading the stick still drives flat out at
constexpr float kMinThrottle = 0.3f;        // a sharp turn still drives with this, so the car never stalls
constexpr float kDriftBrakeThrottle = 0.4f; // taken off the throttle while drifting: a drift bleeds speed
constexpr float kSteerDeadZone = 0.1f;      // steering below this holds a drift straight
constexpr float kGroundRayExtra = 0.2f;     // metres below the sphere the ground still holds the car
constexpr float kTiltRate = 8.0f;           // per second, of the way to the ground's slope
// A face steeper than this (its normal's up part below it) is a wall, not ground.
constexpr float kWallSteepness = 0.5f;
// metres between the sphere and a face that still count as touching it
constexpr float kWallContact = 0.05f;
// Directions round the push, in degrees, looked along for a touching wall:
// the nearest is within 30 degrees of any wall's normal the push can meet.
constexpr float kWallProbes[] = {0.0f, 60.0f, -60.0f};

float AngleBetween(glm::vec3 from, glm::vec3 to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength <= 0.0f || toLength <= 0.0f) return 0.0f;
    // clamped: rounding can put the cosine of parallel vectors just past 1
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / (fromLength * toLength), -1.0f, 1.0f)));
}

glm::quat Nlerp(glm::quat from, glm::quat to, float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (glm::dot(from, to) < 0.0f) to = -to; // the short way round
    return glm::normalize(from * (1.0f - fraction) + to * fraction);
}

glm::quat YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

} // namespace

// Stays near zero until the end of the range: 0.9 gives about 0.001, 0.95 about 0.03 and 1 gives
// 1.
float Movement::Ease(float value) { return std::pow(2.0f, 100.0f * value - 100.0f); }

float Movement::Speed() const {
    if (!_physicsBodyInstance || !_physicsBodyInstance->Body()) return 0.0f;
    return glm::length(_physicsBodyInstance->Body()->Velocity());
}

float Movement::SphereRadius() const { return _physicsBodyInstance ? _sphereRadius : 0.0f; }

void Movement::FixedUpdate(Engine::Transform &transform, Car &car) {
    const glm::vec2 steerAndThrottle = CalculatePlayerSpaceInput(_input, transform);
    Move(steerAndThrottle, transform, car);
    // the pawn node rides on the sphere's bottom, where the wheels touch the ground
    if (_physicsBodyInstance) {
        const glm::vec3 bodyPosition = _physicsBodyInstance->GetTransform()->Position();
        transform.SetPosition(bodyPosition - glm::vec3(0.0f, SphereRadius(), 0.0f));
    }
    if (glm::length(_input) <= 0.0f)
        _currentState = State::Idle;
    else if (_currentState != State::Drifting)
        _currentState = State::Normal;
}

glm::vec2 Movement::CalculatePlayerSpaceInput(glm::vec2 joystickInput, const Engine::Transform &transform) {
    if (glm::length(joystickInput) == 0.0f) {
        _worldJoystickInput = glm::vec3(0.0f);
        return {0.0f, 0.0f};
    }
    const glm::vec3 worldInput(joystickInput.x, 0.0f, joystickInput.y);
    _worldJoystickInput = worldInput;
    const glm::vec3 forward = transform.Forward();
    const float degreesOffHeading = AngleBetween(forward, worldInput);
    const float ahead = glm::dot(forward, worldInput);
    const float toTheRight = glm::dot(transform.Right(), worldInput);
    const float radians = glm::radians(degreesOffHeading);
    // near the heading the car drives flat out; further round it slows to turn, but never stalls
    const float throttle =
        degreesOffHeading < kFullThrottleAngle ? 1.0f : std::clamp(std::cos(radians), kMinThrottle, 1.0f);
    if (ahead >= 0.0f && toTheRight >= 0.0f) return {std::sin(radians), throttle};
    if (ahead >= 0.0f) return {std::sin(-radians), throttle};
    // the stick points behind: full lock towards it, no drive
    return {toTheRight >= 0.0f ? 1.0f : -1.0f, 0.0f};
}

void Movement::Move(glm::vec2 steerAndThrottle, Engine::Transform &transform, Car &car) {
    if (!IsAboveGround(transform)) {
        _additionalForces.clear(); // a ram queued in the air is lost
        return;
    }
    const Tuning::CarData &data = car.Data();
    const float step = Engine::Time::DeltaTime();
    const float steer = steerAndThrottle.x;
    const float throttle = steerAndThrottle.y;
    const float speed = Speed();
    const float topSpeed = data.TopSpeed() > 0.0f ? data.TopSpeed() : 1.0f; // a car authored without one divides safely
    const float powerLost = Ease(std::clamp(speed / topSpeed, 0.0f, 1.0f));
    const float drive = (1.0f - powerLost) * data.Power() * step;
    float turn = data.TurnRate();
    glm::vec3 force(0.0f);

    Engine::Transform *pivot = _driftPivotTransform;
    if (_currentState == State::Drifting) {
        glm::quat target(1.0f, 0.0f, 0.0f, 0.0f);
        if (steer > kSteerDeadZone)
            target = YawRotation(data.DriftRotationTarget());
        else if (steer < -kSteerDeadZone)
            target = YawRotation(-data.DriftRotationTarget());
        if (pivot) pivot->SetLocalRotation(Nlerp(pivot->LocalRotation(), target, data.DriftHandling() * step));
        force = transform.Forward() * (throttle - kDriftBrakeThrottle) * drive *
                GamedevKit::Utils::Easings::InOutSine(speed / topSpeed);
        turn = data.TurnRate() * data.DriftTurnRateMultiplier();
    } else {
        if (pivot) {
            // the drift angle is absorbed into the heading in one step
            pivot->SetLocalRotation(
                Nlerp(pivot->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), data.DriftHandling() * step));
            transform.SetRotation(pivot->Rotation());
            pivot->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        force = transform.Forward() * drive * throttle;
    }
    if (_physicsBodyInstance && _physicsBodyInstance->Body())
        _physicsBodyInstance->Body()->AddForce(AlongWalls(force), Engine::ForceMode::Acceleration);
    ApplyAdditionalForces();
    transform.Rotate(glm::vec3(0.0f, 1.0f, 0.0f), turn * steer * step, Engine::Space::Self);
    // reversing, the wheels roll backwards and turn against the steer
    if (throttle < 0.0f) {
        car.RotateTires(-speed);
        car.AlignTires(-steer);
    } else {
        car.RotateTires(speed);
        car.AlignTires(steer);
    }
}

bool Movement::IsAboveGround(Engine::Transform &transform) {
    const float radius = SphereRadius();
    Engine::RaycastHit hit;
    // from the sphere's centre, a little past its bottom: a car on a bump stays grounded
    const glm::vec3 origin = transform.Position() + glm::vec3(0.0f, radius, 0.0f);
    if (!Engine::Physics::Raycast(origin, glm::vec3(0.0f, -1.0f, 0.0f), radius + kGroundRayExtra, _groundMask, hit))
        return false;
    // the node leans towards the ground's slope over a few steps, keeping its heading
    const float yaw = transform.EulerAngles().y;
    const float tilt = std::clamp(Engine::Time::DeltaTime() * kTiltRate, 0.0f, 1.0f);
    const glm::vec3 up = transform.Up();
    transform.SetUp(up + (hit.normal - up) * tilt);
    transform.Rotate(glm::vec3(0.0f, 1.0f, 0.0f), yaw, Engine::Space::Self);
    return true;
}

void Movement::ApplyAdditionalForces() {
    Engine::Rigidbody *body = _physicsBodyInstance ? _physicsBodyInstance->Body() : nullptr;
    if (body)
        for (const Force &force : _additionalForces) body->AddForce(AlongWalls(force.power), force.mode);
    _additionalForces.clear();
}

glm::vec3 Movement::AlongWalls(glm::vec3 push) const {
    // Pressed into a wall, the sphere would stick to it by friction as soon
    // as the press outweighs it, and every bump would leave it higher up the
    // face. A car meets a wall with its body, which slides: only the part of
    // the push along the wall is kept.
    const glm::vec2 flat(push.x, push.z);
    const float length = glm::length(flat);
    if (!_physicsBodyInstance || length < 1e-6f) return push;
    const float radius = SphereRadius();
    const glm::vec3 centre = _physicsBodyInstance->GetTransform()->Position();
    const glm::vec3 ahead(flat.x / length, 0.0f, flat.y / length);
    for (const float degrees : kWallProbes) {
        const glm::vec3 probe = YawRotation(degrees) * ahead;
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(centre, probe, 2.0f * radius, _groundMask, hit)) continue;
        if (std::fabs(hit.normal.y) >= kWallSteepness) continue;
        const glm::vec3 normal = glm::normalize(glm::vec3(hit.normal.x, 0.0f, hit.normal.z));
        const float gap = hit.distance * -glm::dot(probe, normal); // the centre's distance from the face
        if (gap > radius + kWallContact) continue;
        const float into = glm::dot(push, normal);
        if (into < 0.0f) push -= normal * into;
    }
    return push;
}

void Movement::OnPawnSpawned(Pawn &pawn) {
    if (!_physicsBody) return;
    Engine::Transform *pawnTransform = pawn.GetTransform();
    _physicsBodyInstance =
        _physicsBody->Spawn<PhysicsBody>(pawnTransform->Position(), pawnTransform->Rotation(), nullptr, true);
    if (!_physicsBodyInstance) return;
    _physicsBodyInstance->SetOwner(&pawn);
    // resolved once per life, not per step
    auto *sphere = dynamic_cast<Engine::SphereCollider *>(_physicsBodyInstance->Collider());
    _sphereRadius = sphere ? sphere->Radius() * sphere->GetTransform()->LossyScale().x : 0.0f;
    _physicsBodyInstance->GetTransform()->SetPosition(pawnTransform->Position());
}

// Input and forces are cleared so that the next life of a pooled pawn does not start with the last
// one's push.
void Movement::OnPawnDespawned() {
    if (_physicsBodyInstance) _physicsBodyInstance->Despawn();
    _physicsBodyInstance = nullptr;
    _currentState = State::Normal;
    _input = glm::vec2(0.0f);
    _additionalForces.clear();
}

} // namespace Quorv::Zindar::Game
