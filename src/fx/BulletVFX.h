#pragma once

#include "engine/core/Behaviour.h"

namespace Quorv::Zindar::VFX {

// A bullet's impact: at its first solid contacts it knocks off 5 … 9
// BulletHit particles where it is, along its forward direction. Put it
// before the components that end the bullet's flight, so it hears the
// contact first.
class BulletVFX : public Engine::Behaviour {
public:
    static constexpr int kMinHits = 5;
    static constexpr int kMaxHitsExclusive = 10;

    void OnCollisionEnter(const Engine::Collision &collision) override;
};

} // namespace Quorv::Zindar::VFX
