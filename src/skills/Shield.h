#pragma once

#include "combat/DamageShield.h"
#include "engine/core/Routine.h"
#include "skills/ShieldData.h"

namespace Engine {
class Transform;
}
namespace Quorv::Zindar::VFX {
class ParticleSystemController;
}

namespace Quorv::Zindar::Skills {

// A bubble that follows a pawn for Duration seconds from its spawn and
// reduces the damage the pawn takes. The pawn's health holds it, asks
// DamageReduction, installs a despawn callback (SetOnDespawn) and despawns
// it with the pawn.
class Shield : public Game::DamageShield {
public:
    const Tuning::ShieldData &Data() const { return _data; }
    void SetData(const Tuning::ShieldData &data) { _data = data; } // authored, before the object wakes
    // Authored: emitted once a spawn, in the first frame the bubble stands round its pawn.
    void SetRaiseEffect(VFX::ParticleSystemController *effect) { _raiseEffect = effect; }
    float DamageReduction() const override { return _data.DamageReduction(); } // fraction of each damage removed

    void SetTargetTransform(Engine::Transform *target) { _targetTransform = target; }
    Engine::Transform *TargetTransform() const { return _targetTransform; }

    void Awake() override;
    void Update() override; // follows the target's position; the rotation is left alone

    // Starts the lifetime; the pool's spawn callback.
    void StartDespawnRoutine();
    // Ends the lifetime, then the pool despawn (its callback, then the return).
    void Despawn() override;

private:
    void Expire();

    Tuning::ShieldData _data;
    Engine::Transform *_targetTransform = nullptr;
    VFX::ParticleSystemController *_raiseEffect = nullptr;
    bool _raisePending = false; // spawned, not yet seen round its pawn
    Engine::RoutineHandle _despawnRoutine;
    Engine::WaitForSeconds _despawnEnumerator{0.0f}; // Duration seconds, made at creation and reused
};

} // namespace Quorv::Zindar::Skills
