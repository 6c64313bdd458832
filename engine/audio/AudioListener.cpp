/*
 * Keeps one heard listener per world and copies its pose to OpenAL. Enabling takes the slot and
 * applies at once; LateUpdate then repeats it for the holder alone.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <AL/al.h>

namespace Engine {

namespace {

// the listener a world is heard through
struct Heard {
    AudioListener *listener = nullptr;
};

} // namespace

AudioListener *AudioListener::Active() { return World::Local<Heard>().listener; }

bool AudioListener::IsActive() const { return GetWorld().Own<Heard>().listener == this; }

void AudioListener::OnEnable() {
    GetWorld().Own<Heard>().listener = this;
    Apply();
}

// An older listener being disabled must not clear a newer one's slot. No earlier listener is
// restored.
void AudioListener::OnDisable() {
    AudioListener *&heard = GetWorld().Own<Heard>().listener;
    if (heard == this) heard = nullptr;
}

void AudioListener::LateUpdate() {
    if (IsActive()) Apply();
}

void AudioListener::Apply() const {
    if (!AudioDevice::Current()) return;
    const Transform &transform = *GetTransform();
    const auto position = AudioDevice::ToDeviceSpace(transform.Position());
    const auto forward = AudioDevice::ToDeviceSpace(transform.Forward());
    const auto up = AudioDevice::ToDeviceSpace(transform.Up());
    // OpenAL expects forward, then up; engine forward (0, 0, 1) arrives as (0, 0, -1).
    const float orientation[6] = {forward[0], forward[1], forward[2], up[0], up[1], up[2]};
    alListenerfv(AL_POSITION, position.data());
    alListenerfv(AL_ORIENTATION, orientation);
}

} // namespace Engine
