#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <AL/al.h>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Zindar::Testing {

// Root mean square of each channel over a stretch of the mix.
struct Level {
    float left = 0.0f;
    float right = 0.0f;
    float Both() const { return std::sqrt(0.5f * (left * left + right * right)); }
};

inline constexpr float kSilent = 1e-6f;   // below this a stretch counts as silence (-120 dB)
inline constexpr float kSounding = 0.02f; // a half-scale tone at the listener is far above it

inline Engine::AudioClip Tone(const std::string &name, float seconds, float frequency = 440.0f, float amplitude = 0.5f,
                              int sampleRate = 44100) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            amplitude * std::sin(6.2831853f * frequency * static_cast<float>(i) / static_cast<float>(sampleRate));
    return Engine::AudioClip(name, std::move(samples), sampleRate);
}

// A world heard through a loopback device: every world frame mixes exactly
// one frame's worth of samples, so the mix shows what the frames did. Skips
// when OpenAL has no loopback device.
class LoopbackAudioTest : public ::testing::Test {
protected:
    static constexpr int kRate = 48000;
    static constexpr int kFramesPerTick = kRate / 60;

    void SetUp() override {
        device = Engine::AudioDevice::OpenLoopback(kRate);
        if (!device) GTEST_SKIP() << "OpenAL offers no loopback device (ALC_SOFT_loopback); nothing to measure";
        world = std::make_unique<Engine::World>();
        listener = world->CreateGameObject("Ears")->AddComponent<Engine::AudioListener>();
    }

    void TearDown() override {
        if (!device) return;
        EXPECT_EQ(alGetError(), AL_NO_ERROR) << "a device call was rejected";
        world.reset(); // sources hand their voices back before the device closes
        device.reset();
    }

    Engine::AudioSource &AddSource(const char *name, glm::vec3 position = {}, bool spatial = false) {
        Engine::GameObject *object = world->CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        auto *source = object->AddComponent<Engine::AudioSource>();
        source->SetSpatial(spatial);
        return *source;
    }

    // Runs the world for `seconds` of 60 Hz frames, mixing each; the level of that stretch.
    Level Advance(float seconds) {
        const int ticks = static_cast<int>(std::lround(seconds * 60.0f));
        mix.assign(static_cast<std::size_t>(ticks * kFramesPerTick * 2), 0.0f);
        for (int i = 0; i < ticks; ++i) {
            world->Tick(Engine::World::kHeadlessFrameTime);
            device->Render(mix.data() + static_cast<std::size_t>(i * kFramesPerTick * 2), kFramesPerTick);
        }
        Level level;
        const std::size_t frames = mix.size() / 2;
        for (std::size_t i = 0; i < frames; ++i) {
            level.left += mix[2 * i] * mix[2 * i];
            level.right += mix[2 * i + 1] * mix[2 * i + 1];
        }
        if (frames == 0) return level;
        level.left = std::sqrt(level.left / static_cast<float>(frames));
        level.right = std::sqrt(level.right / static_cast<float>(frames));
        return level;
    }

    std::unique_ptr<Engine::AudioDevice> device;
    std::unique_ptr<Engine::World> world;
    Engine::AudioListener *listener = nullptr;
    std::vector<float> mix; // interleaved left, right of the last Advance
};

} // namespace Zindar::Testing
