/*
 * Answers a bullet's collision with one burst of BulletHit particles.
 */
#include "fx/BulletVFX.h"

#include "engine/core/Transform.h"
#include "fx/ParticleSystemManager.h"

namespace Quorv::Zindar::VFX {

void BulletVFX::OnCollisionEnter(const Engine::Collision &) {
    Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance();
    if (!particles) return;
    const Engine::Transform *t = GetTransform();
    const int count = particles->Randomness().Range(kMinHits, kMaxHitsExclusive);
    // The forward vector serves as the velocity unscaled, and the final true gives the whole burst
    // one random rotation.
    particles->EmitParticle(ParticleSystemPool::Type::BulletHit, t->Position(), t->Forward(), count, true);
}

} // namespace Quorv::Zindar::VFX
