#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Quorv::Zindar::Game {

class MovementIndicator;
class Pawn;
class PlayArea;

// The one object of an arena scene the match flow talks to. Pooled arena
// objects learn through its two events that the match ended or that the
// arena is being left.
class LevelController : public Engine::Behaviour {
public:
    PlayArea *GetPlayArea() const { return _playArea; }
    void SetPlayArea(PlayArea *playArea) { _playArea = playArea; }
    // Authored: the template of the arrow under the user's pawn.
    void SetMovementIndicator(MovementIndicator *indicatorTemplate) { _movementIndicator = indicatorTemplate; }

    // Tops up the pools, spawns the pool markers among the active scene's
    // roots, then hides them.
    void Load();
    void InitializePlayerControls(Pawn *pawn);
    void ExecuteOnPostGame();
    void ExecuteOnUnload();

    Engine::Event<> onPostGameEvent;
    Engine::Event<> onUnloadEvent;

private:
    PlayArea *_playArea = nullptr;
    MovementIndicator *_movementIndicator = nullptr;
};

} // namespace Quorv::Zindar::Game
