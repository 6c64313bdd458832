// A new player's first session in the window, on SDL's own key, text and
// mouse events: the nickname typed and confirmed with Enter, the first
// match's hints, a match against Easy bots with the newcomer model at the
// keys, the standings paying coins, Quit to the menu, and a second start on
// the same folder that finds the player as they left. While the first game
// holds the folder, the real program started on it is refused.

#include "app/DataDirectory.h"
#include "app/WindowHost.h"
#include "app/WindowSetup.h"
#include "combat/FollowCamera.h"
#include "combat/Pawn.h"
#include "content/DifficultyTuning.h"
#include "content/GameBootstrap.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/files/FolderLock.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "support/ModelKeys.h"
#include "support/ScratchFolder.h"
#include "support/SdlEvents.h"
#include "ui/CarSelection.h"
#include "ui/DefaultButton.h"
#include "ui/FirstMatchHints.h"
#include "ui/Generic.h"
#include "ui/InputNickname.h"
#include "ui/MainMenu.h"
#include "ui/NicknameRule.h"
#include "ui/PostGame.h"

#include <SDL.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Quorv::Zindar;
using Zindar::App::WindowHost;
using Level = Zindar::Content::DifficultyTuning::Level;
using State = Managers::GameManager::State;

namespace {

constexpr const char *kNickname = "Newbie";
constexpr int kPlayers = 3;            // every place of three is paid
constexpr float kMatchSeconds = 20.0f; // long enough for the first hint to be done
constexpr int kReachFrames = 120;      // how long a click waits for what covers its target to go

// The window session stepped a 1/60 s frame at a time (never the wall
// clock), its input pumped from SDL's queue as a played frame pumps it.
class Hands {
public:
    explicit Hands(const Zindar::Testing::WindowSetup &options) : _session(options.match, options.window) {}

    bool Open(std::string &why) {
        std::ostringstream err;
        if (!_session.Open(err)) {
            why = err.str();
            return false;
        }
        if (!_events.Open()) {
            why = "no SDL events";
            return false;
        }
        return true;
    }

    WindowHost &Session() { return _session; }
    Engine::World &World() { return _session.World(); }

    // Called at the start of every frame, before the events are pumped.
    void SetBeforeFrame(std::function<void()> hook) { _beforeFrame = std::move(hook); }

    void Frame() {
        if (_beforeFrame) _beforeFrame();
        Engine::Input::UpdateInternal(_events);
        _session.StepFrames(1);
        if (++_frames % 6 == 0) _session.Draw(Engine::World::kHeadlessFrameTime);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()> &done, int frames) {
        for (int f = 0; f < frames; ++f) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    void Type(const std::string &utf8) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        std::strncpy(text.text.text, utf8.c_str(), sizeof(text.text.text) - 1);
        // SDL drops typed text while no text field asked for it
        EXPECT_EQ(SDL_PushEvent(&text), 1) << "the focused field turned text input on: " << SDL_GetError();
    }
    // Holds or lets go of a key from the next frame on; only a change is an event.
    void Hold(SDL_Scancode key, SDL_Keycode symbol, bool down) {
        if (_held[key] == down) return;
        _held[key] = down;
        Key(key, symbol, down);
    }
    // A key pressed in one frame and let go in the next.
    void Tap(SDL_Scancode key, SDL_Keycode symbol) {
        Key(key, symbol, true);
        Frame();
        Key(key, symbol, false);
        Frame();
    }
    // Press and release over the element's centre once nothing covers it.
    void Click(const Engine::Behaviour &element) {
        const Engine::GameObject *target = element.GetGameObject();
        glm::vec2 centre{0.0f};
        const Engine::GameObject *top = nullptr;
        const bool reachable = FramesUntil(
            [&] {
                _session.Interface().RefreshLayout();
                std::array<glm::vec2, 4> corners;
                element.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
                centre = (corners[0] + corners[2]) * 0.5f;
                top = _session.Interface().Raycast(centre);
                for (const Engine::Transform *t = top ? &top->GetTransform() : nullptr; t; t = t->Parent())
                    if (t->GetGameObject() == target) return true;
                return false;
            },
            kReachFrames);
        EXPECT_TRUE(reachable) << target->Name() << " stays covered by " << (top ? top->Name() : "nothing");
        Pointer(centre, true);
        Frame();
        Pointer(centre, false);
        Frame();
    }

private:
    static void Key(SDL_Scancode key, SDL_Keycode symbol, bool down) { Zindar::Testing::PushKey(key, down, symbol); }
    static void Pointer(glm::vec2 pixel, bool down) { Zindar::Testing::PushPointer(pixel, down); }

    WindowHost _session;
    Engine::SdlInputBackend _events;
    std::function<void()> _beforeFrame;
    std::array<bool, SDL_NUM_SCANCODES> _held{};
    int _frames = 0;
};

template <typename W> W *Shown(const Engine::World &world) {
    W *window = world.FindObjectOfType<W>();
    return window && window->Shown() ? window : nullptr;
}

UI::MainMenu *MenuReady(const Engine::World &world) {
    UI::MainMenu *menu = world.FindObjectOfType<UI::MainMenu>();
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    return menu && manager && manager->CurrentState() == State::MainMenu && menu->GetCarSelection() &&
                   menu->GetCarSelection()->CurrentCar()
               ? menu
               : nullptr;
}

UI::DefaultButton *Button(const Engine::Transform *under, const char *name) {
    Engine::Transform *found = under ? under->Find(name) : nullptr;
    return found ? found->GetGameObject()->GetComponent<UI::DefaultButton>() : nullptr;
}

std::string Bytes(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The save file holds the nickname and the coins.
void ExpectSaved(const std::filesystem::path &file, const std::string &nickname, int coins, const char *step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::string bytes = Bytes(file);
    const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
    ASSERT_TRUE(document.is_object()) << "the save file is one JSON object: " << bytes;
    ASSERT_TRUE(document.contains("Nickname") && document["Nickname"].is_string()) << bytes;
    EXPECT_EQ(document["Nickname"].get<std::string>(), nickname);
    ASSERT_TRUE(document.contains("Coins") && document["Coins"].is_number_integer()) << bytes;
    EXPECT_EQ(document["Coins"].get<int>(), coins);
}

// The real program started with `args`: its exit code (-1: killed, or not
// ended by itself within a minute) and standard error.
struct Ran {
    int code = -1;
    std::string err;
};

Ran RunGame(const std::vector<std::string> &args, const std::filesystem::path &base) {
    std::vector<std::string> words{ZINDAR_GAME_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string out = base.string() + ".out", err = base.string() + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    Ran run;
    bool ended = false;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        // a copy that was let in would play on; it is stopped, and that is the failure
        int status = 0;
        for (int tick = 0; tick < 60 * 20 && !ended; ++tick) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        } else if (WIFEXITED(status)) {
            run.code = WEXITSTATUS(status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    run.err = ended ? Bytes(err) : "(still running after a minute: not refused) " + Bytes(err);
    return run;
}

Zindar::Testing::WindowSetup PersonsOptions(const std::filesystem::path &data, const std::filesystem::path &cloud) {
    Zindar::Testing::WindowSetup options;
    options.match.seed = 7;
    options.match.players = kPlayers;
    options.match.duration = kMatchSeconds;
    options.window.width = 640;
    options.window.height = 360;
    options.window.vsync = false;
    options.window.sound = false;
    options.window.pauseWhenAway = false; // test windows on one display take each other's focus
    options.match.dataFolder = data.string();
    options.match.cloudFolder = cloud.string();
    return options;
}

} // namespace

TEST(NewcomerSession, FirstStartTypesANameLearnsFromHintsEarnsCoinsOnEasyAndIsKeptOnTheNextStart) {
    Engine::Log::SetQuiet(true);
    Zindar::Testing::ScratchFolder scratch;
    const std::filesystem::path data = scratch.path / "data";
    std::filesystem::create_directories(data);
    const std::filesystem::path saveFile = data / "savedata.sav";
    int coins = 0;
    {
        // the folder is claimed as the command line claims it before the window opens
        Engine::FolderLock lock;
        std::string claimError;
        ASSERT_TRUE(Zindar::App::DataDirectory::Claim(data.string(), lock, claimError)) << claimError;
        Zindar::Testing::WindowSetup options = PersonsOptions(data, scratch.path / "cloud");
        options.window.firstStart = true;
        // no --difficulty: a new player gets Easy; the keys drive
        Hands game(options);
        std::string why;
        if (!game.Open(why)) GTEST_SKIP() << "no window here (no display and no offscreen driver): " << why;
        Engine::World &world = game.World();
        Managers::GameManager &manager = *game.Session().Game().Manager();
        EXPECT_EQ(game.Session().Settings().difficulty, Level::Easy) << "a new player meets Easy bots";
        EXPECT_TRUE(game.Session().Hints().Running()) << "a first start has the hints ahead";

        // ---- the nickname: focused on opening, a blank one refused, a typed one confirmed with Enter
        Windows::InputNickname *nickname = nullptr;
        ASSERT_TRUE(game.FramesUntil([&] { return (nickname = Shown<Windows::InputNickname>(world)) != nullptr; }, 600))
            << "a first start opens on the nickname window";
        game.Frame();
        EXPECT_TRUE(nickname->NicknameField()->IsFocused()) << "typing goes straight into the field";
        ASSERT_EQ(nickname->NicknameField()->GetText(), "");
        game.Tap(SDL_SCANCODE_RETURN, SDLK_RETURN);
        Windows::Generic *refusal = nullptr;
        ASSERT_TRUE(game.FramesUntil([&] { return (refusal = Shown<Windows::Generic>(world)) != nullptr; }, 60))
            << "Enter on a blank name says why it is refused";
        EXPECT_EQ(refusal->Message()->GetText(), Windows::NicknameRule::RefusedMessage);
        EXPECT_TRUE(nickname->Shown()) << "the nickname window stays";
        EXPECT_FALSE(std::filesystem::exists(saveFile)) << "nothing is saved for a refused name";
        game.Click(*refusal->LeftButton());
        EXPECT_TRUE(game.FramesUntil([&] { return !refusal->Shown(); }, 60)) << "Ok closes the message";
        game.Click(*nickname->NicknameField()); // back into the field, as a person would
        game.Type(kNickname);
        game.Frame();
        ASSERT_EQ(nickname->NicknameField()->GetText(), kNickname) << "typed into the field";
        game.Tap(SDL_SCANCODE_RETURN, SDLK_RETURN);
        UI::MainMenu *menu = nullptr;
        ASSERT_TRUE(game.FramesUntil([&] { return (menu = MenuReady(world)) != nullptr; }, 300))
            << "Enter confirms the name and opens the main menu";
        EXPECT_EQ(menu->NicknameText()->GetText(), kNickname);
        EXPECT_EQ(menu->CoinsText()->GetText(), "0");
        ExpectSaved(saveFile, kNickname, 0, "signed up");
        if (HasFatalFailure()) return;

        // ---- the match: the hints show and go once done
        ASSERT_NE(Button(menu->GetTransform(), "PlayButton"), nullptr);
        game.Click(*Button(menu->GetTransform(), "PlayButton"));
        ASSERT_TRUE(game.FramesUntil([&] { return manager.CurrentState() == State::Game; }, 900)) << "the match starts";
        UI::FirstMatchHints &hints = game.Session().Hints();
        using Hint = UI::FirstMatchHints::Hint;
        // the newcomer model at the keys, and the hints' asks answered where a key does it
        Zindar::Testing::ModelKeys model(
            game.Session().Game().UserDriver(Zindar::Content::DifficultyTuning::UserModel::Newcomer));
        const Game::FollowCamera *camera = world.FindObjectOfType<Game::FollowCamera>();
        ASSERT_NE(camera, nullptr);
        std::array<bool, UI::FirstMatchHints::kHints> done{};
        float driven = 0.0f; // the user's car's path, summed a frame at a time
        std::optional<glm::vec3> lastPosition;
        bool ramTap = false;
        const auto keysFor = [&] {
            Game::Pawn *pawn = game.Session().UserPawn();
            Zindar::Testing::ModelKeys::Keys keys = model.Decide(pawn, camera->Yaw());
            const bool asked = hints.Running() && hints.Showing();
            if (asked && hints.Current() == static_cast<int>(Hint::Ram)) {
                ramTap = !ramTap; // down a frame, up a frame, as long as it is asked
                keys.space = keys.space || (ramTap && !keys.e);
            }
            const bool drift = asked && hints.Current() == static_cast<int>(Hint::Drift);
            game.Hold(SDL_SCANCODE_W, SDLK_w, keys.w);
            game.Hold(SDL_SCANCODE_A, SDLK_a, keys.a);
            game.Hold(SDL_SCANCODE_S, SDLK_s, keys.s);
            game.Hold(SDL_SCANCODE_D, SDLK_d, keys.d);
            game.Hold(SDL_SCANCODE_SPACE, SDLK_SPACE, keys.space);
            game.Hold(SDL_SCANCODE_E, SDLK_e, keys.e);
            game.Hold(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, drift);
            if (pawn) {
                const glm::vec3 position = pawn->GetTransform()->Position();
                if (lastPosition) driven += glm::distance(position, *lastPosition);
                lastPosition = position;
            } else {
                lastPosition.reset(); // a respawn is no drive
            }
            // the hints finish all at once when the match ends: only a running one's count tells
            for (int h = 0; h < UI::FirstMatchHints::kHints && hints.Running(); ++h)
                done[static_cast<std::size_t>(h)] = done[static_cast<std::size_t>(h)] || hints.Current() > h;
        };
        game.SetBeforeFrame(keysFor);
        ASSERT_TRUE(game.FramesUntil([&] { return hints.Showing(); }, 10 * 60)) << "the first hint comes up";
        EXPECT_EQ(hints.Current(), static_cast<int>(Hint::Steer));
        EXPECT_EQ(hints.Label()->GetText(), hints.Text(Hint::Steer));
        Windows::PostGame *standings = nullptr;
        const int matchFrames = static_cast<int>(kMatchSeconds * 60.0f);
        ASSERT_TRUE(game.FramesUntil([&] { return (standings = Shown<Windows::PostGame>(world)) != nullptr; },
                                     matchFrames + 30 * 60))
            << "the match runs out and the standings come up";
        game.SetBeforeFrame({});
        keysFor(); // the keys let go with nobody to drive
        EXPECT_GT(driven, 50.0f) << "the car went where the model's WASD took it";
        EXPECT_TRUE(done[static_cast<std::size_t>(Hint::Steer)]) << "steering with WASD dismisses the first hint";
        EXPECT_TRUE(done[static_cast<std::size_t>(Hint::Ram)]) << "Space dismisses the ram hint";
        EXPECT_FALSE(hints.Running()) << "the hints end with the first match";
        EXPECT_FALSE(hints.Showing());

        // ---- the standings pay the newcomer; the folder stays held while they show
        const Players::Player &user = *manager.GetPlayer(0);
        const int earned = user.CoinsEarned();
        EXPECT_GT(earned, 0) << "the newcomer's place of " << kPlayers << " on Easy pays (kills " << user.KillCount()
                             << ", skill keys " << model.SkillTaps() << ")";
        ExpectSaved(saveFile, kNickname, 0, "standings up: nothing credited before leaving");
        const Ran second = RunGame({"--data-dir", data.string()}, scratch.path / "second");
        EXPECT_EQ(second.code, 2) << "a second copy on the folder in use is refused: " << second.err;
        EXPECT_EQ(second.err, "zindar: the data folder " + data.string() +
                                  " is in use by another copy of the game (process " + std::to_string(getpid()) +
                                  " holds it); close that one, or give another folder with --data-dir DIR\n");

        // ---- Quit: the coins credited, back in the menu
        UI::DefaultButton *quit = Button(standings->GetTransform()->Find("Panel"), "QuitButton");
        ASSERT_NE(quit, nullptr);
        game.Click(*quit);
        coins = earned;
        ExpectSaved(saveFile, kNickname, coins, "quit from the standings");
        ASSERT_TRUE(game.FramesUntil([&] { return (menu = MenuReady(world)) != nullptr; }, 600))
            << "Quit leads back to the main menu";
        EXPECT_EQ(menu->NicknameText()->GetText(), kNickname);
        EXPECT_EQ(menu->CoinsText()->GetText(), std::to_string(coins));
        game.Frames(30);
        ExpectSaved(saveFile, kNickname, coins, "back in the menu");
        if (HasFatalFailure()) return;
    }

    // ---- the next start on the same folder: a person's start, no nickname asked, no hints
    Engine::FolderLock lock;
    std::string claimError;
    ASSERT_TRUE(Zindar::App::DataDirectory::Claim(data.string(), lock, claimError))
        << "the first game let go of the folder: " << claimError;
    Zindar::Testing::WindowSetup options = PersonsOptions(data, scratch.path / "cloud");
    Hands game(options);
    std::string why;
    ASSERT_TRUE(game.Open(why)) << "the window opened once but not again: " << why;
    Engine::World &world = game.World();
    UI::MainMenu *menu = nullptr;
    ASSERT_TRUE(game.FramesUntil([&] { return (menu = MenuReady(world)) != nullptr; }, 600))
        << "a saved player starts in the main menu";
    EXPECT_EQ(Shown<Windows::InputNickname>(world), nullptr) << "the nickname is not asked again";
    EXPECT_EQ(menu->NicknameText()->GetText(), kNickname);
    EXPECT_EQ(menu->CoinsText()->GetText(), std::to_string(coins));
    EXPECT_EQ(game.Session().Game().Data()->Coins(), coins);
    EXPECT_FALSE(game.Session().Hints().Running()) << "the hints are done for good";
    EXPECT_EQ(game.Session().Settings().difficulty, Level::Easy) << "the level stays the player's";
    game.Frames(30);
    ExpectSaved(saveFile, kNickname, coins, "restarted");
}
