#pragma once

#include "app/DebugOverlay.h"
#include "app/PlaySettings.h"
#include "app/WindowRequest.h"
#include "content/MatchSettings.h"
#include "engine/core/World.h"
#include "engine/input/MatchControls.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/render/Window.h"
#include "engine/ui/UiMesh.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

namespace Engine {
class AudioDevice;
class Camera;
class GLRenderer;
class UiSystem;
} // namespace Engine
namespace Quorv::Zindar::Game {
class FollowCamera;
class Pawn;
} // namespace Quorv::Zindar::Game
namespace Quorv::Zindar::Players {
class Autopilot;
}
namespace Quorv::Zindar::UI {
class FirstMatchHints;
class FpsCounter;
} // namespace Quorv::Zindar::UI
namespace Zindar::Content {
class GameBootstrap;
namespace Art {
class ArtBook;
}
namespace Ui {
class FpsCounterLayout;
class HintLayout;
} // namespace Ui
} // namespace Zindar::Content

namespace Zindar::App {

// The game in a window: the match drawn by the GL renderer, driven from the
// keyboard, pad and touch, heard through OpenAL. It opens the devices,
// builds the game and steps and draws its frames; the runners beside it
// (PlayRunner, ScreenshotRunner, BenchmarkRunner) run it one of three ways.
class WindowHost {
public:
    static constexpr float kFrameTime = Engine::World::kHeadlessFrameTime; // of a stepped, undrawn frame
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kStartFrames = 600; // frames the count-in may take before play is given up on
    // Wall-clock milliseconds since start: frame timing only, never game logic.
    static double MsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    WindowHost(const Content::MatchSettings &settings, const WindowRequest &request);
    ~WindowHost();
    WindowHost(const WindowHost &) = delete;
    WindowHost &operator=(const WindowHost &) = delete;

    // Opens the window, the renderer, input and sound and builds the game
    // into its main menu; false, with the reason on `err`, when there is no
    // display or no GL 3.3.
    bool Open(std::ostream &err);

    // ---- for the runners, tests and tools
    const WindowRequest &Request() const { return _request; }
    Engine::Window &GetWindow() { return _window; }
    Engine::SdlInputBackend &InputBackend() { return _input; }
    bool HasGame() const { return _game != nullptr; }
    // Enters a match and steps through its count-in; false when it did not start.
    bool StartMatch();
    // Draws the arena once undisplayed, so a first blast mid-match never stalls a frame.
    void WarmShaders();
    // One frame of the world: the interface's input, the controls, the tick.
    void StepWorld(float frameSeconds);
    // This frame's keyboard and pad, read into the game's controls router
    // once per frame (the window's keys and the pawn's see the same reading).
    const Engine::MatchControls &ReadControls();
    // The frame times the debug overlay shows.
    DebugOverlay::FrameTimes &Times() { return _times; }
    Engine::World &World() { return _world; }
    Engine::GLRenderer &Renderer() { return *_renderer; }
    Content::GameBootstrap &Game() { return *_game; }
    Engine::Camera &MainCamera() { return *_camera; }
    Quorv::Zindar::Game::FollowCamera &Follow() const { return *_follow; }
    Quorv::Zindar::Game::Pawn *UserPawn() const;
    // Where a world point lands in the window, pixels from the top-left;
    // false when it is behind the camera.
    bool ScreenPoint(glm::vec3 world, glm::vec2 &pixel) const;
    // Enters a match and steps until `seconds` of play have passed (headless
    // frames), placing the camera every frame as drawing would; false when
    // the match did not start or ended first.
    bool StepToPlaySeconds(float seconds);
    // Steps headless frames, placing the camera, until `done` answers true
    // (checked before each frame) or `frames` have passed; false then.
    bool StepUntil(const std::function<bool()> &done, int frames);
    void StepFrames(int frames);
    // Draws the current state into the back buffer.
    void Draw(float frameSeconds);
    DebugOverlay &Overlay() { return _overlay; }
    // The frame-rate counter, switched on and off with F2; off at first.
    Quorv::Zindar::UI::FpsCounter &FrameRateCounter() const { return *_fpsCounter; }
    // The first match's hints; idle unless this is the player's first.
    Quorv::Zindar::UI::FirstMatchHints &Hints() const { return *_hints; }
    const PlaySettings &Settings() const { return _playSettings; }
    Engine::UiSystem &Interface() { return *_ui; }
    bool Paused() const;
    // Milliseconds from the session's creation to its first frame on screen.
    double FirstFrameMs() const { return _firstFrameMs; }

private:
    void BuildGame();
    void UpdateScreen();       // the interface's window size and safe area
    void ApplyQualityOption(); // a shot's or a benchmark's level, in place of the saved one

    Content::MatchSettings _settings; // what the game is built from; the game holds its own
    WindowRequest _request;
    Engine::Window _window;
    std::unique_ptr<Engine::GLRenderer> _renderer;
    Engine::SdlInputBackend _input;
    std::unique_ptr<Engine::AudioDevice> _audio;
    std::unique_ptr<Content::Art::ArtBook> _art;
    std::unique_ptr<Content::Ui::FpsCounterLayout> _fpsLayout; // its sprites outlive the counter's objects
    std::unique_ptr<Content::Ui::HintLayout> _hintLayout;      // and these the hints'
    PlaySettings _playSettings;
    Engine::World _world;
    std::unique_ptr<Content::GameBootstrap> _game;
    std::unique_ptr<Engine::UiSystem> _ui; // its fonts' textures go before the renderer
    Engine::UiMesh _uiMesh;
    Engine::Camera *_camera = nullptr;
    Quorv::Zindar::Game::FollowCamera *_follow = nullptr;
    Quorv::Zindar::Players::Autopilot *_autopilot = nullptr;
    DebugOverlay _overlay;
    Quorv::Zindar::UI::FpsCounter *_fpsCounter = nullptr;
    Quorv::Zindar::UI::FirstMatchHints *_hints = nullptr;
    DebugOverlay::FrameTimes _times;
    std::chrono::steady_clock::time_point _created = std::chrono::steady_clock::now();
    double _firstFrameMs = 0.0;
    std::uint64_t _controlsReadAt = ~std::uint64_t{0}; // the world frame the keys were last read in
};

} // namespace Zindar::App
