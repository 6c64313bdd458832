#pragma once

#include "bots/BotNode.h"

namespace Quorv::Zindar::BehaviourNodes {

// Success when the pawn is within the threshold of "Destination".
class IsAtDestination final : public BotNode {
public:
    IsAtDestination(Players::Bot *bot, float threshold) : BotNode(bot), _threshold(threshold) {}
    State Evaluate() override;
    void Clear() override {
        BotNode::Clear();
        _threshold = 0.0f;
    }

private:
    float _threshold;
};

} // namespace Quorv::Zindar::BehaviourNodes
