/*
 * Turns each frame's match controls into calls on the live pawn of player 0. Drive looks the pawn
 * up afresh, forgets the held keys when it has changed, and applies what Decide returns to the
 * pawn's movement and skills. Decide works only on the controls and the key state kept between
 * frames, so it has to see each frame once and in order.
 */
#include "app/UserDriver.h"

#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "skills/SkillManager.h"

namespace Zindar::App {

using namespace Quorv::Zindar;

namespace {

// Null unless the match is in play, player 0 is alive and the pawn is active and still carries
// player id 0. The last two tests catch a pawn object that has since been put away or given to
// someone else.
Game::Pawn *LivePawnOfUser(Managers::GameManager &manager) {
    if (manager.CurrentState() != Managers::GameManager::State::Game) return nullptr;
    Players::Player *user = manager.GetPlayer(0);
    if (!user || user->CurrentState() != Players::Player::State::Alive) return nullptr;
    Game::Pawn *pawn = user->CurrentPawn();
    if (!pawn || pawn->PlayerId() != 0 || !pawn->GetGameObject()->ActiveInHierarchy()) return nullptr;
    return pawn;
}

} // namespace

void UserDriver::Release() {
    _target = nullptr;
    _pickupHeld = false;
    _pickupHeldFor = 0.0f;
    _drifting = false;
}

UserDriver::Actions UserDriver::Decide(const Engine::MatchControls &controls, float frameSeconds) {
    Actions actions;
    actions.input = controls.move;
    // Only changes are reported. Release clears _drifting, so a key still held when a new pawn
    // appears starts a drift on it.
    if (controls.drift.held && !_drifting) {
        actions.startDrift = true;
        _drifting = true;
    } else if (!controls.drift.held && _drifting) {
        actions.endDrift = true;
        _drifting = false;
    }
    actions.useDefaultSkill = controls.defaultSkill.pressed;
    actions.drop = controls.drop.pressed;
    // The first frame of a press adds no time. With frames of 0.2 s the held time reads 0, 0.2,
    // 0.4, so a hold fires from the third frame on. Letting go at 0.2 fires once as a tap; letting
    // go after the threshold fires nothing more.
    if (controls.pickupSkill.held) {
        if (_pickupHeld) _pickupHeldFor += frameSeconds;
        _pickupHeld = true;
        actions.useCurrentSkill = _pickupHeldFor >= kHoldThreshold;
    } else if (_pickupHeld) {
        // let go before the hold began: a tap
        actions.useCurrentSkill = _pickupHeldFor < kHoldThreshold;
        _pickupHeld = false;
        _pickupHeldFor = 0.0f;
    }
    return actions;
}

void UserDriver::Drive(Managers::GameManager &manager, const Engine::MatchControls &controls, float frameSeconds) {
    Game::Pawn *pawn = LivePawnOfUser(manager);
    // Also true when the pawn has just gone, so the key state is cleared at the death as well as
    // at the new life.
    if (pawn != _target) {
        // a new life starts with nothing held over from the last one
        Release();
        _target = pawn;
    }
    if (!pawn) return;
    const Actions actions = Decide(controls, frameSeconds);
    Game::Movement &movement = pawn->GetMovement();
    movement.SetInput(actions.input);
    if (actions.startDrift) movement.SetCurrentState(Game::Movement::State::Drifting);
    if (actions.endDrift) movement.SetCurrentState(Game::Movement::State::Normal);
    Game::SkillManager &skills = pawn->SkillManager();
    if (actions.useDefaultSkill) skills.UseDefaultSkill();
    if (actions.drop) skills.Drop(false);
    // Asked after the drop, so the test sees what the drop has left.
    if (actions.useCurrentSkill && skills.CurrentSkill()) skills.UseCurrentSkill();
}

} // namespace Zindar::App
