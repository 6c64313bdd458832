/*
 * Compares the pawn's distance to the blackboard destination with the threshold, height included.
 * With no pawn or no destination it fails, which the tree takes as not arrived.
 */
#include "bots/IsAtDestination.h"

#include "bots/Bot.h"
#include "combat/Pawn.h"

#include <glm/geometric.hpp>

namespace Quorv::Zindar::BehaviourNodes {

Node::State IsAtDestination::Evaluate() {
    Game::Pawn *pawn = BotPawn();
    glm::vec3 destination;
    if (!pawn || !_bot->Blackboard()->TryGet(Players::Bot::DestinationKey, destination)) return State::Fail;
    return glm::distance(pawn->GetTransform()->Position(), destination) <= _threshold ? State::Success : State::Fail;
}

} // namespace Quorv::Zindar::BehaviourNodes
