#pragma once

#include "data/CarKind.h"
#include "engine/fx/ParticleSystem.h"

namespace Quorv::Zindar::VFX {

// The wreck emitter of one car type.
struct JunkCarParticleSystem {
    Game::CarKind type = Game::CarKind::Angkot;
    Engine::ParticleSystem *emitter = nullptr;

    // Exactly one particle at `position`, the rest at the system's defaults.
    void Emit(glm::vec3 position) const {
        if (!emitter) return;
        Engine::EmitParams params;
        params.position = position;
        params.overridePosition = true;
        emitter->Emit(params, 1);
    }
    void StopEmit() const {
        if (emitter) emitter->Stop(true);
    }
};

} // namespace Quorv::Zindar::VFX
