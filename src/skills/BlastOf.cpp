/*
 * Shared body of the blasts, written once for two kinds of damage zone and tuning record. Awake
 * looks up the zone's sphere, OnEnable and OnDisable tie the blast to the current level's unload
 * event, and Explode sets the zone, plays the effects and starts the countdown to Despawn.
 */
#include "skills/BlastOf.h"

#include "combat/EnvironmentForceHurtbox.h"
#include "combat/ForceHurtbox.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "fx/AudioManager.h"
#include "fx/ParticleSystemManager.h"
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "skills/CannonData.h"
#include "skills/ExplosiveBarrelData.h"

#include <cassert>

namespace Quorv::Zindar::Game {

template <typename Zone, typename Data> void BlastOf<Zone, Data>::Awake() {
    assert(_forceHurtbox && "a blast's template sets its damage zone");
    // The word template is needed because the type of _forceHurtbox depends on Zone; without it
    // the compiler would read the angle bracket as a less-than sign.
    _sphere = _forceHurtbox ? _forceHurtbox->template GetComponent<Engine::SphereCollider>() : nullptr;
    assert(_sphere && "a blast's damage zone must be a sphere");
}

template <typename Zone, typename Data> void BlastOf<Zone, Data>::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Subscribe(this, &BlastOf::Unload);
}

template <typename Zone, typename Data> void BlastOf<Zone, Data>::OnDisable() {
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Unsubscribe(this, &BlastOf::Unload);
    _subscribedLevel = nullptr;
}

template <typename Zone, typename Data>
void BlastOf<Zone, Data>::Explode(float damage, float force, float radius, float activeDuration) {
    if (_forceHurtbox) {
        // Strength and radius are written on every call, so a reused blast keeps nothing from its
        // previous one. Called with CannonData's defaults, the zone gets damage 22, force 150 and
        // radius 6, and goes after 0.1 seconds.
        _forceHurtbox->SetDamage(damage);
        _forceHurtbox->SetForce(force);
    }
    if (_sphere) _sphere->SetRadius(radius);
    const glm::vec3 position = this->GetTransform()->Position();
    if (Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance())
        particles->EmitParticle(VFX::ParticleSystemPool::Type::Explosion, position, glm::vec3(0.0f), 1, true);
    if (Managers::AudioManager *audio = Managers::AudioManager::Instance())
        audio->PlayEffect(_data ? _data->ExplosionClip() : nullptr, position);
    this->Despawn(activeDuration);
}

// The member bodies are visible only here, so a new pairing of zone and record needs its own line,
// with both full types included above, or it will not link.
template class BlastOf<ForceHurtbox, Tuning::CannonData>;
template class BlastOf<EnvironmentForceHurtbox, Tuning::ExplosiveBarrelData>;

} // namespace Quorv::Zindar::Game
