#pragma once

#include "combat/Hurtbox.h"
#include "combat/TouchedHitboxes.h"

namespace Quorv::Zindar::Game {

// An arena hazard's continuous dealer (the arena saw blade, the flame jet),
// for nobody (-1). As the pawn's continuous hurtbox, except that every pawn
// hitbox that leaves is forgotten: there is no owner to keep. Hitboxes whose
// object went inactive are dropped at the next stay.
class EnvironmentDotHurtbox : public Hurtbox {
public:
    int PlayerId() const override { return -1; }
    void SetDamagePerSecond(float damage) { _damagePerSecond = damage; }

    void OnTriggerEnter(Engine::Collider &other) override;
    void OnTriggerStay(Engine::Collider &other) override;
    void OnTriggerExit(Engine::Collider &other) override;
    void OnDisable() override;

    Damage ConstructDamage(Hitbox &hitbox) override;
    virtual void Clear(); // forgets every remembered hitbox
    bool Contains(const Hitbox &hitbox) const;

private:
    float _damagePerSecond = 0.0f;
    TouchedHitboxes _collidedHitboxes;
};

} // namespace Quorv::Zindar::Game
