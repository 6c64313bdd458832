/*
 * Blows a barrel up at its first damage. Awake() hooks a callback to the hitbox; when damage
 * comes, it spawns a separate blast object at the barrel's pose, fills it from the data record and
 * despawns the barrel. While enabled, the barrel also listens for the level's unload, which
 * despawns it without a blast.
 */
#include "skills/ExplosiveBarrel.h"

#include "combat/GenericHitbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "skills/BarrelExplosion.h"

#include <cassert>

namespace Quorv::Zindar::Game {

void ExplosiveBarrel::Awake() {
    assert(_explosion && _hitbox && _data && "a barrel's template sets its blast, hitbox and record");
    _hitbox->SetOnDamage([this](float) {
        // several dealers may reach the barrel in one step; it blows up once
        if (!GetGameObject()->ActiveInHierarchy()) return;
        Explode();
        // The check above relies on this switching the barrel off.
        Despawn();
    });
}

void ExplosiveBarrel::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Subscribe(this, &ExplosiveBarrel::Unload);
}

void ExplosiveBarrel::OnDisable() {
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Unsubscribe(this, &ExplosiveBarrel::Unload);
    _subscribedLevel = nullptr;
}

void ExplosiveBarrel::Explode() {
    const Engine::Transform *t = GetTransform();
    BarrelExplosion *blast = _explosion->Spawn<BarrelExplosion>(t->Position(), t->Rotation(), nullptr, true);
    // With no blast to set off, the barrel still goes, because the damage callback carries on to
    // Despawn().
    if (!blast) return;
    blast->Explode(_data->ExplosionDamage(), _data->ExplosionForce(), _data->ExplosionRadius(),
                   _data->ExplosionActiveDuration());
}

} // namespace Quorv::Zindar::Game
