#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Transform;
}

namespace Zindar::Content::Art {

// Holds its object where a tyre meets the floor, though its parent (the
// tyre) spins: a skid mark is laid there, not at the axle. Looks only.
class GroundPin : public Engine::Behaviour {
public:
    // `car`: whose up the drop runs along; `drop`: metres from the tyre's centre down to the floor
    void Configure(const Engine::Transform *car, float drop) {
        _car = car;
        _drop = drop;
    }
    void OnEnable() override { Update(); }
    void Update() override;

private:
    const Engine::Transform *_car = nullptr;
    float _drop = 0.0f;
};

} // namespace Zindar::Content::Art
