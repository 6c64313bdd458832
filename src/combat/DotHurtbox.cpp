#include "combat/DotHurtbox.h"

#include "combat/PawnHitbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Quorv::Zindar::Game {

namespace {
constexpr std::size_t kExpectedHitboxes = 8;
}

DotHurtbox::DotHurtbox() { _collidedHitboxes.reserve(kExpectedHitboxes); }

DotHurtbox::~DotHurtbox() {
    // Kill subscriptions outlive Clear; drop them before this object goes,
    // from the hitboxes that are still there.
    Hitbox::ForEach([this](Hitbox &hitbox) {
        if (PawnHitbox *pawnHitbox = hitbox.AsPawnHitbox())
            pawnHitbox->onKilledEvent.Unsubscribe(this, &DotHurtbox::RemoveFromTrigger);
    });
}

bool DotHurtbox::Contains(const Hitbox &hitbox) const {
    return std::find(_collidedHitboxes.begin(), _collidedHitboxes.end(), &hitbox) != _collidedHitboxes.end();
}

void DotHurtbox::OnTriggerEnter(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    if (!hitbox) return;
    if (!Contains(*hitbox)) _collidedHitboxes.push_back(hitbox);
    GiveDamage(*hitbox);
    if (PawnHitbox *pawnHitbox = hitbox->AsPawnHitbox())
        pawnHitbox->onKilledEvent.Subscribe(this, &DotHurtbox::RemoveFromTrigger);
}

void DotHurtbox::OnTriggerStay(Engine::Collider &other) {
    if (_collidedHitboxes.empty()) return;
    bool delivered = false;
    // By index: a receiver's callback may change the set.
    for (std::size_t i = 0; i < _collidedHitboxes.size();) {
        Hitbox &hitbox = *_collidedHitboxes[i];
        // A volume switched off inside this one gets no exit: its pawn died or
        // turned invulnerable, or its barrel went back to the pool. Treat it
        // as gone, or it would be hurt wherever it comes back.
        if (!hitbox.GetGameObject()->ActiveInHierarchy()) {
            _collidedHitboxes.erase(_collidedHitboxes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        hitbox.AddDamage(*this, ConstructDamage(hitbox));
        delivered = true;
        ++i;
    }
    if (delivered && _onDamage) _onDamage();
}

void DotHurtbox::OnTriggerExit(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    PawnHitbox *pawnHitbox = hitbox ? hitbox->AsPawnHitbox() : nullptr;
    // The owner's own hitbox and generic ones stay until cleared.
    if (!pawnHitbox || pawnHitbox->Owner() == _owner) return;
    auto it = std::find(_collidedHitboxes.begin(), _collidedHitboxes.end(), hitbox);
    if (it != _collidedHitboxes.end()) _collidedHitboxes.erase(it);
}

void DotHurtbox::OnDisable() { Clear(); }

void DotHurtbox::Clear() { _collidedHitboxes.clear(); }

Damage DotHurtbox::ConstructDamage(Hitbox &hitbox) {
    return Damage(PlayerId(), _damageSource, _damagePerSecond * GetWorld().DeltaTime());
}

void DotHurtbox::RemoveFromTrigger(PawnHitbox *hitbox) {
    auto it = std::find(_collidedHitboxes.begin(), _collidedHitboxes.end(), static_cast<Hitbox *>(hitbox));
    if (it != _collidedHitboxes.end()) _collidedHitboxes.erase(it);
    hitbox->onKilledEvent.Unsubscribe(this, &DotHurtbox::RemoveFromTrigger);
}

} // namespace Quorv::Zindar::Game
