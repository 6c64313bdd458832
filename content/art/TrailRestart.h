#pragma once

#include "engine/core/Behaviour.h"

namespace Zindar::Content::Art {

// Empties the trail on its object each time the object comes back from its
// pool, so a tracer does not streak from where its last flight ended.
class TrailRestart : public Engine::Behaviour {
public:
    void OnEnable() override;
};

} // namespace Zindar::Content::Art
