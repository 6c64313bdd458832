/*
 * Plans a fresh path on each evaluation, steers for its next corner and hands the pawn's Movement
 * a state and an input. The steering may first be turned by a random error that is held for a
 * while. Two counters carried between evaluations limit how long a drift lasts and how soon the
 * next may start.
 */
#include "bots/MoveToDestination.h"

#include "bots/Bot.h"
#include "combat/Pawn.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Quorv::Zindar::BehaviourNodes {

void MoveToDestination::Clear() {
    BotNode::Clear();
    _corners.clear();
    _currentDriftCooldown = 0.0f;
    _currentDriftDuration = 0.0f;
    _driftCooldown = 0.0f;
    _driftMaxDuration = 0.0f;
    _driftThreshold = 0.0f;
    _drift = false;
    _aimError = 0.0f;
    _aimErrorInterval = 0.0f;
    _currentAimError = 0.0f;
    _aimErrorLeft = 0.0f;
}

Node::State MoveToDestination::Evaluate() {
    Game::Pawn *pawn = BotPawn();
    glm::vec3 destination;
    if (!pawn || !_bot->Blackboard()->TryGet(Players::Bot::DestinationKey, destination)) return State::Fail;
    const glm::vec3 position = pawn->GetTransform()->Position();
    // arena paths have a handful of corners; room for many more is made once
    if (_corners.capacity() < kCornerCapacity) _corners.reserve(kCornerCapacity);
    Engine::Navigation::CalculatePath(position, destination, _corners);
    if (_corners.size() < 2) return State::Fail; // no path, or already there

    // The size check above makes index 1 valid.
    const glm::vec3 next = _corners[1];
    glm::vec3 steer = next - position;
    const float length = glm::length(steer);
    // Only long vectors are shortened: a corner 5 units away gives length 1, one 0.4 away keeps
    // 0.4. This also avoids dividing by zero on the corner itself.
    if (length > 1.0f) steer /= length;

    Game::Movement &movement = pawn->GetMovement();
    const float dt = Engine::Time::DeltaTime();
    if (_aimError > 0.0f) {
        // The time left starts at zero, so the first evaluation draws an error at once.
        _aimErrorLeft -= dt;
        if (_aimErrorLeft <= 0.0f) {
            _currentAimError = Engine::Random::Range(-_aimError, _aimError);
            _aimErrorLeft = _aimErrorInterval;
        }
        const float radians = glm::radians(_currentAimError);
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // Turns the steering about the vertical axis and keeps its length: (0, 0, 1) turned by 90
        // degrees becomes (1, 0, 0).
        steer = {steer.x * c + steer.z * s, steer.y, -steer.x * s + steer.z * c};
    }
    if (_drift && glm::distance(position, next) <= _driftThreshold && _currentDriftCooldown <= 0.0f) {
        movement.SetCurrentState(Game::Movement::State::Drifting);
        _currentDriftDuration += dt;
        // A full drift starts the cooldown, which sends the next evaluations to the other branch
        // until it has run out.
        if (_currentDriftDuration >= _driftMaxDuration) _currentDriftCooldown = _driftCooldown;
    } else {
        movement.SetCurrentState(Game::Movement::State::Normal);
        _currentDriftCooldown -= dt;
        // Also reached when a drift is broken off early with no cooldown running: its time is
        // forgotten, and the next drift gets the full duration.
        if (_currentDriftCooldown <= 0.0f) _currentDriftDuration = 0.0f;
    }
    movement.SetInput({steer.x, steer.z});
    return State::Success;
}

} // namespace Quorv::Zindar::BehaviourNodes
