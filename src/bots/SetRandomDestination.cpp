/*
 * Hands the pick to the bot and reports Success even if no new point could be set.
 */
#include "bots/SetRandomDestination.h"

#include "bots/Bot.h"

namespace Quorv::Zindar::BehaviourNodes {

Node::State SetRandomDestination::Evaluate() {
    if (_bot) _bot->SetRandomDestination(_radius);
    return State::Success;
}

} // namespace Quorv::Zindar::BehaviourNodes
