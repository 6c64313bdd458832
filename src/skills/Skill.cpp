/*
 * Keeps a skill's cooldown, durability and callbacks in step. Changes go through SetCooldown and
 * SetDurability, which also notify the listeners, and running out of durability leads to Despawn,
 * which refills the skill before pooling it.
 */
#include "skills/Skill.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

namespace Quorv::Zindar::Skills {

const Tuning::SkillData &Skill::Data() const {
    assert(_data && "a skill's template sets its record before it wakes");
    return *_data;
}

void Skill::SetCooldown(float cooldown) {
    if (cooldown <= 0.0f) {
        // The callback runs before 0 is stored, so a listener that reads Cooldown() here still
        // gets the previous value.
        if (_onCooldownEnd) _onCooldownEnd();
        _cooldown = 0.0f;
        return;
    }
    _cooldown = cooldown;
}

void Skill::SetDurability(float durability) {
    _durability = std::clamp(durability, 0.0f, 1.0f);
    if (_onDurabilityChanged) _onDurabilityChanged(_durability);
    // Despawn refills the durability, so after a write of -0.2 listeners hear 0 and then 1.
    if (_durability <= 0.0f) Despawn();
}

void Skill::ResetCooldown() {
    SetCooldown(Data().Cooldown());
    if (_onCooldownStart) _onCooldownStart();
}

void Skill::EndCooldown() { SetCooldown(0.0f); }

void Skill::ResetSkill() {
    SetDurability(1.0f);
    SetCooldown(0.0f);
}

void Skill::Drop() {
    SetState(State::Inactive);
    SetOwner(nullptr);
    ClearEvents();
}

void Skill::Despawn() {
    if (_onCooldownEnd) _onCooldownEnd();
    // Reset before going back, so a skill taken from the pool is always fresh.
    ResetSkill();
    ClearEvents();
    PoolObject::Despawn();
}

// The despawn callback is not cleared here; SkillManager::Drop relies on it surviving.
void Skill::ClearEvents() {
    _onDurabilityChanged = nullptr;
    _onCooldownEnd = nullptr;
    _onCooldownStart = nullptr;
}

void Skill::Start() { ResetSkill(); }

void Skill::Update() {
    // Skipping a cooldown of 0 keeps the end from being reported every frame; an Inactive skill
    // keeps its remaining seconds.
    if (_cooldown <= 0.0f || _currentState == State::Inactive) return;
    SetCooldown(_cooldown - GetWorld().DeltaTime());
}

} // namespace Quorv::Zindar::Skills
