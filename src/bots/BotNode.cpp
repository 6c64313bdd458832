/*
 * Reaches the pawn through the bot, giving null once Clear has dropped the bot.
 */
#include "bots/BotNode.h"

#include "bots/Bot.h"

namespace Quorv::Zindar::BehaviourNodes {

Game::Pawn *BotNode::BotPawn() const { return _bot ? _bot->CurrentPawn() : nullptr; }

} // namespace Quorv::Zindar::BehaviourNodes
