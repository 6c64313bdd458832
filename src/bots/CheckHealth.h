#pragma once

#include "bots/BotNode.h"

namespace Quorv::Zindar::BehaviourNodes {

// Refreshes "IsLowHealth": true at or below the threshold (health points).
class CheckHealth final : public BotNode {
public:
    CheckHealth(Players::Bot *bot, float lowThreshold) : BotNode(bot), _lowThreshold(lowThreshold) {}
    State Evaluate() override;
    void Clear() override {
        BotNode::Clear();
        _lowThreshold = 0.0f;
    }

private:
    float _lowThreshold;
};

} // namespace Quorv::Zindar::BehaviourNodes
