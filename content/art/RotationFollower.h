#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Transform;
}

namespace Zindar::Content::Art {

// Turns its object as another one turns: a wheel drawn where the car has no
// tyre of its own (a tuk-tuk's middle front wheel copies a steered tyre).
class RotationFollower : public Engine::Behaviour {
public:
    void SetSource(const Engine::Transform *source) { _source = source; }
    void LateUpdate() override;

private:
    const Engine::Transform *_source = nullptr;
};

} // namespace Zindar::Content::Art
