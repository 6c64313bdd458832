#pragma once

#include "kit/Singleton.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Transform;
} // namespace Engine
namespace Quorv::Zindar::Audio {
class SfxObject;
}

namespace Quorv::Zindar::Managers {

// The mixer's three channels and the three global sources (effects, music,
// ambience), plus positional one-shots from a pool of sound objects.
class AudioManager : public GamedevKit::Core::Singleton<AudioManager> {
public:
    static constexpr const char *EffectsParameterName = "EffectsVolume";
    static constexpr const char *MasterParameterName = "MasterVolume";
    static constexpr const char *MusicParameterName = "MusicVolume";

    // Linear 0 … 1, as the settings sliders give them.
    struct SavedVolumes {
        float effectsVolume = 1.0f;
        float musicVolume = 1.0f;
    };

    struct Authored {
        Engine::AudioMixer *audioMixer = nullptr;
        Engine::AudioSource *effectsSource = nullptr;
        Engine::AudioSource *musicSource = nullptr;
        Engine::AudioSource *ambienceSource = nullptr;
        Engine::Transform *audioListener = nullptr;
        Audio::SfxObject *sfxObject = nullptr; // pool template
        // the channel of every per-object player whose template routed its source nowhere
        const Engine::AudioMixerGroup *effectsGroup = nullptr;
        // the saved volumes, read by LoadPreferences; the data lives above this layer
        std::function<SavedVolumes()> savedVolumes;
    };
    void SetAuthored(const Authored &authored) { _authored = authored; }

    void Awake() override;

    // Writing a linear volume sets the channel to 20 log10(v) dB; reading
    // answers the decibels.
    float Master() const { return Read(MasterParameterName); }
    void SetMaster(float linear) { Write(MasterParameterName, linear); }
    float Effects() const { return Read(EffectsParameterName); }
    void SetEffects(float linear) { Write(EffectsParameterName, linear); }
    float Music() const { return Read(MusicParameterName); }
    void SetMusic(float linear) { Write(MusicParameterName, linear); }

    // Effects, then music, from the saved volumes; master is never written by the game.
    void LoadPreferences();

    void PlayGlobalEffect(const Engine::AudioClip *clip);
    void PlayEffect(const Engine::AudioClip *clip, glm::vec3 position);
    void PlayMusic(const Engine::AudioClip *clip, bool restart);
    void PlayAmbience();
    void PauseGlobalEffects();
    void UnPauseGlobalEffects();
    void PauseMusic();
    void UnPauseMusic();
    void PauseAmbience();
    void UnPauseAmbience();
    void AttachListenerTo(Engine::Transform *destination);

    const Engine::AudioMixerGroup *EffectsGroup() const { return _authored.effectsGroup; } // null when unrouted
    const Engine::AudioSource *MusicSource() const { return _authored.musicSource; }
    const Engine::AudioSource *AmbienceSource() const { return _authored.ambienceSource; }

    static float LinearToDecibels(float linear);

private:
    float Read(const char *name) const;
    void Write(const char *name, float linear);

    Authored _authored;
};

} // namespace Quorv::Zindar::Managers
