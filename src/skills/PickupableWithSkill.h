#pragma once

#include "skills/Pickupable.h"

namespace Quorv::Zindar::Skills {
class PickupableSkill;
}

namespace Quorv::Zindar::Pickupables {

// A pickup that puts a skill into a car's pickup-skill slot. It is not
// consumed: it rides along under the pawn, hidden, while the skill is held,
// and falls back into the arena with the same skill instance inside when
// the skill is dropped.
class PickupableWithSkill : public Pickupable {
public:
    void SetSkill(Skills::PickupableSkill *skill) { _skill = skill; } // authored template

    void OnTriggerEnter(Engine::Collider &other) override;
    // Forgets the skill instance: the next spawn starts with a fresh one.
    void Despawn() override;

    Skills::PickupableSkill *SkillInstance() const { return _skillInstance; }

private:
    Skills::PickupableSkill *_skill = nullptr; // template
    Skills::PickupableSkill *_skillInstance = nullptr;
};

} // namespace Quorv::Zindar::Pickupables
