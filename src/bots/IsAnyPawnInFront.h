#pragma once

#include "bots/BotNode.h"

namespace Quorv::Zindar::BehaviourNodes {

// Success when a ray along the pawn's heading hits a hitbox within range.
class IsAnyPawnInFront final : public BotNode {
public:
    IsAnyPawnInFront(Players::Bot *bot, float detectionRange) : BotNode(bot), _detectionRange(detectionRange) {}
    State Evaluate() override;
    void Clear() override {
        BotNode::Clear();
        _detectionRange = 0.0f;
    }

private:
    float _detectionRange;
};

} // namespace Quorv::Zindar::BehaviourNodes
