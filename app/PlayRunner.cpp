/*
 * Runs the windowed game frame by frame until the window is asked to quit. Each pass of Run reads
 * input, handles the window's own keys, steps the world, draws, and then reacts to the state the
 * step left behind: standings to print, shaders to warm, frame pacing to apply. Pausing and
 * retrying go through the same button handlers as a click. _standingsShown ties the parts
 * together: ShowStandings sets it, HandleWindowKeys clears it once the match state moves on, and
 * UpdateTitle leaves the title alone in between.
 */
#include "app/PlayRunner.h"

#include "app/DisplayWidth.h"
#include "app/WindowHost.h"
#include "combat/Car.h"
#include "content/GameBootstrap.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/Key.h"
#include "engine/input/MatchControls.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Window.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/FpsCounter.h"
#include "ui/HudController.h"
#include "ui/Pause.h"
#include "ui/PostGame.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

namespace Zindar::App {

using namespace Quorv::Zindar;
using State = Managers::GameManager::State;
using Clock = std::chrono::steady_clock;

namespace {} // namespace

// Runs after the input update and before the world step, so a key acts on the same frame's
// simulation.
void PlayRunner::HandleWindowKeys(const Engine::InputState &state) {
    Engine::Window &window = _host.GetWindow();
    Content::GameBootstrap &game = _host.Game();
    Engine::World &world = _host.World();
    if (state.KeyPressed(Engine::Key::F11)) window.ToggleFullscreen();
    if (state.KeyPressed(Engine::Key::F3)) _host.Overlay().Toggle();
    if (state.KeyPressed(Engine::Key::F2)) {
        Engine::GameObject *counter = _host.FrameRateCounter().GetGameObject();
        counter->SetActive(!counter->ActiveSelf());
    }
    Managers::GameManager &manager = *game.Manager();
    // a match left for another window waits for the player, as on a phone
    if (_host.Request().pauseWhenAway && state.FocusLost() && manager.CurrentState() == State::Game &&
        !manager.Paused())
        if (UI::HUDController *hud = game.Interface()->HUD()) hud->OnPauseButtonClicked();
    const Engine::MatchControls &controls = _host.ReadControls();
    // Escape is the interface's back key (the HUD pauses and resumes on it);
    // P and the pad's Start do the same
    if (controls.pause.pressed && !state.KeyPressed(Engine::Key::Escape))
        if (UI::HUDController *hud = game.Interface()->HUD()) {
            // One key works both ways. Outside a running match, in the menu or at the standings,
            // it does nothing.
            if (manager.Paused()) {
                if (Windows::Pause *open = world.FindObjectOfType<Windows::Pause>()) open->OnResumeButtonClicked();
            } else if (manager.CurrentState() == State::Game) {
                hud->OnPauseButtonClicked();
            }
        }
    // Compares the game with what the title says, so a pause made by a click in the interface
    // updates the title as well.
    if (manager.Paused() != _titlePaused) UpdateTitle();
    // R or Enter is the standings window's retry, so the coins are credited as by a click
    if (manager.CurrentState() == State::PostGame &&
        (state.KeyPressed(Engine::Key::R) || state.KeyPressed(Engine::Key::Enter)))
        if (Windows::PostGame *standings = world.FindObjectOfType<Windows::PostGame>())
            standings->OnRetryButtonClicked();
    // Tested each frame rather than on the retry key, because the standings can also be left by
    // their own buttons. Without the reset the next match's results would not be printed.
    if (manager.CurrentState() != State::PostGame && _standingsShown) {
        _standingsShown = false;
        UpdateTitle();
    }
}

// While the standings are up and the game is not paused, the title stays as ShowStandings wrote
// it.
void PlayRunner::UpdateTitle() {
    Engine::Window &window = _host.GetWindow();
    _titlePaused = _host.Paused();
    if (_titlePaused)
        window.SetTitle("Zindar (paused: Escape or P resumes)");
    else if (!_standingsShown)
        window.SetTitle("Zindar");
}

void PlayRunner::ShowStandings(std::ostream &out) {
    Engine::Window &window = _host.GetWindow();
    Content::GameBootstrap &game = _host.Game();
    // Set first, since Run calls this on any PostGame frame where the flag is still false; this
    // makes it once per match.
    _standingsShown = true;
    const auto &standings = game.Manager()->SortedPlayers();
    std::string title = "Zindar - final standings:";
    out << "Final standings\n";
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const Players::Player &p = *standings[i];
        std::string name;
        DisplayWidth::AppendClean(p.Nickname(), name);
        const std::string car = p.GetCar() ? p.GetCar()->Data().Name() : std::string("-");
        // The mark shows the player with index 0. In second place that reads ">  2. Ann (Jeep) 3
        // kills, 40 coins".
        out << fmt::format("{}{:>3}. {} ({}) {} kills, {} coins\n", p.Index() == 0 ? '>' : ' ', i + 1, name, car,
                           p.KillCount(), p.CoinsEarned());
        // The window title has little room, so it takes the first five places; the printed list
        // has them all.
        if (i < 5) title += fmt::format(" {}. {} {}", i + 1, name, p.KillCount());
    }
    title += " | R: retry";
    window.SetTitle(title);
    out.flush();
}

// Answers 1 when there is no game or the requested match does not start, and 0 after a normal
// quit.
int PlayRunner::Run(std::ostream &out, std::ostream &err, const std::function<void(int)> &beforeFrame) {
    if (!_host.HasGame()) return 1;
    Content::GameBootstrap &game = _host.Game();
    Engine::Window &window = _host.GetWindow();
    DebugOverlay::FrameTimes &times = _host.Times();
    // a person starts in the main menu; watching starts in the arena
    if ((game.Settings().autopilot || _host.Request().startInMatch) && !_host.StartMatch()) {
        err << "zindar: the match did not start\n";
        return 1;
    }
    // Already true when the loop begins inside a match; otherwise the shaders are warmed once,
    // after the first frame that ends in the Game state.
    bool shadersWarm = game.Manager()->CurrentState() == State::Game;
    UpdateTitle();
    Clock::time_point last = Clock::now();
    for (int frame = 0;; ++frame) {
        // Comes before the input update, so events pushed by the callback are seen in this same
        // frame.
        if (beforeFrame) beforeFrame(frame);
        const Clock::time_point frameStart = Clock::now();
        // Measured from start to start, so the waits at the end of the previous frame count as
        // time the world has to catch up on.
        const float frameSeconds = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        Engine::Input::UpdateInternal(_host.InputBackend());
        const Engine::InputState &state = Engine::Input::State();
        if (state.QuitRequested()) break;
        HandleWindowKeys(state);
        _host.StepWorld(frameSeconds);
        const double simulationMs = WindowHost::MsSince(frameStart);
        const Clock::time_point drawStart = Clock::now();
        _host.Draw(frameSeconds);
        window.SwapBuffers();
        // Includes SwapBuffers, so time spent blocked on the display shows up as drawing.
        const double drawingMs = WindowHost::MsSince(drawStart);
        // a smoothed readout: single frames jump too much to read
        times.frameMs += (static_cast<float>(frameSeconds * 1000.0f) - times.frameMs) * 0.1f;
        // Each readout moves a tenth of the way to the new value: at 10 ms, a single 20 ms frame
        // lifts it to 11.
        times.simulationMs += (static_cast<float>(simulationMs) - times.simulationMs) * 0.1f;
        times.drawingMs += (static_cast<float>(drawingMs) - times.drawingMs) * 0.1f;
        if (game.Manager()->CurrentState() == State::PostGame && !_standingsShown) ShowStandings(out);
        if (!shadersWarm && game.Manager()->CurrentState() == State::Game) {
            _host.WarmShaders();
            shadersWarm = true;
        }
        // the graphics settings pace the frames: vertical sync off, a sleep up to the target rate
        ApplySwapInterval();
        // Reads _swapInterval, so ApplySwapInterval has to come first. With vertical sync on it
        // passes 0, and the target rate is left out.
        _limiter.Wait(_swapInterval > 0 ? 0 : Engine::QualitySettings::TargetFrameRate());
        // minimised or unfocused without vsync or a target: no need to spin a core
        if (!state.HasFocus() && _swapInterval == 0 && Engine::QualitySettings::TargetFrameRate() <= 0 &&
            frameSeconds < 0.01f)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
}

// Any positive count becomes 1. The stored interval starts at -1, which matches neither result, so
// the first call always sets the window; later calls touch it only on a change.
void PlayRunner::ApplySwapInterval() {
    Engine::Window &window = _host.GetWindow();
    const int interval = Engine::QualitySettings::VSyncCount() > 0 ? 1 : 0;
    if (interval == _swapInterval) return;
    _swapInterval = interval;
    window.SetVsync(interval > 0);
}

} // namespace Zindar::App
