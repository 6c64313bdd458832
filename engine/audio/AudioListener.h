#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// The ears of the scene: while an audio device is open, the device listener
// takes this object's world position and orientation every frame. The most
// recently enabled listener of the active world is the one heard; without
// any, the device listener stays where it was last put (the origin at first).
class AudioListener : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static AudioListener *Active();
    bool IsActive() const;

    // Moves the device listener now; LateUpdate does it every frame.
    void Apply() const;
};

} // namespace Engine
