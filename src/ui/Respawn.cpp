/*
 * Keeps the user's respawn panel in step with the player set on it: while that player is dead,
 * every update passes the remaining time to the countdown label. Show and Hide switch the canvas
 * and the countdown sound together, so panel and sound start and stop as one.
 */
#include "ui/Respawn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "fx/AudioPlayer.h"
#include "match/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Quorv::Zindar::UI {

namespace {
// Clamping comes first, so a colour outside 0 to 1 still fits two hex digits: 0.5 gives 127.5,
// rounded to 128, written 80.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
} // namespace

void Respawn::Awake() {
    _canvas = GetGameObject()->GetComponent<Engine::Canvas>();
    _audioPlayer = GetGameObject()->GetComponent<Audio::AudioPlayer>();
    // the markup and a long nickname: a kill in play grows nothing
    _killerLine.reserve(128);
    if (_killerText) _killerText->ReserveText(128);
}

void Respawn::Start() {
    if (_audioPlayer) _audioPlayer->SetClip(_countdownClip, false);
}

void Respawn::Update() {
    if (_player && _player->CurrentState() == Players::Player::State::Dead) SetTimer(_player->CurrentRespawnTimer());
}

void Respawn::SetTimer(float seconds) {
    // Rounded up, so 2.1 seconds left reads 3, and 0 appears only once the time has run out.
    const auto shown = static_cast<std::int32_t>(std::ceil(seconds));
    if (shown == _lastSecond) return;
    if (_timerText) _timerText->SetText(std::to_string(shown));
    _lastSecond = shown;
}

void Respawn::Show() {
    if (_canvas) _canvas->SetEnabled(true);
    if (_audioPlayer) _audioPlayer->Play();
}

void Respawn::Hide() {
    if (_canvas) _canvas->SetEnabled(false);
    if (_audioPlayer) _audioPlayer->Stop();
}

void Respawn::SetKiller(const std::string &killerName) {
    if (!_killerText) return;
    if (killerName.empty()) {
        _killerText->SetText("Killed themselves!");
        return;
    }
    // Six hex digits and the terminator take seven bytes.
    char code[8];
    std::snprintf(code, sizeof code, "%02X%02X%02X", Channel(_killerColor.r), Channel(_killerColor.g),
                  Channel(_killerColor.b));
    _killerLine.assign("Killed by <color=#").append(code).append(">\"").append(killerName).append("\"</color>");
    _killerText->SetText(_killerLine);
}

void Respawn::Despawn() {
    // Without a player, Update no longer touches the countdown.
    _player = nullptr;
    if (_audioPlayer) _audioPlayer->Stop();
    if (Id() >= 0) Pooling::PoolObject::Despawn();
}

} // namespace Quorv::Zindar::UI
