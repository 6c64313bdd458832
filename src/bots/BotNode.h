#pragma once

#include "kit/Node.h"

namespace Quorv::Zindar::Game {
class Pawn;
}
namespace Quorv::Zindar::Players {
class Bot;
}

namespace Quorv::Zindar::BehaviourNodes {

using Node = GamedevKit::BehaviourTree::Node;

// Base of the bots' leaf nodes: each keeps its bot.
class BotNode : public GamedevKit::BehaviourTree::Node {
public:
    explicit BotNode(Players::Bot *bot) : _bot(bot) {}
    void Clear() override { _bot = nullptr; }

protected:
    Players::Bot *GetBot() const { return _bot; }
    Game::Pawn *BotPawn() const; // the bot's live pawn, or null

    Players::Bot *_bot;
};

} // namespace Quorv::Zindar::BehaviourNodes
