#pragma once

#include "combat/EnvironmentHurtbox.h"
#include "combat/PawnHurtbox.h"
#include "combat/TouchedHitboxes.h"

namespace Quorv::Zindar::Game {

// A continuous dealer. A hitbox that enters is hit once at once and
// remembered; every stay report of any overlapping volume then hits every
// remembered hitbox with damage-per-second x step. Several overlapping
// volumes thus deliver several times per step; the receiving health keeps one
// per dealer and source. A remembered pawn hitbox is forgotten when it leaves
// (unless the dealer spares it: a pawn's own hitbox) or its pawn is killed;
// generic hitboxes stay until cleared, and any hitbox whose object went
// inactive is dropped at the next stay. `Dealer` says whom the damage is
// credited to: a pawn (PawnHurtbox) or the arena (EnvironmentHurtbox).
template <typename Dealer> class DotHurtboxOf : public Dealer {
public:
    void SetDamagePerSecond(float damage) { _damagePerSecond = damage; }

    void OnTriggerEnter(Engine::Collider &other) override;
    void OnTriggerStay(Engine::Collider &other) override;
    void OnTriggerExit(Engine::Collider &other) override;
    void OnDisable() override;

    Damage ConstructDamage(Hitbox &hitbox) override;
    virtual void Clear(); // forgets every remembered hitbox
    bool Contains(const Hitbox &hitbox) const;

private:
    TouchedHitboxes _collidedHitboxes;
    float _damagePerSecond = 0.0f;
};

extern template class DotHurtboxOf<PawnHurtbox>;
extern template class DotHurtboxOf<EnvironmentHurtbox>;

} // namespace Quorv::Zindar::Game
