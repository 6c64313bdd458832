#pragma once

#include "engine/core/Behaviour.h"

#include <array>
#include <functional>
#include <string>

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace Engine
namespace Quorv::Zindar::Game {
class Pawn;
}

namespace Quorv::Zindar::UI {

// Short hints for a new player's first match, one at a time at the edge of
// the screen: steer, ram, use a picked-up weapon, drift. Each goes once the
// player has done what it says (watched on the user's pawn, so keys, stick
// and pad all count), the next following after a short gap. The hints run
// through the first match only: when it ends, or the last hint is done,
// they are finished for good and the finished-callback tells the owner to
// remember it. They show only while the match is played and the user's car
// is on the road, and count game time, so a pause holds them.
class FirstMatchHints : public Engine::Behaviour {
public:
    enum class Hint { Steer, Ram, Weapon, Drift };
    static constexpr int kHints = 4;
    static constexpr float kSteerSeconds = 1.0f; // of steering before the first hint goes
    static constexpr float kDriftSeconds = 0.3f; // of drifting
    static constexpr float kGapSeconds = 0.8f;   // from one hint going to the next showing
    static constexpr float kFadeSeconds = 0.25f; // in and out

    void Awake() override;
    void Update() override;

    // Starts the hints from the first; they show in the next match played.
    void Begin();
    bool Running() const { return _running; }
    // The hint on show or next to show; kHints once all are done.
    int Current() const { return _current; }
    bool Showing() const; // a hint is on the screen, if fading
    void SetOnFinished(std::function<void()> callback) { _onFinished = std::move(callback); }

    // Whether the pawn is doing what `hint` asks this frame.
    static bool Doing(Hint hint, Game::Pawn &pawn);

    // authored: the panel (with a canvas group on it for the fades) and its label
    void SetParts(Engine::GameObject *panel, Engine::CanvasGroup *fade, Engine::Text *text) {
        _panel = panel;
        _fade = fade;
        _text = text;
    }
    void SetTexts(std::array<std::string, kHints> texts) { _texts = std::move(texts); }
    const std::string &Text(Hint hint) const { return _texts[static_cast<std::size_t>(hint)]; }
    Engine::Text *Label() const { return _text; }
    Engine::GameObject *Panel() const { return _panel; }

private:
    void Finish();
    void Show(bool shown);
    Game::Pawn *UserPawn() const;

    Engine::GameObject *_panel = nullptr;
    Engine::CanvasGroup *_fade = nullptr;
    Engine::Text *_text = nullptr;
    std::array<std::string, kHints> _texts;
    std::function<void()> _onFinished;
    bool _running = false;
    bool _played = false; // the match has been seen in play
    int _current = kHints;
    int _textShown = -1;     // the hint the label holds, so it is set once
    float _doneFor = 0.0f;   // seconds the current hint's action has been done
    bool _dismissed = false; // done: fading out, then the gap
    float _gapLeft = 0.0f;   // seconds before the next hint shows
    float _alpha = 0.0f;     // 0 … 1
};

} // namespace Quorv::Zindar::UI
