#pragma once

#include "skills/PickupableSkill.h"

namespace SkillTests {

// A pickup skill that does nothing but count its uses and start its
// cooldown, with the protected writes opened for the tests. It rides in no
// pickup, so a drop only goes through the skill steps.
class TestSkill final : public Quorv::Zindar::Skills::PickupableSkill {
public:
    void Use() override {
        if (Cooldown() > 0.0f) return;
        ++uses;
        ResetCooldown();
    }
    void WriteCooldown(float cooldown) { SetCooldown(cooldown); }
    void WriteDurability(float durability) { SetDurability(durability); }
    Quorv::Zindar::Game::Pawn *CurrentOwner() const { return Owner(); }

    int uses = 0;
};

} // namespace SkillTests
