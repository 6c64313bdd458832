#include "combat/EnvironmentDotHurtbox.h"

#include "combat/PawnHitbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Quorv::Zindar::Game {

namespace {
constexpr std::size_t kExpectedHitboxes = 8;
}

EnvironmentDotHurtbox::EnvironmentDotHurtbox() { _collidedHitboxes.reserve(kExpectedHitboxes); }

EnvironmentDotHurtbox::~EnvironmentDotHurtbox() {
    // Hazards are destroyed with their arena while pawns live on in their
    // pools: drop the kill subscriptions of the hitboxes still there.
    Hitbox::ForEach([this](Hitbox &hitbox) {
        if (PawnHitbox *pawnHitbox = hitbox.AsPawnHitbox())
            pawnHitbox->onKilledEvent.Unsubscribe(this, &EnvironmentDotHurtbox::RemoveFromTrigger);
    });
}

bool EnvironmentDotHurtbox::Contains(const Hitbox &hitbox) const {
    return std::find(_collidedHitboxes.begin(), _collidedHitboxes.end(), &hitbox) != _collidedHitboxes.end();
}

void EnvironmentDotHurtbox::OnTriggerEnter(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    if (!hitbox) return;
    if (!Contains(*hitbox)) _collidedHitboxes.push_back(hitbox);
    GiveDamage(*hitbox);
    if (PawnHitbox *pawnHitbox = hitbox->AsPawnHitbox())
        pawnHitbox->onKilledEvent.Subscribe(this, &EnvironmentDotHurtbox::RemoveFromTrigger);
}

void EnvironmentDotHurtbox::OnTriggerStay(Engine::Collider &other) {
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

void EnvironmentDotHurtbox::OnTriggerExit(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    if (!hitbox || !hitbox->AsPawnHitbox()) return; // generic hitboxes stay until cleared
    auto it = std::find(_collidedHitboxes.begin(), _collidedHitboxes.end(), hitbox);
    if (it != _collidedHitboxes.end()) _collidedHitboxes.erase(it);
}

void EnvironmentDotHurtbox::OnDisable() { Clear(); }

void EnvironmentDotHurtbox::Clear() { _collidedHitboxes.clear(); }

Damage EnvironmentDotHurtbox::ConstructDamage(Hitbox &hitbox) {
    return Damage(PlayerId(), _damageSource, _damagePerSecond * GetWorld().DeltaTime());
}

void EnvironmentDotHurtbox::RemoveFromTrigger(PawnHitbox *hitbox) {
    auto it = std::find(_collidedHitboxes.begin(), _collidedHitboxes.end(), static_cast<Hitbox *>(hitbox));
    if (it != _collidedHitboxes.end()) _collidedHitboxes.erase(it);
    hitbox->onKilledEvent.Unsubscribe(this, &EnvironmentDotHurtbox::RemoveFromTrigger);
}

} // namespace Quorv::Zindar::Game
