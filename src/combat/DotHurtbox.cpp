/*
 * Deals damage over time to a remembered set of hitboxes. Entry goes through GiveDamage, while
 * stay reports call AddDamage directly on the whole set, both with an amount scaled to the current
 * step.
 */
#include "combat/DotHurtbox.h"

#include "combat/PawnHitbox.h"
#include "engine/core/World.h"

namespace Quorv::Zindar::Game {

bool DotHurtbox::Contains(const Hitbox &hitbox) const { return _collidedHitboxes.Contains(hitbox); }

void DotHurtbox::OnTriggerEnter(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    if (!hitbox) return;
    _collidedHitboxes.Enter(*hitbox);
    GiveDamage(*hitbox);
}

void DotHurtbox::OnTriggerStay(Engine::Collider &) {
    if (_collidedHitboxes.Empty()) return;
    const bool delivered =
        _collidedHitboxes.DeliverToAll([this](Hitbox &hitbox) { hitbox.AddDamage(*this, ConstructDamage(hitbox)); });
    // One report covers the whole batch, however many hitboxes took damage.
    if (delivered && _onDamage) _onDamage();
}

void DotHurtbox::OnTriggerExit(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    PawnHitbox *pawnHitbox = hitbox ? hitbox->AsPawnHitbox() : nullptr;
    // The owner's own hitbox and generic ones stay until cleared.
    if (!pawnHitbox || pawnHitbox->Owner() == _owner) return;
    _collidedHitboxes.Leave(*hitbox);
}

void DotHurtbox::OnDisable() { Clear(); }

void DotHurtbox::Clear() { _collidedHitboxes.Clear(); }

Damage DotHurtbox::ConstructDamage(Hitbox &) {
    // At 50 damage per second and a step of 0.02 s, one delivery carries 50 x 0.02 = 1.
    return Damage(PlayerId(), _damageSource, _damagePerSecond * GetWorld().DeltaTime());
}

} // namespace Quorv::Zindar::Game
