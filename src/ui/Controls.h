#pragma once

#include "engine/input/MatchControls.h"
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
class Controls : public Pooling::PoolObject {
public:
    static constexpr float kKeyHoldThreshold = 0.3f; // seconds, as the touch button's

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

    // Bound to the buttons' events where the interface is laid out.
    void OnDefaultSkillButtonTapped();
    void OnSkillButtonTapped();
    void OnSkillButtonSwiped();
    void OnDriftButtonDown();
    void OnDriftButtonUp();

    // The keyboard and pad, once per frame while the controls are shown,
    // through the same operations as the buttons: a press fires the ram, a
    // tap or a hold (every frame from the threshold on) uses the pickup
    // skill, the drop key drops it, the drift key drifts while held. A
    // finger on the joystick steers instead of the keys while it is held.
    void ApplyKeys(const Engine::MatchControls &keys, float frameSeconds);

    // The joystick's step: its input and whether a finger holds it.
    void SteerInternal(glm::vec2 input, bool touched);

    Joystick *GetJoystick() const { return _joystick; }
    SkillButtonController *GetSkillButtonController() const { return _skillButtonController; }
    SkillButtonController *GetDefaultSkillButtonController() const { return _defaultSkillButtonController; }

    void Awake() override;
    void Update() override;

private:
    static bool IsUsersLivePawn(const Game::Pawn *pawn);
    Game::Pawn *LiveTarget(); // drops a target that is no longer valid
    void Detach(Game::Pawn *pawn);
    void ClearTarget(Game::Pawn *pawn);
    void InitializeSkillButton(const Engine::Sprite *icon, float durability, bool isCoolingDown);
    void InitializeDefaultSkillButton(const Engine::Sprite *icon, float durability, bool isCoolingDown);
    void UpdateDrift();
    void ReleaseKeys();

    Joystick *_joystick = nullptr;
    SkillButtonController *_skillButtonController = nullptr;
    SkillButtonController *_defaultSkillButtonController = nullptr;
    Game::Pawn *_target = nullptr;
    Engine::Canvas *_canvas = nullptr;

    // the pawn's skill manager keeps pointers to these for the target's life
    SkillDelegates _defaultSkillDelegates;
    SkillDelegates _currentSkillDelegates;

    bool _touchDrifting = false;
    bool _keyDrifting = false;
    bool _keysSteered = false; // the keys set the input since the joystick last did
    Game::Pawn *_keysTarget = nullptr;
    bool _pickupKeyHeld = false;
    float _pickupKeyHeldFor = 0.0f; // seconds
};

} // namespace Quorv::Zindar::UI
