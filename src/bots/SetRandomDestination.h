#pragma once

#include "bots/BotNode.h"

namespace Quorv::Zindar::BehaviourNodes {

// Picks a random reachable destination around the pawn.
class SetRandomDestination final : public BotNode {
public:
    SetRandomDestination(Players::Bot *bot, float radius) : BotNode(bot), _radius(radius) {}
    State Evaluate() override;
    void Clear() override {
        BotNode::Clear();
        _radius = 0.0f;
    }

private:
    float _radius;
};

} // namespace Quorv::Zindar::BehaviourNodes
