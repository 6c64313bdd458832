#pragma once

#include "kit/Singleton.h"

#include <memory>

namespace Engine {
class Canvas;
class GameObject;
class RawImage;
class RenderTexture;
} // namespace Engine
namespace Quorv::Zindar::Game {
class CameraController;
}

namespace Quorv::Zindar::Managers {

// Applies the user's two graphics preferences: the engine's quality level
// (0 … 3) and the post-processing switch. The two lowest levels draw the
// arena into a target of half the screen's size, shown scaled up by a
// full-screen picture on a canvas of its own below every other. Survives
// scene changes; it also sets the frame pacing (60 frames per second,
// vertical sync off) before its first frame.
class GraphicsManager : public GamedevKit::Core::Singleton<GraphicsManager> {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr int HalfResolutionLevels = 2; // levels below this draw at half size

    struct Authored {
        Engine::GameObject *postProcessingObject = nullptr; // active: post-processing on
        Engine::Canvas *mainCanvas = nullptr;               // shows the half-size picture; on at levels 0 and 1
        Engine::RawImage *mainRawImage = nullptr;           // the full-screen picture on it
    };
    void SetAuthored(const Authored &authored) { _authored = authored; }
    // The arena camera's; none in headless runs, where only the engine's level changes.
    void SetCameraController(Game::CameraController *camera) { _camera = camera; }

    GraphicsManager();
    ~GraphicsManager() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A level outside 0 … 3 is ignored (nothing changes, no refit).
    void SetQualityLevel(int quality);
    void SetPostProcessEnabled(bool enabled);
    // The stored switch, then the stored level (DataManager's preferences).
    void LoadPreferences();

    bool PostProcessEnabled() const;
    // The half-size target; none until a low level first asked for it.
    Engine::RenderTexture *ScaledTexture() const { return _scaledTexture.get(); }
    // Background refits done one frame after an accepted level.
    int RefitCount() const { return _refitCount; }

private:
    void RefitBackground();

    Authored _authored;
    std::unique_ptr<Engine::RenderTexture> _scaledTexture;
    Game::CameraController *_camera = nullptr;
    int _refitCount = 0;
};

} // namespace Quorv::Zindar::Managers
