/*
 * Drives whole window sessions through SDL and checks what a player would notice: the drawn
 * pixels, pausing, the function keys, how a session ends, and the refusal to open without a
 * display. A test adjusts the settings from ShotOptions, builds a WindowHost on them and calls
 * Open, which has to succeed before anything is stepped, drawn or played. The played tests give
 * PlayRunner a callback that acts as a script: it pushes events into SDL's queue on one frame,
 * notes their effect in local flags on a later one, and ends the run with a quit event. Those
 * flags are checked after Run returns. The environment variables and the CPU mask belong to the
 * whole process, so the tests that change them also put them back.
 */
#include "app/BenchmarkRunner.h"
#include "app/HeadlessRunner.h"
#include "app/PlayRunner.h"
#include "app/ScreenshotRunner.h"
#include "app/WindowHost.h"
#include "app/WindowSetup.h"
#include "combat/Pawn.h"
#include "content/GameBootstrap.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/InputField.h"
#include "match/GameManager.h"
#include "support/EndWitness.h"
#include "support/ScratchFolder.h"
#include "support/SdlEvents.h"
#include "ui/CarSelection.h"
#include "ui/FpsCounter.h"
#include "ui/InputNickname.h"
#include "ui/Pause.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sched.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using Zindar::App::WindowHost;

namespace {

// The pixel checks derive their limits from this size: a quarter of 640 x 360 is 57600 pixels, and
// the middle third runs from about 213 to 427 across and from 120 to 240 down.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Common base for the sessions here. The autopilot is on, so a test that needs a person at the
// keys has to turn it off, and pauseWhenAway keeps its default, so a test that must not pause on
// lost focus has to clear it.
Zindar::Testing::WindowSetup ShotOptions(std::uint64_t seed) {
    Zindar::Testing::WindowSetup options;
    options.match.seed = seed;
    options.match.autopilot = true;
    options.window.width = kWidth;
    options.window.height = kHeight;
    options.window.vsync = false;
    options.window.sound = false;
    return options;
}

struct Shot {
    std::vector<std::uint8_t> rgba; // rows bottom first
    int width = 0;
    int height = 0;
    // A car that is never located leaves this at -1, which fails the middle-third check instead of
    // passing by chance.
    glm::vec2 user{-1.0f};  // the user's car on screen, pixels from the top-left
    int pixelsOfTheCar = 0; // pixels that change when the user's car is not drawn

    int Index(int x, int yFromTop) const { return ((height - 1 - yFromTop) * width + x) * 4; }
};

// Plays the seed's autopilot match to `seconds` of play and reads the frame;
// then draws it again without the user's car to find where the car is.
// False, with the reason in `why`, when no window could be opened.
bool TakeShot(std::uint64_t seed, float seconds, Shot &shot, std::string &why) {
    Engine::Log::SetQuiet(true);
    WindowHost session(ShotOptions(seed).match, ShotOptions(seed).window);
    std::ostringstream err;
    // Failing to open is the one case that returns false. Later problems are recorded as test
    // failures and still return true, so the caller never takes a broken match for a missing
    // window.
    if (!session.Open(err)) {
        why = err.str();
        return false;
    }
    why.clear();
    EXPECT_TRUE(session.StepToPlaySeconds(seconds)) << "the match reached " << seconds << " s";
    session.Draw(0.0f);
    EXPECT_TRUE(session.Renderer().ReadPixels(shot.rgba, shot.width, shot.height));
    Quorv::Zindar::Game::Pawn *pawn = session.UserPawn();
    if (!pawn) {
        ADD_FAILURE() << "the user's car is alive at " << seconds << " s";
        return true;
    }
    EXPECT_TRUE(session.ScreenPoint(pawn->GetTransform()->Position(), shot.user));
    std::vector<Engine::MeshRenderer *> parts;
    pawn->GetGameObject()->GetComponentsInChildren<Engine::MeshRenderer>(parts);
    // The parts are only switched off, and the match is not stepped between the two draws, so the
    // pixels that differ are those the car covers or otherwise affects.
    for (Engine::MeshRenderer *part : parts) part->SetEnabled(false);
    session.Draw(0.0f);
    std::vector<std::uint8_t> without;
    int w = 0, h = 0;
    session.Renderer().ReadPixels(without, w, h);
    // Walks both pictures four bytes at a time and compares red, green and blue but not alpha, so
    // a pixel counts once however many of its channels changed. If the second read yields nothing
    // the loop does not run, the count stays 0 and the caller's minimum of 400 fails.
    for (std::size_t i = 0; i + 3 < without.size() && i + 3 < shot.rgba.size(); i += 4)
        if (without[i] != shot.rgba[i] || without[i + 1] != shot.rgba[i + 1] || without[i + 2] != shot.rgba[i + 2])
            ++shot.pixelsOfTheCar;
    return true;
}

TEST(WindowHost, ScreenshotsShowTheArenaWithTheUsersCarInTheMiddleAndRepeatExactly) {
    // True until one shot has succeeded. Only then is it known that windows can open here, so a
    // later refusal is retried and finally failed, while a refusal on the very first try skips the
    // test.
    bool first = true;
    for (float seconds : {1.0f, 20.0f}) {
        Shot shot;
        std::string why;
        if (!TakeShot(11, seconds, shot, why)) {
            if (first) GTEST_SKIP() << "no window here (no display and no offscreen driver): " << why;
            // a display server under load may refuse a connection for a moment
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // The refused try returned before it wrote to the shot, so the same one can be filled
            // now with its car count still at 0.
            if (!TakeShot(11, seconds, shot, why)) FAIL() << "the window opened once but not again: " << why;
        }
        first = false;
        ASSERT_EQ(shot.width, kWidth);
        ASSERT_EQ(shot.height, kHeight);
        // not one flat colour: count pixels that differ from the top-left one
        int differing = 0;
        // Adds up the differences of the three colour channels and ignores small ones: 8 + 8 + 8 =
        // 24 is not counted, 9 + 8 + 8 = 25 is. The bytes widen to int before the subtraction, so
        // a negative difference reaches abs intact.
        for (int i = 0; i + 3 < static_cast<int>(shot.rgba.size()); i += 4)
            if (std::abs(shot.rgba[i] - shot.rgba[0]) + std::abs(shot.rgba[i + 1] - shot.rgba[1]) +
                    std::abs(shot.rgba[i + 2] - shot.rgba[2]) >
                24)
                ++differing;
        EXPECT_GT(differing, kWidth * kHeight / 4) << "at " << seconds << " s the frame shows a scene";
        EXPECT_GT(shot.user.x, kWidth / 3.0f) << seconds << " s";
        EXPECT_LT(shot.user.x, kWidth * 2.0f / 3.0f) << seconds << " s";
        EXPECT_GT(shot.user.y, kHeight / 3.0f) << seconds << " s";
        EXPECT_LT(shot.user.y, kHeight * 2.0f / 3.0f) << seconds << " s";
        EXPECT_GT(shot.pixelsOfTheCar, 400) << "the user's car is drawn, at " << seconds << " s";

        // Needs its own Shot, because TakeShot adds to pixelsOfTheCar without resetting it. The
        // second call also opens a new session, so equal bytes mean that the whole run from seed
        // to picture repeats, not just the drawing.
        Shot again;
        ASSERT_TRUE(TakeShot(11, seconds, again, why)) << why;
        EXPECT_TRUE(shot.rgba == again.rgba) << "two shots of one seed and moment are the same, at " << seconds << " s";
    }
}

using Zindar::Testing::PushKey;

// Each key is pushed on one frame and its effect read two frames later, which leaves the session a
// full frame to take the event from the queue and act on it.
TEST(WindowHost, APlayedMatchPausesOnEscapeShowsTheOverlayOnF3AndEndsWhenTheWindowCloses) {
    Engine::Log::SetQuiet(true);
    Zindar::Testing::WindowSetup options = ShotOptions(3);
    options.match.autopilot = false; // the keys drive
    options.window.startInMatch = true;
    // Short, so that the standings come up soon after the match is resumed.
    options.match.duration = 0.5f;
    options.window.pauseWhenAway = false; // test windows on one display take each other's focus
    WindowHost session(options.match, options.window);
    std::ostringstream out, err;
    if (!session.Open(err)) GTEST_SKIP() << "no window here (no display and no offscreen driver)";
    EXPECT_GT(session.FirstFrameMs(), 0.0);
    bool pausedSeen = false, resumedSeen = false, overlaySeen = false;
    Zindar::App::PlayRunner play(session);
    const int code = play.Run(out, err, [&](int frame) {
        switch (frame) {
        case 1:
            PushKey(SDL_SCANCODE_F3, true);
            PushKey(SDL_SCANCODE_F3, false);
            break;
        case 3:
            overlaySeen = session.Overlay().Visible() && session.Overlay().LinesDrawn() > 0;
            break;
        case 4:
            PushKey(SDL_SCANCODE_ESCAPE, true);
            PushKey(SDL_SCANCODE_ESCAPE, false);
            break;
        case 6:
            // Checks the world's time scale as well as the flag, since a session that only called
            // itself paused would keep moving the cars.
            pausedSeen = session.Paused() && session.World().TimeScale() == 0.0f;
            break;
        case 7:
            PushKey(SDL_SCANCODE_P, true);
            PushKey(SDL_SCANCODE_P, false);
            break;
        case 9:
            resumedSeen = !session.Paused() && session.World().TimeScale() == 1.0f;
            break;
        default:
            break;
        }
        // the half-second match runs out at its own pace, then the window is closed
        const bool overdue = frame > 5000;
        // Keeps a match that never ends from hanging the test: from frame 5001 on it records a
        // failure and closes the window anyway.
        if (overdue) ADD_FAILURE() << "the match never ended";
        // Waits until the script above has finished, so that the window cannot close before the
        // check on frame 9.
        if ((frame > 9 && play.StandingsShown()) || overdue) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_TRUE(overlaySeen) << "F3 shows the overlay with the bots' paths and ranges";
    EXPECT_TRUE(pausedSeen) << "Escape pauses";
    EXPECT_TRUE(resumedSeen) << "P resumes";
    EXPECT_NE(out.str().find("Final standings"), std::string::npos) << out.str();
}

// Imitates the window system. SDL copies the event into its queue, so the local one may go out of
// scope, and the zeroed window id means that it names no particular window.
void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
}

TEST(WindowHost, AFirstStartWithANicknameOnTheCommandLineOpensOnTheNicknameWindowWithItFilledIn) {
    Engine::Log::SetQuiet(true);
    Zindar::Testing::WindowSetup options = ShotOptions(2);
    options.match.autopilot = false; // a person's first start: no save in the fresh folder
    options.match.nickname = "Zed";
    options.match.nicknameGiven = true;
    WindowHost session(options.match, options.window);
    std::ostringstream err;
    if (!session.Open(err)) GTEST_SKIP() << "no window here (no display and no offscreen driver)";
    session.StepFrames(5);
    std::vector<Quorv::Zindar::Windows::InputNickname *> windows;
    session.World().FindObjectsOfType(windows);
    const Quorv::Zindar::Windows::InputNickname *shown = nullptr;
    // The world may hold nickname windows that are not on screen, so finding one proves nothing;
    // only one that is shown counts.
    for (const auto *window : windows)
        if (window->Shown()) shown = window;
    ASSERT_NE(shown, nullptr) << "the first start asks";
    EXPECT_EQ(shown->NicknameField()->GetText(), "Zed");
    EXPECT_TRUE(shown->NicknameField()->IsFocused()) << "ready to be changed or confirmed with Enter";
}

// Narrows the process to one CPU, writes a report, widens it again and writes another. No window
// is opened, as only the core count and its wording matter here.
TEST(WindowHost, TheFrameBenchmarkReportsTheCoresItMayUseNotTheMachines) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    // CPU 0 may lie outside the allowed set, and pinning to a forbidden CPU fails. With CPUs 2 and
    // 3 allowed, this picks 2.
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // the benchmark reads them as it measures, the report prints what it read
    Zindar::App::BenchmarkRunner::Result result;
    result.cores = Zindar::App::BenchmarkRunner::UsableCores();
    std::ostringstream narrowed;
    Zindar::App::BenchmarkRunner::Write(result, ShotOptions(1).match, ShotOptions(1).window, narrowed);
    const int narrowedCores = result.cores;
    // The mask goes back before the reports are checked, so a wrong report does not leave the
    // following tests pinned to one core.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    result.cores = Zindar::App::BenchmarkRunner::UsableCores();
    std::ostringstream wide;
    Zindar::App::BenchmarkRunner::Write(result, ShotOptions(1).match, ShotOptions(1).window, wide);

    EXPECT_EQ(narrowedCores, 1);
    // The leading comma and space belong to the check: without them the text would also match the
    // end of a larger number, such as 11. It also pins the singular "core".
    EXPECT_NE(narrowed.str().find(", 1 core usable\n"), std::string::npos) << narrowed.str();
    // The expected count comes from the mask saved at the start, not from the hardware: 4 allowed
    // CPUs on a machine with 16 must read "4 cores usable".
    const std::string expected =
        fmt::format(", {} {} usable\n", CPU_COUNT(&all), CPU_COUNT(&all) == 1 ? "core" : "cores");
    EXPECT_NE(wide.str().find(expected), std::string::npos) << wide.str();
}

TEST(WindowHost, F2SwitchesTheFrameRateCounterWhichKeepsCountingWhilePaused) {
    Engine::Log::SetQuiet(true);
    Zindar::Testing::WindowSetup options = ShotOptions(3);
    options.match.autopilot = false;
    options.window.startInMatch = true;
    options.window.pauseWhenAway = false; // test windows on one display take each other's focus
    WindowHost session(options.match, options.window);
    std::ostringstream out, err;
    if (!session.Open(err)) GTEST_SKIP() << "no window here (no display and no offscreen driver)";
    Quorv::Zindar::UI::FpsCounter &counter = session.FrameRateCounter();
    bool offAtFirst = false, onAfterF2 = false, pausedAt10 = false, offAgain = false;
    std::size_t readingsAt10 = 0, readingsAt60 = 0;
    Zindar::App::PlayRunner play(session);
    // Escape on frame 4 is never undone, so the readings at 10 and 60 both fall within the pause,
    // and so does the second F2 on frame 61.
    const int code = play.Run(out, err, [&](int frame) {
        switch (frame) {
        case 0:
            offAtFirst = !counter.GetGameObject()->ActiveSelf();
            break;
        case 1:
            PushKey(SDL_SCANCODE_F2, true);
            PushKey(SDL_SCANCODE_F2, false);
            break;
        case 3:
            onAfterF2 = counter.GetGameObject()->ActiveSelf();
            counter.detailedLog = true; // as its button does
            break;
        case 4:
            PushKey(SDL_SCANCODE_ESCAPE, true);
            PushKey(SDL_SCANCODE_ESCAPE, false);
            break;
        case 10:
            pausedAt10 = session.Paused();
            readingsAt10 = counter.frameRate.size();
            break;
        case 60:
            readingsAt60 = counter.frameRate.size();
            break;
        case 61:
            PushKey(SDL_SCANCODE_F2, true);
            PushKey(SDL_SCANCODE_F2, false);
            break;
        case 63: {
            offAgain = !counter.GetGameObject()->ActiveSelf();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            break;
        }
        default:
            break;
        }
    });
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_TRUE(offAtFirst) << "off by default";
    EXPECT_TRUE(onAfterF2);
    EXPECT_TRUE(pausedAt10);
    // The two counts are 50 frames apart, and 50 / 11 is a little over 4.5, so at least four
    // readings fall between them wherever the first one lands.
    EXPECT_GE(readingsAt60, readingsAt10 + 4) << "a reading every eleven frames, paused or not";
    EXPECT_TRUE(offAgain) << "F2 switches it off again";
}

TEST(WindowHost, ASessionEndingInTheMenuEndsTheGamesObjectsBeforeWhatTheyPointAt) {
    Engine::Log::SetQuiet(true);
    Zindar::Testing::ScratchFolder scratch;
    using Zindar::App::ScreenState;
    // the shop's clean-up puts back the looks of the pedestal and the cars
    for (ScreenState state : {ScreenState::MainMenu, ScreenState::CarShop, ScreenState::BuyConfirm}) {
        const std::string name(Zindar::App::ScreenStates::Name(state));
        std::vector<std::string> journal; // outlives the session
        {
            WindowHost session(ShotOptions(5).match, ShotOptions(5).window);
            std::ostringstream out, err;
            if (!session.Open(err)) GTEST_SKIP() << "no window here (no display and no offscreen driver)";
            const std::string path = (scratch.path / (name + ".png")).string();
            ASSERT_EQ(Zindar::App::ScreenshotRunner(session).Run(path, state, std::nullopt, out, err), 0)
                << name << ": " << err.str();
            // Added once the screenshot is taken, so the witness is alive when the session's block
            // closes and its end is part of the session's own shutdown.
            session.World().CreateGameObject("Witness")->AddComponent<Zindar::Testing::EndWitness>(
                journal, session.Game().DataFolder());
        }
        // The whole list is compared, so a callback that is missing, repeated or out of order
        // fails as well as one that finds the game already gone.
        EXPECT_EQ(journal, (std::vector<std::string>{"OnDisable in the game", "OnDestroy in the game"})) << name;
    }

    // a person closes the window while the menu is up, on a folder a watched
    // session signed up on
    Zindar::Testing::WindowSetup options = ShotOptions(5);
    // Both sessions below share these folders. The first signs up and leaves its save there;
    // without it the second would be a first start, which asks for a nickname.
    options.match.dataFolder = (scratch.path / "data").string();
    options.match.cloudFolder = (scratch.path / "cloud").string();
    {
        WindowHost signUp(options.match, options.window);
        std::ostringstream err;
        ASSERT_TRUE(signUp.Open(err)) << err.str();
    }
    std::vector<std::string> journal;
    {
        options.match.autopilot = false;
        WindowHost session(options.match, options.window);
        std::ostringstream out, err;
        // Asserted rather than skipped: the loop above has already opened windows here, so a
        // refusal now is a real failure.
        ASSERT_TRUE(session.Open(err)) << err.str();
        session.World().CreateGameObject("Witness")->AddComponent<Zindar::Testing::EndWitness>(
            journal, session.Game().DataFolder());
        bool inMenu = false;
        Zindar::App::PlayRunner play(session);
        const int code = play.Run(out, err, [&](int frame) {
            if (frame != 30) return;
            inMenu = session.World().FindObjectOfType<Quorv::Zindar::UI::CarSelection>() != nullptr;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        EXPECT_EQ(code, 0) << err.str();
        EXPECT_TRUE(inMenu) << "the car shop was up when the window closed";
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDisable in the game", "OnDestroy in the game"}))
        << "closed in the menu";
}

// Sets or removes environment variables for a scope and puts them back.
class EnvironmentScope {
public:
    // A null value removes the variable. The old value is copied into a string before the change,
    // because the pointer from getenv may not survive setenv.
    void Set(const char *name, const char *value) {
        const char *old = std::getenv(name);
        _kept.push_back({name, old ? old : "", old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentScope() {
        // Undone in reverse, so a variable set twice gets its first value back: with a changed to
        // b and then c, the list holds a, b, and restoring b and then a ends on a. Going forwards
        // would leave b.
        for (auto it = _kept.rbegin(); it != _kept.rend(); ++it)
            if (it->had)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
    }

private:
    struct Kept {
        std::string name, value;
        // Tells a variable that was not set from one set to an empty string, as both are kept with
        // an empty value.
        bool had;
    };
    std::vector<Kept> _kept;
};

TEST(WindowHost, AMatchLeftForAnotherWindowOrMinimisedPausesAndShowsThePauseWindowOnReturn) {
    Engine::Log::SetQuiet(true);
    // the offscreen driver: only the events pushed here move the focus, not other test windows
    EnvironmentScope environment;
    // Must come before Open, since SDL reads the variable when its video part starts. The scope is
    // declared outside the loop, so it holds for both sessions and ends after them.
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    for (SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        Zindar::Testing::WindowSetup options = ShotOptions(3);
        options.match.autopilot = false;
        options.window.startInMatch = true;
        // pauseWhenAway is left at its default, unlike in the other played matches, because
        // pausing on lost focus is what is tested here.
        WindowHost session(options.match, options.window);
        std::ostringstream out, err;
        if (!session.Open(err)) GTEST_SKIP() << "no window here (no display and no offscreen driver)";
        bool playingAtFirst = false, pausedAway = false, pauseWindowBack = false;
        // The two clocks start out different, so a script that never reached its frames fails the
        // comparison instead of passing with two untouched values.
        float clockAway = 0.0f, clockLater = -1.0f;
        // The match clock in seconds, so that two moments compare as one number: 1 minute 30 gives
        // 90.
        auto clock = [&session] {
            const auto left = session.Game().Manager()->CurrentModeDuration();
            return left.Minute() * 60.0f + left.Second();
        };
        Zindar::App::PlayRunner play(session);
        const int code = play.Run(out, err, [&](int frame) {
            switch (frame) {
            case 2:
                playingAtFirst = !session.Paused();
                break;
            case 3:
                PushWindowEvent(away);
                break;
            case 5:
                pausedAway = session.Paused() && session.World().TimeScale() == 0.0f;
                clockAway = clock();
                break;
            case 20:
                PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            case 23: {
                clockLater = clock();
                const auto *pause = session.World().FindObjectOfType<Quorv::Zindar::Windows::Pause>();
                // Coming back must not resume the match by itself: it has to be still paused, with
                // the pause window up, three frames after the focus returns.
                pauseWindowBack = session.Paused() && pause && pause->Shown();
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
                break;
            }
            default:
                break;
            }
        });
        EXPECT_EQ(code, 0) << err.str();
        EXPECT_TRUE(playingAtFirst);
        EXPECT_TRUE(pausedAway) << "event " << away << ": the match waits while the window is away";
        EXPECT_FLOAT_EQ(clockLater, clockAway) << "the clock stood still";
        EXPECT_TRUE(pauseWindowBack) << "event " << away << ": the pause window greets the player's return";
    }
}

TEST(WindowHost, WithoutADisplayTheWindowIsRefusedWithTheHeadlessHint) {
    Engine::Log::SetQuiet(true);
    const struct {
        const char *driver; // SDL_VIDEODRIVER; null: not set
        const char *meaning;
    } cases[] = {
        {"no-such-display", "a driver that does not exist"},
        // SDL falls back to its offscreen driver: a game drawn there would run unseen
        {nullptr, "no display and no driver asked for"},
    };
    for (const auto &c : cases) {
        // Made anew for each case and declared before the session, so the variables stay changed
        // until the session is gone and the next case starts from the process's own values.
        EnvironmentScope environment;
        environment.Set("SDL_VIDEODRIVER", c.driver);
        // With either display variable left in place, SDL could find a real display and the case
        // without a driver would open a window.
        environment.Set("DISPLAY", nullptr);
        environment.Set("WAYLAND_DISPLAY", nullptr);
        WindowHost session(ShotOptions(1).match, ShotOptions(1).window);
        std::ostringstream err;
        EXPECT_FALSE(session.Open(err)) << c.meaning;
        EXPECT_NE(err.str().find("run with --headless"), std::string::npos) << c.meaning << ": " << err.str();
    }
}

TEST(WindowHost, HeadlessRunsNeverStartTheWindowOrSoundLibraries) {
    Engine::Log::SetQuiet(true);
    Zindar::Content::MatchSettings options;
    options.players = 3;
    options.duration = 2.0f;
    std::ostringstream out, err;
    // Asserted, because the two checks below would also hold for a run that failed before it did
    // anything.
    ASSERT_EQ(Zindar::App::HeadlessRunner::Run(options, out, err), 0) << err.str();
    // SDL answers with a mask of the subsystems now running, so 0 means none. The state is shared
    // by the process, so this also relies on earlier window sessions having shut SDL down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "no SDL subsystem was started";
    EXPECT_EQ(Engine::AudioDevice::Current(), nullptr) << "no sound device was opened";
}

} // namespace
