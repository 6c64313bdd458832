/*
 * Maps engine callbacks to one shared Emit, each callback firing only when the authored condition
 * names it. Emit then asks the particle manager for one burst per location. The manual condition
 * matches no callback, so there Emit runs only when called directly.
 */
#include "fx/ParticleSystemController.h"

#include "engine/core/Transform.h"
#include "fx/ParticleSystemManager.h"

namespace Quorv::Zindar::VFX {

void ParticleSystemController::OnEnable() {
    // On the first activation _started is still false and Start emits instead; without the flag
    // that activation could emit twice.
    if (_started && _particleEmitCondition == emitCondition::awake) Emit();
}

void ParticleSystemController::Start() {
    _manager = Managers::ParticleSystemManager::Instance();
    _started = true;
    if (_particleEmitCondition == emitCondition::awake) Emit();
}

void ParticleSystemController::Update() {
    if (_particleEmitCondition == emitCondition::everyFrame) {
        Emit();
        return;
    }
    if (_particleEmitCondition != emitCondition::fixedInterval) return;
    // the counter runs down only on frames that do not emit
    if (_intervalCounter <= 0.0f) {
        Emit();
        // With an interval of 1 second and frames of 0.25, four frames count down to 0 and the
        // fifth emits. An interval of 0 emits every frame.
        _intervalCounter = _interval;
        return;
    }
    _intervalCounter -= GetWorld().DeltaTime();
}

void ParticleSystemController::OnDisable() {
    if (_particleEmitCondition == emitCondition::onDisable) Emit();
}

void ParticleSystemController::OnDestroy() {
    if (_particleEmitCondition == emitCondition::destroy) Emit();
}

void ParticleSystemController::OnCollisionEnter(const Engine::Collision &) {
    if (_particleEmitCondition == emitCondition::collision) Emit();
}

void ParticleSystemController::OnTriggerEnter(Engine::Collider &) {
    if (_particleEmitCondition == emitCondition::trigger) Emit();
}

void ParticleSystemController::Emit() {
    // the manager lives as long as its scene: one that has gone is never reached
    Managers::ParticleSystemManager *current = Managers::ParticleSystemManager::Instance();
    if (_manager != current) _manager = current;
    if (!_manager) return;
    for (Engine::Transform *location : _emitLocations) {
        if (!location) continue;
        // Each location is a separate call, so each gets its own random rotation.
        _manager->EmitParticle(_particleType, location->Position(), location->Forward() * _force, _ammount, true);
    }
}

} // namespace Quorv::Zindar::VFX
