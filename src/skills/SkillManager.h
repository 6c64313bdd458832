#pragma once

#include "combat/PawnSkills.h"

#include <functional>

namespace Engine {
class AudioClip;
}
namespace Quorv::Zindar::Skills {
class Ram;
class Skill;
} // namespace Quorv::Zindar::Skills
namespace Quorv::Zindar::UI {
class SkillDelegates;
}

namespace Quorv::Zindar::Game {

// A pawn's two skill slots: the default skill (always its ram) and at most
// one pickup skill. A plain object held by the pawn, which forwards its
// lifecycle here. The pickup skill belongs to the pools; the slot only
// refers to it. The two callback bundles belong to the touch controls and
// are set only for the user's pawn.
class SkillManager : public PawnSkills {
public:
    // Authored with the pawn, before it wakes.
    void SetAuthored(Skills::Ram *defaultSkill, const Engine::AudioClip *onDropClip);

    bool CanPickupSkill() const { return _currentSkill == nullptr; }
    Skills::Skill *CurrentSkill() const { return _currentSkill; }
    Skills::Ram *DefaultSkill() const { return _defaultSkill; }

    // Fills the slot and activates the skill; the caller then sets the
    // skill's owner and mounts it on the car.
    void PickupSkill(Skills::Skill *skill);
    // Puts the pickup skill back into its pickup; with despawnDroppedSkill
    // both return to their pools. Nothing when the slot is empty.
    void Drop(bool despawnDroppedSkill) override;
    void UseCurrentSkill();
    void UseDefaultSkill();
    void Update() override; // every frame: cooldown ticks to the interface

    void OnPawnAwake(Pawn *pawn) override;
    void OnPawnSpawned() override;
    void OnPawnDespawned() override;

    void SetDefaultSkillDelegates(UI::SkillDelegates *bundle) { _defaultSkillDelegates = bundle; }
    void SetCurrentSkillDelegates(UI::SkillDelegates *bundle) { _currentSkillDelegates = bundle; }
    void InitializeDefaultSkillActions();

private:
    void ClearUIEvents();
    static void RegisterUIEvents(Skills::Skill &skill, const std::function<void(float)> &onDurabilityChanged,
                                 const std::function<void()> &onCooldownStart,
                                 const std::function<void()> &onCooldownEnd);
    void ClearCurrentSkill();

    Skills::Ram *_defaultSkill = nullptr;
    const Engine::AudioClip *_onDropClip = nullptr;
    Skills::Skill *_currentSkill = nullptr;
    UI::SkillDelegates *_defaultSkillDelegates = nullptr;
    UI::SkillDelegates *_currentSkillDelegates = nullptr;
};

} // namespace Quorv::Zindar::Game
