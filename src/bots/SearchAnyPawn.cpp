/*
 * Picks the nearest pawn known to the detector and writes a destination towards it, or away from
 * it when health is low. It relies on CheckHealth having run earlier in the pass for a current
 * flag. Failing leaves the destination untouched and lets the tree fall back to roaming.
 */
#include "bots/SearchAnyPawn.h"

#include "bots/Bot.h"
#include "combat/DetectionCollider.h"
#include "combat/Pawn.h"
#include "kit/Algorithms.h"

#include <glm/geometric.hpp>

namespace Quorv::Zindar::BehaviourNodes {

namespace {
// Shortens v to maxLength and keeps its direction; shorter vectors pass unchanged.
glm::vec3 ClampLength(glm::vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}
} // namespace

SearchAnyPawn::SearchAnyPawn(Players::Bot *bot) : BotNode(bot) {
    _positions.reserve(Game::DetectionCollider::kExpectedPawns); // one per pawn the detector holds
}

Node::State SearchAnyPawn::Evaluate() {
    Game::Pawn *pawn = BotPawn();
    if (!pawn || !pawn->GetDetectionCollider()) return State::Fail;
    const auto &nearby = pawn->GetDetectionCollider()->NearbyPawns();
    if (nearby.empty()) return State::Fail;
    const glm::vec3 position = pawn->GetTransform()->Position();
    _positions.clear();
    for (const Engine::Transform *other : nearby) _positions.push_back(other->Position());
    const glm::vec3 target = _positions[static_cast<std::size_t>(
        GamedevKit::Utils::Algorithms::GetIndexOfLowestDistance(position, _positions))];
    // Stays false, meaning chase, if the flag was never written.
    bool lowHealth = false;
    _bot->Blackboard()->TryGet(Players::Bot::IsLowHealthKey, lowHealth);
    // From the origin with low health, a target at (6, 0, 8) is 10 away; the offset shrinks to
    // (1.2, 0, 1.6) and the destination becomes (-1.2, 0, -1.6).
    const glm::vec3 destination = lowHealth ? position - ClampLength(target - position, FleeDistance) : target;
    _bot->Blackboard()->Set(Players::Bot::DestinationKey, destination);
    return State::Success;
}

} // namespace Quorv::Zindar::BehaviourNodes
