#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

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
    // Authored: the top-down camera that draws the minimap into its target texture.
    Engine::Camera *MinimapRenderCamera() const { return _minimapRenderCamera; }
    void SetMinimapRenderCamera(Engine::Camera *camera) { _minimapRenderCamera = camera; }
    Engine::RenderTexture *MinimapTexture() const; // the camera's target; null without either

    // Tops up the pools, spawns the pool markers among the active scene's
    // roots, then hides them.
    void Load();
    void InitializePlayerControls(Pawn *pawn);
    void ExecuteOnPostGame();
    void ExecuteOnUnload();

    Engine::Event<> onPostGameEvent;
    Engine::Event<> onUnloadEvent;

private:
    Engine::Camera *_minimapRenderCamera = nullptr;
    PlayArea *_playArea = nullptr;
    MovementIndicator *_movementIndicator = nullptr;
};

} // namespace Quorv::Zindar::Game
