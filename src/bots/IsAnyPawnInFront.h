#pragma once

#include "bots/BotNode.h"

namespace Quorv::Zindar::BehaviourNodes {

// Success when a ray along the pawn's heading hits a hitbox within range,
// and has done so without a break for at least `delay` seconds.
class IsAnyPawnInFront final : public BotNode {
public:
    IsAnyPawnInFront(Players::Bot *bot, float detectionRange, float delay = 0.0f)
        : BotNode(bot), _detectionRange(detectionRange), _delay(delay) {}
    State Evaluate() override;
    void Clear() override {
        BotNode::Clear();
        _detectionRange = 0.0f;
        _delay = 0.0f;
        _aheadFor = 0.0f;
    }
    float AheadFor() const { return _aheadFor; }

private:
    float _detectionRange;
    float _delay;           // seconds
    float _aheadFor = 0.0f; // seconds the ray has hit without a break
};

} // namespace Quorv::Zindar::BehaviourNodes
