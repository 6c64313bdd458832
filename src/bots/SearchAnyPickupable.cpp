/*
 * Sends the bot to the nearest pickup its pawn's detector holds, by copying the positions and
 * asking for the index of the closest. On failure the blackboard keeps its earlier destination.
 */
#include "bots/SearchAnyPickupable.h"

#include "bots/Bot.h"
#include "combat/DetectionCollider.h"
#include "combat/Pawn.h"
#include "kit/Algorithms.h"

namespace Quorv::Zindar::BehaviourNodes {

Node::State SearchAnyPickupable::Evaluate() {
    Game::Pawn *pawn = BotPawn();
    if (!pawn || !pawn->GetDetectionCollider()) return State::Fail;
    const auto &nearby = pawn->GetDetectionCollider()->NearbyPickupables();
    // Leaves before the index lookup, which needs at least one position.
    if (nearby.empty()) return State::Fail;
    _positions.clear();
    for (const Engine::Transform *pickup : nearby) _positions.push_back(pickup->Position());
    const int nearest =
        GamedevKit::Utils::Algorithms::GetIndexOfLowestDistance(pawn->GetTransform()->Position(), _positions);
    _bot->Blackboard()->Set(Players::Bot::DestinationKey, _positions[static_cast<std::size_t>(nearest)]);
    return State::Success;
}

} // namespace Quorv::Zindar::BehaviourNodes
