#pragma once

#include "bots/BotNode.h"

namespace Quorv::Zindar::BehaviourNodes {

// Uses the picked-up skill if there is one, else the ram; the skills' own
// cooldowns decide what happens.
class ActivateSkill final : public BotNode {
public:
    explicit ActivateSkill(Players::Bot *bot) : BotNode(bot) {}
    State Evaluate() override;
};

} // namespace Quorv::Zindar::BehaviourNodes
