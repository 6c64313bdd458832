#pragma once

#include "engine/core/Event.h"
#include "pooling/PoolObject.h"

namespace Quorv::Zindar::Audio {

class AudioPlayer;

// A pooled one-shot sound at a place in the arena; returns to its pool when
// its clip ends or the level unloads. The clip's end is counted down in the
// object's own frame step, not by a deferred routine: routines share one
// ordered table with the match's own timers (respawns, skills), and sounds
// taking slots there would change the order those run in, so the same seed
// would play a different match depending on what was heard.
class SfxObject : public Pooling::PoolObject {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override; // the countdown to the clip's end

    // Returns to the pool `seconds` of game time from now (a later call replaces it).
    void ReturnAfter(float seconds) {
        _remaining = seconds > 0.0f ? seconds : 0.0f;
        _counting = true;
    }

    AudioPlayer *GetAudioPlayer() const { return _audioPlayer; }

private:
    void OnLevelUnload() { Despawn(); }

    AudioPlayer *_audioPlayer = nullptr;
    float _remaining = 0.0f;
    bool _counting = false;
    Engine::Event<> *_levelUnload = nullptr; // the unload we hear: of the level in play when enabled
};

} // namespace Quorv::Zindar::Audio
