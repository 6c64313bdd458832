/*
 * Connects a pawn's default skill and its one pickup skill to the touch controls. Durability and
 * cooldown callbacks are copied from a bundle into the skill, while ticks, pickups and drops are
 * called on the bundle directly. A pawn without bundles runs the same paths with no interface
 * calls. The pickup slot is emptied either by Drop or by the skill's own despawn callback.
 */
#include "skills/SkillManager.h"

#include "engine/core/Transform.h"
#include "fx/AudioManager.h"
#include "skills/Ram.h"
#include "skills/Skill.h"
#include "skills/SkillDelegates.h"

#include <cassert>

namespace Quorv::Zindar::Game {

void SkillManager::SetAuthored(Skills::Ram *defaultSkill, const Engine::AudioClip *onDropClip) {
    _defaultSkill = defaultSkill;
    _onDropClip = onDropClip;
}

void SkillManager::PickupSkill(Skills::Skill *skill) {
    assert(skill && "a pickup hands over a skill");
    _currentSkill = skill;
    // Activation lets the cooldown count down again; a skill picked up with 3 seconds left
    // continues from 3.
    skill->SetState(Skills::Skill::State::Active);
    // A skill dropped earlier still carries this callback when it despawns
    // from inside its pickup; by then the slot may hold another skill.
    skill->SetOnDespawn([this, skill] {
        if (_currentSkill == skill) ClearCurrentSkill();
    });
    // The despawn callback is installed before this return because the slot must also be emptied
    // for pawns without touch controls.
    if (!_currentSkillDelegates) return;
    RegisterUIEvents(*skill, _currentSkillDelegates->onDurabilityChanged, _currentSkillDelegates->onCooldownStart,
                     _currentSkillDelegates->onCooldownEnd);
    // The interface gets the skill's present state, since a skill that was dropped earlier may
    // arrive worn or still cooling down.
    if (_currentSkillDelegates->onPickup)
        _currentSkillDelegates->onPickup(skill->Icon(), skill->Durability(), skill->Cooldown() > 0.0f);
}

void SkillManager::Drop(bool despawnDroppedSkill) {
    if (!_currentSkill) return;
    // Despawning can run the callback that nulls _currentSkill, so the rest of the method works on
    // this copy.
    Skills::Skill *skill = _currentSkill;
    // Clears the skill's interface callbacks first, so a despawn below does not report durability
    // or cooldown changes to the controls.
    skill->Drop();
    if (despawnDroppedSkill) {
        // Back to the pools with its pickup; the despawn callback tells the interface.
        skill->Despawn();
    } else {
        // No despawn happens on this path, so the interface has to be told here; the other path
        // reaches onDrop through ClearCurrentSkill.
        if (_currentSkillDelegates && _currentSkillDelegates->onDrop) _currentSkillDelegates->onDrop();
        if (Managers::AudioManager *audio = Managers::AudioManager::Instance())
            audio->PlayEffect(_onDropClip, skill->GetTransform()->Position());
    }
    _currentSkill = nullptr;
}

void SkillManager::UseCurrentSkill() {
    if (_currentSkill) _currentSkill->Use();
}

void SkillManager::UseDefaultSkill() {
    if (_defaultSkill) _defaultSkill->Use();
}

void SkillManager::Update() {
    if (_defaultSkillDelegates && _defaultSkillDelegates->onCooldownTick && _defaultSkill)
        _defaultSkillDelegates->onCooldownTick(_defaultSkill->Cooldown());
    if (_currentSkill && _currentSkillDelegates && _currentSkillDelegates->onCooldownTick)
        _currentSkillDelegates->onCooldownTick(_currentSkill->Cooldown());
}

void SkillManager::OnPawnAwake(Pawn *pawn) {
    if (_defaultSkill) _defaultSkill->SetOwner(pawn);
}

void SkillManager::OnPawnSpawned() {
    if (!_defaultSkill) return;
    // Writing 0 reports the cooldown's end even if the ram was ready already.
    _defaultSkill->EndCooldown(); // re-arms the ram button, if one listens
    _defaultSkill->SetState(Skills::Skill::State::Active);
    _defaultSkill->DisableHurtbox();
}

void SkillManager::OnPawnDespawned() {
    // Must come before ClearUIEvents, which forgets the bundle that Drop needs to report onDrop.
    Drop(false);
    ClearUIEvents();
}

void SkillManager::InitializeDefaultSkillActions() {
    if (!_defaultSkill) return;
    if (!_defaultSkillDelegates) {
        // With no bundle, empty callbacks replace whatever the skill held from an earlier
        // registration.
        RegisterUIEvents(*_defaultSkill, nullptr, nullptr, nullptr);
        return;
    }
    RegisterUIEvents(*_defaultSkill, _defaultSkillDelegates->onDurabilityChanged,
                     _defaultSkillDelegates->onCooldownStart, _defaultSkillDelegates->onCooldownEnd);
}

void SkillManager::ClearUIEvents() {
    // The bundles are emptied before their pointers are dropped, then the copies held by the
    // skills are cleared; without that last step a skill could still call into the old controls.
    if (_defaultSkillDelegates) _defaultSkillDelegates->Clear();
    _defaultSkillDelegates = nullptr;
    if (_currentSkillDelegates) _currentSkillDelegates->Clear();
    _currentSkillDelegates = nullptr;
    if (_defaultSkill) _defaultSkill->ClearEvents();
    if (_currentSkill) _currentSkill->ClearEvents();
}

void SkillManager::RegisterUIEvents(Skills::Skill &skill, const std::function<void(float)> &onDurabilityChanged,
                                    const std::function<void()> &onCooldownStart,
                                    const std::function<void()> &onCooldownEnd) {
    skill.SetOnDurabilityChanged(onDurabilityChanged);
    skill.SetOnCooldownStart(onCooldownStart);
    skill.SetOnCooldownEnd(onCooldownEnd);
}

void SkillManager::ClearCurrentSkill() {
    // The slot is emptied before onDrop runs, so a listener that asks CanPickupSkill gets true.
    _currentSkill = nullptr;
    if (_currentSkillDelegates && _currentSkillDelegates->onDrop) _currentSkillDelegates->onDrop();
}

} // namespace Quorv::Zindar::Game
