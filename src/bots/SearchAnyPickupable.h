#pragma once

#include "bots/BotNode.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quorv::Zindar::BehaviourNodes {

// Aims "Destination" at the nearest pickup in the detector; fails when none.
class SearchAnyPickupable final : public BotNode {
public:
    explicit SearchAnyPickupable(Players::Bot *bot) : BotNode(bot) {}
    State Evaluate() override;

private:
    std::vector<glm::vec3> _positions; // reused every frame
};

} // namespace Quorv::Zindar::BehaviourNodes
