/*
 * Pairs the arena camera, which Awake takes from the object itself, with authored pointers to the
 * interface camera and the background's rectangles.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
class RectTransform;
class RenderTexture;
} // namespace Engine

namespace Quorv::Zindar::Game {

// Wraps the arena camera and the interface camera drawn over it.
class CameraController : public Engine::Behaviour {
public:
    struct Authored {
        Engine::Camera *uiCamera = nullptr;
        Engine::RectTransform *backgroundCanvasRect = nullptr;
        Engine::RectTransform *background = nullptr;
    };
    void SetAuthored(const Authored &authored) { _authored = authored; }

    void Awake() override;

    Engine::Camera *Camera() const { return _camera; }
    void SyncFov();
    void SetBackground(bool enabled);
    void SetRenderTexture(Engine::RenderTexture *renderTexture);
    // Uses the arena camera's aspect at the time of the call, so repeat it after the output
    // changes.
    void FitBackground();

private:
    Authored _authored;
    // Null until Awake has run.
    Engine::Camera *_camera = nullptr;
};

} // namespace Quorv::Zindar::Game
