/*
 * Runs a per-frame state machine that puts one hint at a time on a panel. Update first checks that
 * a match is in play and that the user has a live pawn. It then either fades the current hint in
 * while adding up the time its action is done, or fades it out and waits for the next. Begin has
 * to be called first, since Update does nothing until _running is set.
 */
#include "ui/FirstMatchHints.h"

#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "skills/Ram.h"
#include "skills/Skill.h"
#include "skills/SkillManager.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quorv::Zindar::UI {

namespace {
constexpr float kSteerInput = 0.2f; // stick or keys held this far count as steering
} // namespace

void FirstMatchHints::Awake() { Show(false); }

void FirstMatchHints::Begin() {
    _running = true;
    _played = false;
    _current = 0;
    _doneFor = 0.0f;
    _dismissed = false;
    _gapLeft = 0.0f;
    _alpha = 0.0f;
    Show(false);
}

bool FirstMatchHints::Showing() const { return _running && _alpha > 0.0f; }

bool FirstMatchHints::Doing(Hint hint, Game::Pawn &pawn) {
    switch (hint) {
    case Hint::Steer:
        return glm::length(pawn.GetMovement().Input()) >= kSteerInput;
    case Hint::Ram: {
        // a ram in use is cooling down
        const Skills::Ram *ram = pawn.SkillManager().DefaultSkill();
        return ram && ram->Cooldown() > 0.0f;
    }
    case Hint::Weapon: {
        const Skills::Skill *weapon = pawn.SkillManager().CurrentSkill();
        // Wear counts as well as cooldown, so a weapon at 0.9 durability passes even with no
        // cooldown running.
        return weapon && !weapon->GetGameObject()->IsDestroyed() &&
               (weapon->Cooldown() > 0.0f || weapon->Durability() < 1.0f);
    }
    case Hint::Drift:
        return pawn.GetMovement().CurrentState() == Game::Movement::State::Drifting;
    }
    return false;
}

Game::Pawn *FirstMatchHints::UserPawn() const {
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    if (!manager || manager->PlayerCount() == 0) return nullptr;
    const Players::Player *user = manager->GetPlayer(0);
    if (!user || user->CurrentState() != Players::Player::State::Alive) return nullptr;
    return user->CurrentPawn();
}

void FirstMatchHints::Update() {
    if (!_running) return;
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    const bool playing = manager && manager->CurrentState() == Managers::GameManager::State::Game;
    if (!playing) {
        // the first match is over: the hints were its own
        if (_played) Finish();
        return;
    }
    _played = true;
    const float dt = Engine::Time::DeltaTime();
    Game::Pawn *pawn = UserPawn();
    if (!pawn) {
        // a wreck waiting for its respawn: the hint waits with it
        _alpha = 0.0f;
        Show(false);
        return;
    }
    // The gap is counted from the dismissal, so it contains the fade: 0.25 s of fading leaves
    // about 0.55 s of empty screen. The label therefore changes while the alpha is 0.
    if (_dismissed) {
        _alpha = std::max(0.0f, _alpha - dt / kFadeSeconds);
        _gapLeft -= dt;
        if (_gapLeft <= 0.0f) {
            _dismissed = false;
            _doneFor = 0.0f;
            // Returning here keeps _current at 4 from reaching the _texts lookup below, which has
            // entries 0 to 3.
            if (++_current >= kHints) {
                Finish();
                return;
            }
        }
    } else {
        _alpha = std::min(1.0f, _alpha + dt / kFadeSeconds);
        const Hint hint = static_cast<Hint>(_current);
        if (Doing(hint, *pawn)) _doneFor += dt;
        // Time adds up over separate bursts, so 0.6 s and then 0.5 s of steering pass the 1 s
        // mark. Ram and weapon need 0, so one frame with a positive step is enough.
        const float needed = hint == Hint::Steer ? kSteerSeconds : hint == Hint::Drift ? kDriftSeconds : 0.0f;
        if (_doneFor > needed) {
            _dismissed = true;
            _gapLeft = kGapSeconds;
        }
    }
    if (_text && _textShown != _current) {
        _text->SetText(_texts[static_cast<std::size_t>(_current)]);
        _textShown = _current;
    }
    if (_fade) _fade->SetAlpha(_alpha);
    Show(_alpha > 0.0f);
}

void FirstMatchHints::Finish() {
    // The state is settled before the callback runs, so a callback that calls Begin starts a clean
    // run.
    _running = false;
    _current = kHints;
    _alpha = 0.0f;
    Show(false);
    if (_onFinished) _onFinished();
}

void FirstMatchHints::Show(bool shown) {
    if (_panel && _panel->ActiveSelf() != shown) _panel->SetActive(shown);
}

} // namespace Quorv::Zindar::UI
