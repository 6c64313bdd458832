#pragma once

#include "bots/BotNode.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quorv::Zindar::BehaviourNodes {

// Aims "Destination" at the nearest pawn in the detector, or 2 units away
// from it when the bot is low on health. Fails when no pawn is near. A slow
// bot notices pawns only within `detectionRange` (0: the whole detector) and
// only once some have been in sight for `reactionTime` seconds.
class SearchAnyPawn final : public BotNode {
public:
    static constexpr float FleeDistance = 2.0f;

    explicit SearchAnyPawn(Players::Bot *bot, float reactionTime = 0.0f, float detectionRange = 0.0f);
    State Evaluate() override;
    void Clear() override;
    float InSightFor() const { return _inSightFor; }

private:
    std::vector<glm::vec3> _positions; // reused every frame
    float _reactionTime;               // seconds
    float _detectionRange;             // distance; 0: no limit
    float _inSightFor = 0.0f;          // seconds some pawn has been in sight without a break
};

} // namespace Quorv::Zindar::BehaviourNodes
