/*
 * Feeds a flame's particle system by hand: LateUpdate watches for emission to begin, counts game
 * time up to the system's duration and sprays particles along the start velocity until then.
 */
#include "content/art/FlameJet.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"

#include <glm/geometric.hpp>

namespace Zindar::Content::Art {

float FlameJet::Jitter() {
    // The top 24 bits divided by 2^23 run from 0 to just under 2, so the result starts at -1 and
    // stays below 1.
    _state = _state * 1664525u + 1013904223u;
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void FlameJet::LateUpdate() {
    if (!_system) return;
    const bool emitting = _system->IsEmitting();
    if (emitting && !_wasEmitting) _burning = 0.0f;
    _wasEmitting = emitting;
    if (!emitting) return;
    const float dt = Engine::Time::DeltaTime();
    if (dt <= 0.0f) return; // paused: the flame holds still
    _burning += dt;
    if (_burning >= _system->Duration()) {
        _system->Stop(false);
        _wasEmitting = false;
        return;
    }
    const glm::vec3 forward = _system->StartVelocity();
    const float speed = glm::length(forward);
    if (speed <= 0.0f) return;
    const glm::vec3 side = glm::normalize(glm::cross(forward, glm::vec3(0.0f, 1.0f, 0.0f)));
    Engine::EmitParams params;
    params.overrideVelocity = true;
    params.overrideRotation = true;
    for (int i = 0; i < kPerFrame; ++i) {
        // Forward speed varies from 0.55 to 1.05 of the start speed, sideways up to 0.22 either
        // way, upwards from 0 to about 0.26.
        params.velocity = forward * (0.8f + 0.25f * Jitter()) + side * (speed * kSpread * Jitter()) +
                          glm::vec3(0.0f, speed * kSpread * (0.6f + 0.6f * Jitter()), 0.0f);
        params.rotation = 180.0f * Jitter();
        _system->Emit(params, 1);
    }
}

} // namespace Zindar::Content::Art
