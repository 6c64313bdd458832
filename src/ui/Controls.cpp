/*
 * Turns joystick, button and key input into calls on one target pawn, and carries that pawn's
 * skill state back to the buttons. SetTarget installs callback bundles in the pawn's skill manager
 * and Detach takes them out again; the input handlers ask LiveTarget first, which drops a pawn
 * that stopped being the user's. Keys and touch share the pawn: drift is the two sources combined,
 * while for steering a flag tells SteerInternal that ApplyKeys has already set the input.
 */
#include "ui/Controls.h"

#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "skills/Ram.h"
#include "skills/SkillManager.h"
#include "ui/Joystick.h"
#include "ui/SkillButton.h"
#include "ui/SkillButtonController.h"

namespace Quorv::Zindar::UI {

void Controls::SetAuthored(const Authored &authored) {
    _joystick = authored.joystick;
    _skillButtonController = authored.skillButtonController;
    _defaultSkillButtonController = authored.defaultSkillButtonController;
}

void Controls::Awake() {
    _canvas = GetComponent<Engine::Canvas>();
    if (!_canvas)
        Engine::Log::Warn("controls '{}' have no Canvas on their object; Show and Hide will not switch them",
                          GetGameObject()->Name());
    if (!_joystick || !_skillButtonController || !_defaultSkillButtonController)
        Engine::Log::Warn("controls '{}' lack their joystick or a skill button; author all three",
                          GetGameObject()->Name());
    if (_joystick)
        _joystick->SetControls(this);
}

void Controls::Update() {
    // Called for its side effect: a lost target is detached even on frames with no input.
    LiveTarget();
}

// ---------------------------------------------------------------- target

bool Controls::IsUsersLivePawn(const Game::Pawn *pawn) {
    if (!pawn || pawn->PlayerId() != 0 || !pawn->GetGameObject()->ActiveInHierarchy())
        return false;
    // the kill event is cleared before it is raised, so ask the match too
    Managers::GameManager *manager = Managers::GameManager::Instance();
    // With no match or no players to ask, the checks above decide alone.
    if (!manager || manager->PlayerCount() == 0)
        return true;
    Players::Player *user = manager->GetPlayer(0);
    return user && user->CurrentPawn() == pawn;
}

// Only filters the answer; a stale _target stays attached until LiveTarget, the killed event or a
// new SetTarget clears it.
Game::Pawn *Controls::Target() const {
    return IsUsersLivePawn(_target) ? _target : nullptr;
}

Game::Pawn *Controls::LiveTarget() {
    if (_target && !IsUsersLivePawn(_target))
        ClearTarget(_target);
    return _target;
}

void Controls::ClearTarget(Game::Pawn *pawn) {
    // Ignores a pawn that is no longer the target, so a late event cannot drop its successor.
    if (pawn != _target)
        return;
    SetTarget(nullptr);
}

void Controls::Detach(Game::Pawn *pawn) {
    pawn->onKilledEvent.Unsubscribe(this, &Controls::ClearTarget);
    // A despawn already took the bundles back; a pawn dropped while alive
    // must not keep reporting its skills to these buttons.
    Game::SkillManager &skills = pawn->SkillManager();
    // Both bundles are members of this object that the next SetTarget overwrites, so the old pawn
    // must let go of its pointers first.
    skills.SetDefaultSkillDelegates(nullptr);
    skills.SetCurrentSkillDelegates(nullptr);
    skills.InitializeDefaultSkillActions();
    if (Skills::Skill *skill = skills.CurrentSkill())
        skill->ClearEvents();
}

void Controls::SetTarget(Game::Pawn *pawn) {
    if (_target && _target != pawn)
        Detach(_target);
    _target = pawn;
    // A drift held on the old pawn must not count for the new one. A drift key still down differs
    // from the cleared flag, so the next ApplyKeys on shown controls starts the drift again.
    _touchDrifting = false;
    _keyDrifting = false;
    if (!pawn)
        return;
    SkillButtonController *ram = _defaultSkillButtonController;
    SkillButtonController *slot = _skillButtonController;
    Game::SkillManager &skills = pawn->SkillManager();
    if (ram) {
        // The ram's bundle leaves the last three callbacks null: the disable, durability and icon
        // ones that the pickup bundle fills.
        _defaultSkillDelegates = SkillDelegates(
            [ram] { ram->EndCooldown(); }, [ram] { ram->StartCooldown(); },
            [ram](float seconds) { ram->SetCooldownText(seconds); }, nullptr, nullptr, nullptr);
        skills.SetDefaultSkillDelegates(&_defaultSkillDelegates);
    }
    if (slot) {
        _currentSkillDelegates =
            SkillDelegates([slot] { slot->EndCooldown(); }, [slot] { slot->StartCooldown(); },
                           [slot](float seconds) { slot->SetCooldownText(seconds); },
                           [slot] { slot->Disable(); }, [slot](float fill) { slot->SetDurabilityFill(fill); },
                           [this](const Engine::Sprite *icon, float durability, bool isCoolingDown) {
                               InitializeSkillButton(icon, durability, isCoolingDown);
                           });
        skills.SetCurrentSkillDelegates(&_currentSkillDelegates);
    }
    const Skills::Ram *defaultSkill = skills.DefaultSkill();
    InitializeDefaultSkillButton(defaultSkill ? defaultSkill->Icon() : nullptr, 0.0f, false);
    // The pickup button starts off; the bundle's last callback fills in icon and durability
    // through InitializeSkillButton.
    if (slot)
        slot->Disable();
    skills.InitializeDefaultSkillActions();
    pawn->onKilledEvent.Subscribe(this, &Controls::ClearTarget);
}

void Controls::InitializeSkillButton(const Engine::Sprite *icon, float durability, bool isCoolingDown) {
    if (!_skillButtonController)
        return;
    _skillButtonController->SetDurabilityFill(durability);
    _skillButtonController->SetSkillIcon(icon);
    if (!isCoolingDown)
        _skillButtonController->EndCooldown();
}

void Controls::InitializeDefaultSkillButton(const Engine::Sprite *icon, float durability,
                                            bool isCoolingDown) {
    if (!_defaultSkillButtonController)
        return;
    _defaultSkillButtonController->SetDurabilityFill(durability);
    _defaultSkillButtonController->SetSkillIcon(icon);
    if (!isCoolingDown)
        _defaultSkillButtonController->EndCooldown();
}

// ---------------------------------------------------------------- showing

bool Controls::Shown() const {
    return _canvas ? _canvas->Enabled() : GetGameObject()->ActiveInHierarchy();
}

void Controls::Show() {
    if (_joystick)
        _joystick->GetGameObject()->SetActive(true);
    if (_skillButtonController && _skillButtonController->Button())
        _skillButtonController->Button()->GetGameObject()->SetActive(true);
    // Forgets key steering from before, so the first untouched joystick step is not held back by
    // it.
    _keysSteered = false;
    if (_canvas)
        _canvas->SetEnabled(true);
}

void Controls::Hide() {
    if (_joystick)
        _joystick->GetGameObject()->SetActive(false);
    if (Game::Pawn *pawn = LiveTarget())
        pawn->GetMovement().SetInput(glm::vec2(0.0f));
    // a drift button held as they hide never hears its finger lift
    if (_touchDrifting || _keyDrifting) {
        // Cleared before UpdateDrift, which then works out Normal and sets it on the pawn.
        _touchDrifting = false;
        _keyDrifting = false;
        UpdateDrift();
    }
    ReleaseKeys();
    // a press the hidden canvas will never see lifted must not come back as a stale hold
    if (_defaultSkillButtonController) _defaultSkillButtonController->ResetButton();
    if (_skillButtonController) {
        _skillButtonController->ResetButton();
        if (_skillButtonController->Button())
            _skillButtonController->Button()->GetGameObject()->SetActive(false);
    }
    if (_canvas)
        _canvas->SetEnabled(false);
}

// ---------------------------------------------------------------- buttons

void Controls::OnDefaultSkillButtonTapped() {
    if (Game::Pawn *pawn = LiveTarget())
        pawn->SkillManager().UseDefaultSkill();
}

void Controls::OnSkillButtonTapped() {
    if (Game::Pawn *pawn = LiveTarget())
        pawn->SkillManager().UseCurrentSkill();
}

void Controls::OnSkillButtonSwiped() {
    if (Game::Pawn *pawn = LiveTarget())
        pawn->SkillManager().Drop(false);
}

void Controls::OnDriftButtonDown() {
    _touchDrifting = true;
    UpdateDrift();
}

void Controls::OnDriftButtonUp() {
    _touchDrifting = false;
    UpdateDrift();
}

void Controls::UpdateDrift() {
    Game::Pawn *pawn = LiveTarget();
    if (!pawn)
        return;
    // Either source keeps the drift going: lifting the finger while the key is held gives false ||
    // true, so the pawn stays in Drifting.
    const bool drifting = _touchDrifting || _keyDrifting;
    pawn->GetMovement().SetCurrentState(drifting ? Game::Movement::State::Drifting
                                                 : Game::Movement::State::Normal);
}

void Controls::SteerInternal(glm::vec2 input, bool touched) {
    Game::Pawn *pawn = LiveTarget();
    // The flag lasts for one call. If ApplyKeys set the input to (0, 1), the next untouched
    // joystick step with (0, 0) clears the flag and returns, leaving (0, 1) in place; a second
    // such step without new keys does write (0, 0). A touched joystick is always passed on to a
    // live pawn.
    const bool keysSteered = _keysSteered;
    _keysSteered = false;
    if (!pawn || (!touched && keysSteered))
        return;
    pawn->GetMovement().SetInput(input);
}

// ---------------------------------------------------------------- keys

void Controls::ReleaseKeys() {
    _keysSteered = false;
    _pickupKeyHeld = false;
    _pickupKeyHeldFor = 0.0f;
}

void Controls::ApplyKeys(const Engine::MatchControls &keys, float frameSeconds) {
    Game::Pawn *pawn = LiveTarget();
    if (pawn != _keysTarget) {
        // a new life starts with nothing held over from the last one
        ReleaseKeys();
        _keysTarget = pawn;
    }
    if (!pawn || !Shown()) {
        ReleaseKeys();
        return;
    }
    if (!_joystick || !_joystick->IsTouched()) {
        pawn->GetMovement().SetInput(keys.move);
        _keysSteered = true;
    }
    if (keys.drift.held != _keyDrifting) {
        _keyDrifting = keys.drift.held;
        UpdateDrift();
    }
    // The keys reuse the touch handlers, which look the target up again, so a pawn lost partway
    // through this call gets no further skill calls.
    if (keys.defaultSkill.pressed)
        OnDefaultSkillButtonTapped();
    if (keys.drop.pressed)
        OnSkillButtonSwiped();
    // The first held frame only marks the start; time adds up from the second. With frames of
    // 0.125 s the sum runs 0, 0.125, 0.25, 0.375, so the skill is used from the fourth frame on
    // and in each held frame after it. Letting go at 0.25 uses it once, as a tap; letting go at
    // 0.375 adds nothing.
    if (keys.pickupSkill.held) {
        if (_pickupKeyHeld)
            _pickupKeyHeldFor += frameSeconds;
        _pickupKeyHeld = true;
        if (_pickupKeyHeldFor >= kKeyHoldThreshold)
            OnSkillButtonTapped();
    } else if (_pickupKeyHeld) {
        // let go before the hold began: a tap
        if (_pickupKeyHeldFor < kKeyHoldThreshold)
            OnSkillButtonTapped();
        _pickupKeyHeld = false;
        _pickupKeyHeldFor = 0.0f;
    }
}

} // namespace Quorv::Zindar::UI
