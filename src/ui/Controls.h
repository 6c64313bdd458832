#pragma once

#include "engine/input/ControlsRouter.h"
#include "pooling/PoolObject.h"
#include "skills/SkillDelegates.h"

#include <glm/vec2.hpp>

namespace Engine {
class Canvas;
class Sprite;
} // namespace Engine
namespace Quorv::Zindar::Game {
class Pawn;
}

namespace Quorv::Zindar::UI {

class Joystick;
class SkillButtonController;

// The touch controls of a match: the joystick steers the target, the drift
// button drifts it while held, the default-skill button fires its ram and
// the pickup-skill button uses (tap, hold) or drops (swipe) its pickup
// skill. The target is only ever the user's live pawn: it is dropped as
// soon as that pawn dies, goes back to its pool or is handed to anyone
// else, so a pooled pawn reused by a bot is never driven from here.
//
// The stick and the buttons report to a controls router, which merges them
// with the keyboard and pad and drives the target back through these
// controls; the game hands its own router, a test's controls use one of
// their own.
class Controls : public Pooling::PoolObject, public Engine::ControlsReader {
public:
    struct Authored {
        Joystick *joystick = nullptr;
        SkillButtonController *skillButtonController = nullptr;        // the pickup-skill button
        SkillButtonController *defaultSkillButtonController = nullptr; // the ram's
    };
    // Before the controls wake.
    void SetAuthored(const Authored &authored);

    // nullptr once the target died, went back to its pool or is no longer
    // the user's.
    Game::Pawn *Target() const;
    void SetTarget(Game::Pawn *pawn);

    void Show();
    void Hide();
    bool Shown() const;

    // Bound to the buttons' events where the interface is laid out; each
    // reports to the router.
    void OnDefaultSkillButtonTapped();
    void OnSkillButtonTapped();
    void OnSkillButtonSwiped();
    void OnDriftButtonDown();
    void OnDriftButtonUp();

    // The router these controls report to and are driven by; null: their own.
    void SetRouter(Engine::ControlsRouter *router);
    Engine::ControlsRouter &Router() { return _router ? *_router : _ownRouter; }

    // The joystick's step: its input and whether a finger holds it.
    void SteerInternal(glm::vec2 input, bool touched);

    // ---- what the router drives, on the live target only
    bool Driving() override; // loaded, shown, with a live target
    bool TouchStickHeld() const override;
    void Steer(glm::vec2 input) override;
    void SetDrifting(bool drifting) override;
    void UseDefaultSkill() override;
    void UseCurrentSkill() override;
    void DropCurrentSkill() override;

    Joystick *GetJoystick() const { return _joystick; }
    SkillButtonController *GetSkillButtonController() const { return _skillButtonController; }
    SkillButtonController *GetDefaultSkillButtonController() const { return _defaultSkillButtonController; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool IsUsersLivePawn(const Game::Pawn *pawn);
    Game::Pawn *LiveTarget(); // drops a target that is no longer valid
    void Detach(Game::Pawn *pawn);
    void ClearTarget(Game::Pawn *pawn);
    void InitializeSkillButton(const Engine::Sprite *icon, float durability, bool isCoolingDown);
    void InitializeDefaultSkillButton(const Engine::Sprite *icon, float durability, bool isCoolingDown);

    Joystick *_joystick = nullptr;
    SkillButtonController *_skillButtonController = nullptr;
    SkillButtonController *_defaultSkillButtonController = nullptr;
    Game::Pawn *_target = nullptr;
    Engine::Canvas *_canvas = nullptr;

    // the pawn's skill manager keeps pointers to these for the target's life
    SkillDelegates _defaultSkillDelegates;
    SkillDelegates _currentSkillDelegates;

    Engine::ControlsRouter _ownRouter;
    Engine::ControlsRouter *_router = nullptr; // the game's; null: _ownRouter
};

} // namespace Quorv::Zindar::UI
