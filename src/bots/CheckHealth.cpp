/*
 * Writes the low-health flag that SearchAnyPawn reads later in the same pass. It reports Success
 * whatever the health, so the root sequence goes on.
 */
#include "bots/CheckHealth.h"

#include "bots/Bot.h"
#include "combat/Pawn.h"

namespace Quorv::Zindar::BehaviourNodes {

Node::State CheckHealth::Evaluate() {
    Game::Pawn *pawn = BotPawn();
    if (!pawn) return State::Success;
    const bool low = _lowThreshold >= pawn->GetHealth().CurrentHealth();
    _bot->Blackboard()->Set(Players::Bot::IsLowHealthKey, low);
    return State::Success;
}

} // namespace Quorv::Zindar::BehaviourNodes
