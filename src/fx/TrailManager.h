#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace Engine {
class TrailRenderer;
}

namespace Quorv::Zindar::VFX {

// A car's skid trails; while emitting, each trail puffs smoke every frame.
class TrailManager : public Engine::Behaviour {
public:
    void SetTrails(std::vector<Engine::TrailRenderer *> trails) { _trails = std::move(trails); }

    void Update() override;

    bool IsEmitting() const { return _isEmitting; }
    void SetIsEmitting(bool emitting);
    void Clear();

private:
    std::vector<Engine::TrailRenderer *> _trails;
    bool _isEmitting = false;
};

} // namespace Quorv::Zindar::VFX
