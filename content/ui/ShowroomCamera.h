#pragma once

#include "engine/core/Behaviour.h"

namespace Quorv::Zindar::Game {
class FollowCamera;
}

namespace Zindar::Content::Ui {

// The main menu's camera spot. While it is on, the main camera (the one
// that follows the user's pawn in a match) stops following and stands here,
// looking the way this object looks; the match gives it a target again.
// Without a follow camera (headless) it does nothing.
class ShowroomCamera : public Engine::Behaviour {
public:
    void OnEnable() override;
    void LateUpdate() override; // after everything that could move the camera this frame

private:
    void Place() const;

    Quorv::Zindar::Game::FollowCamera *_follow = nullptr;
};

} // namespace Zindar::Content::Ui
