#pragma once

#include "bots/BotNode.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quorv::Zindar::BehaviourNodes {

// Aims "Destination" at the nearest pawn in the detector, or 2 units away
// from it when the bot is low on health. Fails when no pawn is near.
class SearchAnyPawn final : public BotNode {
public:
    static constexpr float FleeDistance = 2.0f;

    explicit SearchAnyPawn(Players::Bot *bot);
    State Evaluate() override;

private:
    std::vector<glm::vec3> _positions; // reused every frame
};

} // namespace Quorv::Zindar::BehaviourNodes
