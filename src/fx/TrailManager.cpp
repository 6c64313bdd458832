/*
 * Switches a set of trail renderers on and off together and adds smoke at each one while they are
 * on.
 */
#include "fx/TrailManager.h"

#include "engine/core/Transform.h"
#include "engine/fx/TrailRenderer.h"
#include "fx/ParticleSystemManager.h"

namespace Quorv::Zindar::VFX {

void TrailManager::Update() {
    if (!_isEmitting) return;
    Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance();
    if (!particles) return;
    for (Engine::TrailRenderer *trail : _trails) {
        const Engine::Transform *t = trail->GetTransform();
        // One particle per trail and frame, so the smoke's density follows the frame rate.
        particles->EmitParticle(ParticleSystemPool::Type::Smoke, t->Position(), t->Forward(), 1, true);
    }
}

void TrailManager::SetIsEmitting(bool emitting) {
    _isEmitting = emitting;
    for (Engine::TrailRenderer *trail : _trails) trail->SetEmitting(emitting);
}

// Leaves the emitting state alone, so active trails go on drawing.
void TrailManager::Clear() {
    for (Engine::TrailRenderer *trail : _trails) trail->Clear();
}

} // namespace Quorv::Zindar::VFX
