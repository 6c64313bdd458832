#pragma once

#include "engine/input/MatchControls.h"

#include <glm/vec2.hpp>

namespace Quorv::Zindar::Game {
class Pawn;
}
namespace Quorv::Zindar::Managers {
class GameManager;
}

namespace Zindar::App {

// Hands the keyboard and pad controls to the user's pawn while a match is
// played, as the touch controls do with their buttons: the stick steers,
// the default skill fires on a press, the pickup skill fires on a tap (let
// go within the hold threshold) and on every frame of a hold from the
// threshold on, the drop key drops it, and the drift key drifts while held.
// Each frame it asks the match for the user's live pawn, so a pawn that died
// or went back to its pool (and may now be a bot's) is never driven.
class UserDriver {
public:
    static constexpr float kHoldThreshold = 0.3f; // seconds, as the touch button's

    // What one frame of controls asks of the pawn.
    struct Actions {
        glm::vec2 input{0.0f};
        bool useDefaultSkill = false;
        bool useCurrentSkill = false;
        bool drop = false;
        bool startDrift = false;
        bool endDrift = false;
    };

    // Once per frame, before the world steps.
    void Drive(Quorv::Zindar::Managers::GameManager &manager, const Engine::MatchControls &controls,
               float frameSeconds);
    // The gestures of a frame, given the time since the last; the state of a
    // held key carries to the next frame. Drive applies them.
    Actions Decide(const Engine::MatchControls &controls, float frameSeconds);

    Quorv::Zindar::Game::Pawn *Target() const { return _target; }

private:
    void Release();

    Quorv::Zindar::Game::Pawn *_target = nullptr;
    bool _pickupHeld = false;
    float _pickupHeldFor = 0.0f;
    bool _drifting = false;
};

} // namespace Zindar::App
