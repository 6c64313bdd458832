/*
 * Copies the world position and orientation of the most recently enabled listener to the OpenAL
 * listener, once on enabling and again each LateUpdate while it holds the shared slot.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Transform.h"

#include <AL/al.h>

namespace Engine {

void AudioListener::OnEnable() {
    _active = this;
    Apply();
}

void AudioListener::OnDisable() {
    // A listener already replaced by a newer one must leave its successor's slot alone.
    if (_active == this) _active = nullptr;
}

void AudioListener::LateUpdate() {
    if (_active == this) Apply();
}

void AudioListener::Apply() const {
    if (!AudioDevice::Current()) return;
    const Transform &transform = *GetTransform();
    const auto position = AudioDevice::ToDeviceSpace(transform.Position());
    const auto forward = AudioDevice::ToDeviceSpace(transform.Forward());
    const auto up = AudioDevice::ToDeviceSpace(transform.Up());
    const float orientation[6] = {forward[0], forward[1], forward[2], up[0], up[1], up[2]};
    alListenerfv(AL_POSITION, position.data());
    alListenerfv(AL_ORIENTATION, orientation);
}

} // namespace Engine
