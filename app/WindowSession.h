#pragma once

#include "app/DebugOverlay.h"
#include "app/FrameLimiter.h"
#include "app/PlaySettings.h"
#include "app/ScreenState.h"
#include "content/DifficultyTuning.h"
#include "engine/core/World.h"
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
#include <optional>
#include <string>
#include <vector>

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
// keyboard and pad, heard through OpenAL. Three ways to run it:
//   Play        a person plays, frames at the display's pace
//   Screenshot  a seeded autopilot match stepped with the headless frame
//               time, the frame at a moment of play written as PNG
//   Bench       a seeded autopilot match drawn frame after frame as fast as
//               it goes, with the frame times reported
class WindowSession {
public:
    struct Options {
        std::uint64_t seed = 0;
        int players = 0;       // 0: the tuning's
        float duration = 0.0f; // seconds; 0: the tuning's
        std::string nickname = "Player";
        bool nicknameGiven = false; // renames a saved player
        bool autopilot = false; // the user's pawn drives itself, for watching
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        bool sound = true;
        // a played match pauses when the window loses the focus or is minimised
        bool pauseWhenAway = true;
        std::string arena = "arena.json";
        // pixels the interface keeps clear at each edge, as a phone's notch
        // and rounded corners would: left, top, right, bottom
        glm::ivec4 safeInsets{0};
        // no nickname saved: the game opens on the nickname window
        bool firstStart = false;
        // straight into a match, skipping the main menu (tests, watching)
        bool startInMatch = false;
        // the player's files and cloud saves; empty: a private folder, removed after
        std::string dataFolder;
        std::string cloudFolder;
        // the graphics quality of a shot or a benchmark, 0 … 3; -1: the level saved in the settings
        int quality = -1;
        // The bots' level asked for (and stored as the player's choice); none:
        // the stored choice, easy for a new player, normal in a game of its own.
        std::optional<Content::DifficultyTuning::Level> difficulty;
        Content::DifficultyTuning::UserModel userModel =
            Content::DifficultyTuning::UserModel::Bot; // with the autopilot
    };

    struct BenchResult {
        int frames = 0;
        int players = 0;
        double medianMs = 0.0;
        double p95Ms = 0.0;
        double framesPerSecond = 0.0;
        double simulationCpuMs = 0.0; // per frame, all threads of the process
        double drawingCpuMs = 0.0;
        double simulationWallMs = 0.0;
        double drawingWallMs = 0.0;
        std::int64_t totalAllocations = -1; // operator new calls over the measured frames; -1: not counted
        int drawCalls = 0;                     // of the last frame
        double firstFrameMs = 0.0;             // from launch to the first frame on screen
        int qualityLevel = 0;                  // the engine's, while measured
        int cores = 0;                         // the process may run on
    };

    // The count of operator new calls of the process; the executable sets
    // it (a library must not replace the global allocator).
    using AllocationCounter = std::uint64_t (*)();
    static void SetAllocationCounter(AllocationCounter counter) { _countAllocations = counter; }

    explicit WindowSession(const Options &options);
    ~WindowSession();
    WindowSession(const WindowSession &) = delete;
    WindowSession &operator=(const WindowSession &) = delete;

    // Opens the window, the renderer, input and sound and builds the game
    // into its main menu; false, with the reason on `err`, when there is no
    // display or no GL 3.3.
    bool Open(std::ostream &err);

    // Answers the process exit code. `beforeFrame`, when set, is called at
    // the start of every frame with its number (tests push window events).
    int Play(std::ostream &out, std::ostream &err, const std::function<void(int)> &beforeFrame = {});
    // Steps into `state` and draws the frame into `path`: at `atSeconds` of
    // play when given, else at the first moment that shows the state.
    int Screenshot(const std::string &path, ScreenState state, std::optional<float> atSeconds, std::ostream &out,
                   std::ostream &err);
    int Bench(int frames, BenchResult &result, std::ostream &err);
    static void WriteBench(const BenchResult &result, const Options &options, std::ostream &out);
    // The cores this process may run on: its affinity, at least 1.
    static int UsableCores();

    // ---- for tests and tools
    Engine::World &World() { return _world; }
    Engine::GLRenderer &Renderer() { return *_renderer; }
    Content::GameBootstrap &Game() { return *_game; }
    Engine::Camera &MainCamera() { return *_camera; }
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
    bool StandingsShown() const { return _standingsShown; }
    // Milliseconds from the session's creation to its first frame on screen.
    double FirstFrameMs() const { return _firstFrameMs; }

private:
    void BuildGame();
    bool StartMatch();
    void WarmShaders();
    void StepWorld(float frameSeconds);
    void HandleWindowKeys(const Engine::InputState &state);
    void UpdateScreen(); // the interface's window size and safe area
    void ShowStandings(std::ostream &out);
    void UpdateTitle();
    void ApplyQualityOption(); // a shot's or a benchmark's level, in place of the saved one
    void ApplySwapInterval();  // the quality settings' vertical sync

    static inline AllocationCounter _countAllocations = nullptr;

    Options _options;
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
    bool _titlePaused = false; // what the title says
    bool _standingsShown = false;
    std::chrono::steady_clock::time_point _created = std::chrono::steady_clock::now();
    double _firstFrameMs = 0.0;
    std::vector<double> _frameMs; // bench samples, reserved before the measured frames
    FrameLimiter _limiter;
    int _swapInterval = -1; // what the window was last set to
};

} // namespace Zindar::App
