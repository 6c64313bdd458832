#pragma once

#include "pooling/PoolObject.h"
#include "skills/SkillData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
namespace Quorv::Zindar::Game {
class Pawn;
}

namespace Quorv::Zindar::Skills {

// A skill with a cooldown and a durability. The cooldown (seconds, 0 = ready)
// counts down every frame while the skill is Active; a use starts it with
// ResetCooldown. The durability (0 ... 1) is what is left of the skill;
// writing 0 or less uses the skill up and despawns it at once.
//
// Every write of a cooldown <= 0 reports _onCooldownEnd, also when it was 0
// already; the interface relies on that to re-arm its buttons.
class Skill : public Pooling::PoolObject {
public:
    enum class State : std::int32_t {
        Active = 0,   // in a slot of a live pawn; the cooldown counts down
        Inactive = 1, // in the pool, inside a dropped pickup, or on a pawn not yet spawned
    };

    // Authored, before the object wakes; the record of the skill's own kind.
    void SetData(std::shared_ptr<const Tuning::SkillData> data) { _data = std::move(data); }

    virtual float Cooldown() const { return _cooldown; }
    virtual float Durability() const { return _durability; }
    const Engine::Sprite *Icon() const { return Data().Icon(); }
    const std::string &Name() const { return Data().Name(); }
    State CurrentState() const { return _currentState; }

    // What the skill does when its button is pressed or a bot uses it. Each
    // kind checks its own cooldown; callers never do.
    virtual void Use() = 0;
    void ResetCooldown(); // starts a cooldown of the record's length
    void EndCooldown();   // writes a cooldown of 0

    // State Inactive, no owner, callbacks cleared.
    virtual void Drop();
    // Resets the skill, clears its callbacks, then returns it to its pool.
    void Despawn() override;
    virtual void SetOwner(Game::Pawn *owner) { _owner = owner; }
    void SetState(State state) { _currentState = state; }

    // Single slots: each setter replaces the previous callback.
    void SetOnDurabilityChanged(std::function<void(float)> callback) { _onDurabilityChanged = std::move(callback); }
    void SetOnCooldownEnd(std::function<void()> callback) { _onCooldownEnd = std::move(callback); }
    void SetOnCooldownStart(std::function<void()> callback) { _onCooldownStart = std::move(callback); }
    void ClearEvents();

    void Start() override;  // once before the first frame: ResetSkill
    void Update() override; // the countdown

protected:
    virtual void SetCooldown(float cooldown);     // <= 0 reports the end, then stores 0
    virtual void SetDurability(float durability); // clamped to 0 ... 1; <= 0 despawns
    // Full durability, no cooldown; kinds extend it (ammunition, blades, dash).
    virtual void ResetSkill();

    const Tuning::SkillData &Data() const;
    Game::Pawn *Owner() const { return _owner; }

private:
    std::shared_ptr<const Tuning::SkillData> _data;
    float _cooldown = 0.0f; // seconds, never negative
    State _currentState = State::Inactive;
    float _durability = 1.0f; // 0 ... 1
    Game::Pawn *_owner = nullptr;
    std::function<void(float)> _onDurabilityChanged;
    std::function<void()> _onCooldownEnd;
    std::function<void()> _onCooldownStart;
};

} // namespace Quorv::Zindar::Skills
