#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Delivers the online services' answers in the Update phase of every frame.
// Put one on an object that survives scene changes.
class OnlineServicesUpdater : public Behaviour {
public:
    void Update() override;
};

} // namespace Engine
