#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// The ears of the scene: while an audio device is open, the device listener
// takes this object's world position and orientation every frame. The most
// recently enabled listener is the one heard; without any, the device
// listener stays where it was last put (the origin at first).
class AudioListener : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static AudioListener *Active() { return _active; }
    bool IsActive() const { return _active == this; }

    // Moves the device listener now; LateUpdate does it every frame.
    void Apply() const;

private:
    static inline AudioListener *_active = nullptr;
};

} // namespace Engine
