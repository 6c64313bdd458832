#pragma once

#include "pooling/PoolObject.h"

namespace Quorv::Zindar::Game {

class Pawn;

// The arrow under the user's pawn that shows where the stick points.
class MovementIndicator : public Pooling::PoolObject {
public:
    static constexpr float ShowMeshThreshold = 0.1f;

    void SetMesh(Engine::GameObject *mesh) { _mesh = mesh; } // authored
    void SetTarget(Pawn *target) { _target = target; }
    Pawn *Target() const { return _target; }

    void FixedUpdate() override;
    void Update() override;

private:
    Pawn *_target = nullptr;
    Engine::GameObject *_mesh = nullptr;
};

} // namespace Quorv::Zindar::Game
