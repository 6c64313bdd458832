#pragma once

#include "pooling/PoolObject.h"

namespace Quorv::Zindar::Game {
class LevelController;
}

namespace Quorv::Zindar::Audio {

class AudioPlayer;

// A pooled one-shot sound at a place in the arena; returns to its pool when
// its clip ends or the level unloads.
class SfxObject : public Pooling::PoolObject {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    AudioPlayer *GetAudioPlayer() const { return _audioPlayer; }

private:
    void OnLevelUnload() { Despawn(); }

    AudioPlayer *_audioPlayer = nullptr;
    Game::LevelController *_subscribedLevel = nullptr; // the level whose unload we hear
};

} // namespace Quorv::Zindar::Audio
