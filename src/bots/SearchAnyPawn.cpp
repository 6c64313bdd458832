/*
 * Gathers the positions of the pawns held by the detector, waits out the reaction time, then
 * writes a destination based on the nearest one to the blackboard. Each failure leaves the
 * destination untouched, so the tree can fall back to roaming.
 */
#include "bots/SearchAnyPawn.h"

#include "bots/Bot.h"
#include "combat/DetectionCollider.h"
#include "combat/Pawn.h"
#include "engine/core/Time.h"
#include "kit/Algorithms.h"

#include <glm/geometric.hpp>

namespace Quorv::Zindar::BehaviourNodes {

namespace {
// Shortens a vector without turning it: (6, 0, 8) has length 10, so a limit of 2 gives (1.2, 0,
// 1.6). Shorter vectors pass unchanged.
glm::vec3 ClampLength(glm::vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}
} // namespace

SearchAnyPawn::SearchAnyPawn(Players::Bot *bot, float reactionTime, float detectionRange)
    : BotNode(bot), _reactionTime(reactionTime), _detectionRange(detectionRange) {
    _positions.reserve(Game::DetectionCollider::kExpectedPawns); // one per pawn the detector holds
}

void SearchAnyPawn::Clear() {
    BotNode::Clear();
    _positions.clear();
    _reactionTime = 0.0f;
    _detectionRange = 0.0f;
    _inSightFor = 0.0f;
}

Node::State SearchAnyPawn::Evaluate() {
    Game::Pawn *pawn = BotPawn();
    if (!pawn || !pawn->GetDetectionCollider()) return State::Fail;
    const auto &nearby = pawn->GetDetectionCollider()->NearbyPawns();
    const glm::vec3 position = pawn->GetTransform()->Position();
    _positions.clear();
    for (const Engine::Transform *other : nearby)
        if (_detectionRange <= 0.0f || glm::distance(position, other->Position()) <= _detectionRange)
            _positions.push_back(other->Position());
    if (_positions.empty()) {
        // The count is shared by all pawns: swapping one for another keeps it running, and only an
        // empty view restarts it.
        _inSightFor = 0.0f;
        return State::Fail;
    }
    if (_reactionTime > 0.0f) {
        // not yet noticed: the bot goes on where it was going
        _inSightFor += Engine::Time::DeltaTime();
        if (_inSightFor < _reactionTime) return State::Fail;
    }
    // The list cannot be empty here, so there is a nearest entry to index.
    const glm::vec3 target = _positions[static_cast<std::size_t>(
        GamedevKit::Utils::Algorithms::GetIndexOfLowestDistance(position, _positions))];
    bool lowHealth = false;
    _bot->Blackboard()->TryGet(Players::Bot::IsLowHealthKey, lowHealth);
    // Fleeing mirrors the clamped offset to the far side of the bot. With the bot at x = 10 and
    // the target at 15, the offset 5 is cut to 2 and the destination is 8; a target at 11 gives 9.
    const glm::vec3 destination = lowHealth ? position - ClampLength(target - position, FleeDistance) : target;
    _bot->Blackboard()->Set(Players::Bot::DestinationKey, destination);
    return State::Success;
}

} // namespace Quorv::Zindar::BehaviourNodes
