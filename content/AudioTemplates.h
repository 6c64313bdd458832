#pragma once

#include <memory>
#include <string>

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
class Prefab;
} // namespace Engine

namespace Zindar::Content {

// The mixer's channels and the pooled sound object of positional effects.
class AudioTemplates {
public:
    // Group names; each group is driven by the parameter of its channel.
    static constexpr const char *MasterGroup = "Master";
    static constexpr const char *EffectsGroup = "Effects";
    static constexpr const char *MusicGroup = "Music";

    // Master above effects and music, every parameter at 0 dB.
    static std::unique_ptr<Engine::AudioMixer> MakeMixer();

    // How far positional effects carry, in metres: full volume up to the
    // first, fading to the second across the 120 m arena.
    static constexpr float EffectNearDistance = 8.0f;
    static constexpr float EffectFarDistance = 90.0f;

    // A one-shot sound object playing through `effects` at its place.
    static std::unique_ptr<Engine::Prefab> MakeSfxObjectPrefab(const std::string &name, int poolId,
                                                               const Engine::AudioMixerGroup *effects);
};

} // namespace Zindar::Content
