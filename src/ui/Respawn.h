#pragma once

#include "pooling/PoolObject.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>

namespace Engine {
class AudioClip;
class Canvas;
class Text;
} // namespace Engine

namespace Quorv::Zindar::Audio {
class AudioPlayer;
}
namespace Quorv::Zindar::Players {
class Player;
}

namespace Quorv::Zindar::UI {

// The panel shown while the user waits to respawn: who killed them and the
// seconds left. The countdown label is rewritten only when its number
// changes. An instance with a negative identifier stands outside the pools.
class Respawn : public Pooling::PoolObject {
public:
    void Awake() override; // finds the canvas and the audio player
    void Start() override; // the countdown clip, not looping
    void Update() override;

    void SetPlayer(Players::Player *player) { _player = player; }
    void Show();
    void Hide();
    // Empty: the user killed themselves (or an arena hazard did).
    void SetKiller(const std::string &killerName);
    void Despawn() override;

    // authored
    void SetParts(Engine::Text *timerText, Engine::Text *killerText) {
        _timerText = timerText;
        _killerText = killerText;
    }
    void SetCountdownClip(const Engine::AudioClip *clip) { _countdownClip = clip; }
    void SetKillerColor(glm::vec4 color) { _killerColor = color; }

private:
    void SetTimer(float seconds);

    Engine::Text *_timerText = nullptr;
    Engine::Text *_killerText = nullptr;
    const Engine::AudioClip *_countdownClip = nullptr;
    glm::vec4 _killerColor{1.0f};
    Audio::AudioPlayer *_audioPlayer = nullptr;
    Engine::Canvas *_canvas = nullptr;
    Players::Player *_player = nullptr;
    std::int32_t _lastSecond = 0;
    std::string _killerLine; // reused
};

} // namespace Quorv::Zindar::UI
