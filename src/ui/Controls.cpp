/*
 * Connects the on-screen joystick and skill buttons to the user's pawn by way of a controls
 * router. Touches are forwarded to the router, while the driving methods at the end apply
 * steering, drift and skills to the pawn. SetTarget wires the pawn's skill reports to the buttons,
 * Detach undoes that wiring, and LiveTarget drops a pawn that is no longer the user's live one
 * before it is driven. Awake registers this object as the router's reader, and OnDestroy withdraws
 * it.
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
    if (_joystick) _joystick->SetControls(this);
    Router().SetReader(this);
}

void Controls::Update() { LiveTarget(); }

void Controls::OnDestroy() {
    // Another reader may have taken the router over since, so only this object's own registration
    // is withdrawn.
    if (Router().Reader() == this) Router().SetReader(nullptr);
}

void Controls::SetRouter(Engine::ControlsRouter *router) {
    // Null selects the router this object owns. Comparing the resolved addresses makes a call that
    // changes nothing return early, without registering again.
    Engine::ControlsRouter &now = router ? *router : _ownRouter;
    if (&now == &Router()) return;
    // The old router has to be released before _router changes, while Router() still leads to it.
    if (Router().Reader() == this) Router().SetReader(nullptr);
    _router = router;
    now.SetReader(this);
}

// ---------------------------------------------------------------- target

bool Controls::IsUsersLivePawn(const Game::Pawn *pawn) {
    // The user is player 0; a pawn whose object is inactive, or sits under an inactive parent, no
    // longer counts as live.
    if (!pawn || pawn->PlayerId() != 0 || !pawn->GetGameObject()->ActiveInHierarchy()) return false;
    // the kill event is cleared before it is raised, so ask the match too
    Managers::GameManager *manager = Managers::GameManager::Instance();
    // Without a match or its players there is no current pawn to compare with, so an active pawn
    // of player 0 is accepted as it is.
    if (!manager || manager->PlayerCount() == 0) return true;
    Players::Player *user = manager->GetPlayer(0);
    return user && user->CurrentPawn() == pawn;
}

// Reports a stale target as null but leaves it attached, since a const method cannot unwire it.
// LiveTarget does the same check and also lets the pawn go.
Game::Pawn *Controls::Target() const { return IsUsersLivePawn(_target) ? _target : nullptr; }

Game::Pawn *Controls::LiveTarget() {
    if (_target && !IsUsersLivePawn(_target)) ClearTarget(_target);
    return _target;
}

void Controls::ClearTarget(Game::Pawn *pawn) {
    // This also handles the kill event, so a pawn that has already been replaced must not clear
    // its successor.
    if (pawn != _target) return;
    SetTarget(nullptr);
}

// Undoes what SetTarget wired to this pawn. The pawn must not be null, and SetTarget calls this
// while _target still names the old one.
void Controls::Detach(Game::Pawn *pawn) {
    pawn->onKilledEvent.Unsubscribe(this, &Controls::ClearTarget);
    // A despawn already took the bundles back; a pawn dropped while alive
    // must not keep reporting its skills to these buttons.
    Game::SkillManager &skills = pawn->SkillManager();
    skills.SetDefaultSkillDelegates(nullptr);
    skills.SetCurrentSkillDelegates(nullptr);
    skills.InitializeDefaultSkillActions();
    if (Skills::Skill *skill = skills.CurrentSkill()) skill->ClearEvents();
}

void Controls::SetTarget(Game::Pawn *pawn) {
    // A null pawn takes this path too: the old pawn is unwired and the router told, and the method
    // then stops before any wiring.
    if (_target && _target != pawn) Detach(_target);
    const bool anotherPawn = pawn != _target;
    _target = pawn;
    Router().OnTargetSet(anotherPawn);
    if (!pawn) return;
    // Copied into locals so that the delegates below capture the button controllers themselves and
    // keep using them even if SetAuthored later replaces the members.
    SkillButtonController *ram = _defaultSkillButtonController;
    SkillButtonController *slot = _skillButtonController;
    Game::SkillManager &skills = pawn->SkillManager();
    if (ram) {
        // The skill manager receives the address of this member, so it has to outlive the call; a
        // local would leave a dangling pointer. The three null entries are the disable, durability
        // and setup reports, which only the pickup slot uses.
        _defaultSkillDelegates =
            SkillDelegates([ram] { ram->EndCooldown(); }, [ram] { ram->StartCooldown(); },
                           [ram](float seconds) { ram->SetCooldownText(seconds); }, nullptr, nullptr, nullptr);
        skills.SetDefaultSkillDelegates(&_defaultSkillDelegates);
    }
    if (slot) {
        _currentSkillDelegates =
            SkillDelegates([slot] { slot->EndCooldown(); }, [slot] { slot->StartCooldown(); },
                           [slot](float seconds) { slot->SetCooldownText(seconds); }, [slot] { slot->Disable(); },
                           [slot](float fill) { slot->SetDurabilityFill(fill); },
                           [this](const Engine::Sprite *icon, float durability, bool isCoolingDown) {
                               InitializeSkillButton(icon, durability, isCoolingDown);
                           });
        skills.SetCurrentSkillDelegates(&_currentSkillDelegates);
    }
    const Skills::Ram *defaultSkill = skills.DefaultSkill();
    // Sets the fill to 0 and ends any cooldown left on the button by the previous pawn; a missing
    // default skill gives a null icon.
    InitializeDefaultSkillButton(defaultSkill ? defaultSkill->Icon() : nullptr, 0.0f, false);
    // The pickup button starts disabled, so it does not go on showing the previous pawn's skill.
    if (slot) slot->Disable();
    skills.InitializeDefaultSkillActions();
    pawn->onKilledEvent.Subscribe(this, &Controls::ClearTarget);
}

// Reached through the last delegate of the pickup slot. A skill that is still cooling down leaves
// the button's cooldown display alone; otherwise it is ended here.
void Controls::InitializeSkillButton(const Engine::Sprite *icon, float durability, bool isCoolingDown) {
    if (!_skillButtonController) return;
    _skillButtonController->SetDurabilityFill(durability);
    _skillButtonController->SetSkillIcon(icon);
    if (!isCoolingDown) _skillButtonController->EndCooldown();
}

void Controls::InitializeDefaultSkillButton(const Engine::Sprite *icon, float durability, bool isCoolingDown) {
    if (!_defaultSkillButtonController) return;
    _defaultSkillButtonController->SetDurabilityFill(durability);
    _defaultSkillButtonController->SetSkillIcon(icon);
    if (!isCoolingDown) _defaultSkillButtonController->EndCooldown();
}

// ---------------------------------------------------------------- showing

bool Controls::Shown() const { return _canvas ? _canvas->Enabled() : GetGameObject()->ActiveInHierarchy(); }

void Controls::Show() {
    if (_joystick) _joystick->GetGameObject()->SetActive(true);
    // Hide switches this button's object off separately from the canvas, so it has to be switched
    // back on here.
    if (_skillButtonController && _skillButtonController->Button())
        _skillButtonController->Button()->GetGameObject()->SetActive(true);
    Router().OnShown();
    if (_canvas) _canvas->SetEnabled(true);
}

void Controls::Hide() {
    if (_joystick) _joystick->GetGameObject()->SetActive(false);
    // The pawn outlives the hidden stick, so its last steering is cleared here and not left for a
    // finger lift to do.
    if (Game::Pawn *pawn = LiveTarget()) pawn->GetMovement().SetInput(glm::vec2(0.0f));
    // a drift button held as they hide never hears its finger lift
    Router().ReleaseAll();
    // a press the hidden canvas will never see lifted must not come back as a stale hold
    if (_defaultSkillButtonController) _defaultSkillButtonController->ResetButton();
    if (_skillButtonController) {
        _skillButtonController->ResetButton();
        if (_skillButtonController->Button()) _skillButtonController->Button()->GetGameObject()->SetActive(false);
    }
    if (_canvas) _canvas->SetEnabled(false);
}

// ---------------------------------------------------------------- buttons

void Controls::OnDefaultSkillButtonTapped() { Router().TapTouchButton(Engine::TouchButton::DefaultSkill); }

void Controls::OnSkillButtonTapped() { Router().TapTouchButton(Engine::TouchButton::PickupSkill); }

void Controls::OnSkillButtonSwiped() { Router().TapTouchButton(Engine::TouchButton::Drop); }

void Controls::OnDriftButtonDown() { Router().SetTouchDrift(true); }

void Controls::OnDriftButtonUp() { Router().SetTouchDrift(false); }

void Controls::SteerInternal(glm::vec2 input, bool touched) {
    LiveTarget(); // a stale target goes before the step, driven or not
    // The stick's input goes to the router, not straight to the pawn; Steer is the method that
    // writes it to the movement.
    Router().StepTouchStick(input, touched);
}

// ---------------------------------------------------------------- what the router drives

bool Controls::Driving() {
    // unloaded controls wait in their pool; the keys drive nothing then
    if (!GetGameObject()->ActiveInHierarchy()) return false;
    // LiveTarget comes first and may drop a stale target, so this query can change state and is
    // not const.
    return LiveTarget() && Shown();
}

bool Controls::TouchStickHeld() const { return _joystick && _joystick->IsTouched(); }

// Like the commands below, this asks for the live target at the moment of use, so a command that
// comes after the pawn is gone does nothing.
void Controls::Steer(glm::vec2 input) {
    if (Game::Pawn *pawn = LiveTarget()) pawn->GetMovement().SetInput(input);
}

void Controls::SetDrifting(bool drifting) {
    Game::Pawn *pawn = LiveTarget();
    if (!pawn) return;
    // Ending a drift sets the normal state outright; no earlier state is remembered or restored.
    pawn->GetMovement().SetCurrentState(drifting ? Game::Movement::State::Drifting : Game::Movement::State::Normal);
}

void Controls::UseDefaultSkill() {
    if (Game::Pawn *pawn = LiveTarget()) pawn->SkillManager().UseDefaultSkill();
}

void Controls::UseCurrentSkill() {
    if (Game::Pawn *pawn = LiveTarget()) pawn->SkillManager().UseCurrentSkill();
}

void Controls::DropCurrentSkill() {
    if (Game::Pawn *pawn = LiveTarget()) pawn->SkillManager().Drop(false);
}

} // namespace Quorv::Zindar::UI
