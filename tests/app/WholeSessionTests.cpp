// A person's whole session, first start to quit, on the game as it ships:
// the nickname typed on a first start, coins from earlier play, a car bought
// in the shop, two matches (the second a retry) and the way back to the menu,
// with the save file's bytes read after every step. Once headless on the
// scripted mouse, once in a window on SDL's own mouse and text events.

#include "app/WindowHost.h"
#include "app/WindowSetup.h"
#include "bots/Autopilot.h"
#include "combat/Car.h"
#include "content/GameBootstrap.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/services/GamesService.h"
#include "engine/services/OnlineServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "services/PlayService.h"
#include "support/ScratchFolder.h"
#include "support/SdlEvents.h"
#include "ui/CarSelection.h"
#include "ui/DefaultButton.h"
#include "ui/Generic.h"
#include "ui/InputNickname.h"
#include "ui/MainMenu.h"
#include "ui/PostGame.h"
#include "ui/ShopButton.h"
#include "ui/SignIn.h"
#include "ui/UIManager.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Quorv::Zindar;
using Zindar::App::WindowHost;
using State = Managers::GameManager::State;

namespace {

constexpr float kFrame = Engine::World::kHeadlessFrameTime;
constexpr int kPlayers = 3;   // every place of three is paid
constexpr int kLeftOver = 75; // coins beyond the price of the car bought
constexpr const char *kNickname = "Ace";
constexpr int kReachFrames = 120; // how long a click waits for what covers its target to go

// ---------------------------------------------------------------- the hands on the game

// One way of running the game: 1/60 s frames, and a person's mouse and keys
// whose events arrive with the next frame.
class SessionDriver {
public:
    virtual ~SessionDriver() = default;
    virtual Engine::World &World() = 0;
    virtual Zindar::Content::GameBootstrap &Game() = 0;
    virtual void Frame() = 0;
    virtual Engine::UiSystem &Interface() = 0;
    // False when the start-up went through the sign-in before the first frame here.
    virtual bool OpensOnSignIn() const = 0;
    // The mouse moves to `pixel` (window pixels from the top-left) and presses or releases there.
    virtual void Pointer(glm::vec2 pixel, bool down) = 0;
    virtual void Text(const std::string &utf8) = 0;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // False when `done` never answered true within `frames`.
    bool FramesUntil(const std::function<bool()> &done, int frames) {
        for (int f = 0; f < frames; ++f) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Press and release over the element's centre, a frame each, once nothing
    // covers it there: a busy ring may, for a moment, as it would a finger.
    void Click(const Engine::Behaviour &element) {
        const Engine::GameObject *target = element.GetGameObject();
        glm::vec2 centre{0.0f};
        const Engine::GameObject *top = nullptr;
        const bool reachable = FramesUntil(
            [&] {
                Interface().RefreshLayout();
                std::array<glm::vec2, 4> corners;
                element.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
                centre = (corners[0] + corners[2]) * 0.5f;
                top = Interface().Raycast(centre);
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
};

// The game with no window, as the headless runs build it, with the
// interface fed by a scripted mouse in a 1280x720 window.
class HeadlessDriver : public SessionDriver {
public:
    HeadlessDriver(const std::filesystem::path &folder, float matchSeconds) {
        Engine::Log::SetQuiet(true);
        Engine::Random::Seed(7);
        Engine::UiScreen::ResetInternal();
        Engine::UiScreen::SetWindowSize({1280.0f, 720.0f});
        _input.SetWindowSizeInternal(glm::ivec2(1280, 720));
        _ui = std::make_unique<Engine::UiSystem>(_world);
        Zindar::Content::MatchSettings boot;
        boot.dataFolder = folder.string();
        boot.cloudFolder = (folder / "cloud").string();
        boot.players = kPlayers;
        boot.duration = matchSeconds;
        _game = std::make_unique<Zindar::Content::GameBootstrap>(_world, boot);
        // the user's car drives itself, as in the headless runs
        Engine::World::ConstructionScope scope(_world);
        auto *autopilot = _world.CreateGameObject("Autopilot")->AddComponent<Players::Autopilot>();
        autopilot->SetBotData(&_game->Bots());
        _world.DontDestroyOnLoad(autopilot->GetGameObject());
        _game->Interface()->SetUserDrives(false);
    }
    ~HeadlessDriver() override {
        _game.reset();
        Engine::UiScreen::ResetInternal();
    }

    Engine::World &World() override { return _world; }
    Zindar::Content::GameBootstrap &Game() override { return *_game; }
    void Frame() override {
        _script.Update(_input);
        _ui->ProcessInput(_input);
        _world.Tick(kFrame);
        _ui->Build(_mesh);
    }
    Engine::UiSystem &Interface() override { return *_ui; }
    bool OpensOnSignIn() const override { return true; }
    void Pointer(glm::vec2 pixel, bool down) override {
        _script.MouseMove(pixel);
        _script.MouseButton(Engine::MouseButton::Left, down);
    }
    void Text(const std::string &utf8) override { _script.Text(utf8); }

private:
    Engine::World _world;
    std::unique_ptr<Engine::UiSystem> _ui;
    std::unique_ptr<Zindar::Content::GameBootstrap> _game;
    Engine::ScriptedInputBackend _script;
    Engine::InputState _input;
    Engine::UiMesh _mesh;
};

// The game in its window. The clicks and the typing are SDL events pushed
// onto SDL's queue and pumped by an SDL input backend into the engine's
// input, which the session's frames hand to the interface; every few frames
// are drawn, so each screen of the session goes through the renderer.
class WindowDriver : public SessionDriver {
public:
    static constexpr int kDrawEvery = 6;

    explicit WindowDriver(const Zindar::Testing::WindowSetup &options) : _session(options.match, options.window) {}

    // False, with the reason, when no window opens here.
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

    Engine::World &World() override { return _session.World(); }
    Zindar::Content::GameBootstrap &Game() override { return _session.Game(); }
    void Frame() override {
        Engine::Input::UpdateInternal(_events);
        _session.StepFrames(1);
        if (++_frames % kDrawEvery == 0) _session.Draw(kFrame);
    }
    Engine::UiSystem &Interface() override { return _session.Interface(); }
    bool OpensOnSignIn() const override { return false; } // opening waits for the sign-in's answer
    void Pointer(glm::vec2 pixel, bool down) override { Zindar::Testing::PushPointer(pixel, down); }
    void Text(const std::string &utf8) override {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        std::strncpy(text.text.text, utf8.c_str(), sizeof(text.text.text) - 1);
        // SDL drops typed text while no text field asked for it
        EXPECT_EQ(SDL_PushEvent(&text), 1) << "the focused field turned text input on: " << SDL_GetError();
    }

private:
    WindowHost _session;
    Engine::SdlInputBackend _events;
    int _frames = 0;
};

// ---------------------------------------------------------------- what the screens and the file show

template <typename W> W *Shown(const Engine::World &world) {
    W *window = world.FindObjectOfType<W>();
    return window && window->Shown() ? window : nullptr;
}

UI::DefaultButton *MenuButton(const UI::MainMenu &menu, const char *name) {
    Engine::Transform *found = menu.GetTransform()->Find(name);
    return found ? found->GetGameObject()->GetComponent<UI::DefaultButton>() : nullptr;
}

UI::DefaultButton *StandingsButton(const Windows::PostGame &window, const char *name) {
    Engine::Transform *panel = window.GetTransform()->Find("Panel");
    Engine::Transform *found = panel ? panel->Find(name) : nullptr;
    return found ? found->GetGameObject()->GetComponent<UI::DefaultButton>() : nullptr;
}

std::string Bytes(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the save file must hold after a step.
struct SavedGame {
    std::string nickname;
    int coins = 0;
    std::vector<std::string> cars; // identifiers, in unlock order
};

void ExpectSaveFile(const std::filesystem::path &file, const SavedGame &expected, const char *step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::string bytes = Bytes(file);
    const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
    ASSERT_TRUE(document.is_object()) << "the save file is one JSON object: " << bytes;
    ASSERT_TRUE(document.contains("Nickname") && document["Nickname"].is_string()) << bytes;
    EXPECT_EQ(document["Nickname"].get<std::string>(), expected.nickname);
    ASSERT_TRUE(document.contains("Coins") && document["Coins"].is_number_integer()) << bytes;
    EXPECT_EQ(document["Coins"].get<int>(), expected.coins);
    ASSERT_TRUE(document.contains("CarUnlocks") && document["CarUnlocks"].is_array()) << bytes;
    EXPECT_EQ(document["CarUnlocks"].get<std::vector<std::string>>(), expected.cars);
    ASSERT_TRUE(document.contains("TimeSaved") && document["TimeSaved"].is_string()) << bytes;
    EXPECT_FALSE(document["TimeSaved"].get<std::string>().empty()) << "a save is stamped";
}

// ---------------------------------------------------------------- the session

// First start to quit, by clicks and typing only, apart from the coins a
// previous match would have written.
void PlayFromFirstStartToQuit(SessionDriver &game, const std::filesystem::path &saveFile) {
    Engine::World &world = game.World();
    Managers::GameManager &manager = *game.Game().Manager();
    Managers::DataManager &data = *game.Game().Data();
    const std::vector<Game::Car *> &library = game.Game().Cars().Cars();
    const auto matchSeconds = game.Game().GameMode().ModeDuration();
    const int matchFrames = static_cast<int>((matchSeconds.Minute() * 60.0f + matchSeconds.Second()) * 60.0f);

    // ---- the start-up: the sign-in screen, then, with nothing saved, the nickname
    if (game.OpensOnSignIn()) {
        ASSERT_TRUE(game.FramesUntil([&] { return world.FindObjectOfType<UI::SignIn>() != nullptr; }, 10))
            << "the game opens on the sign-in screen";
        EXPECT_TRUE(world.FindObjectOfType<UI::SignIn>()->Busy()) << "signing in";
        EXPECT_EQ(Shown<Windows::InputNickname>(world), nullptr) << "the nickname waits for the sign-in";
    }
    Windows::InputNickname *nickname = nullptr;
    ASSERT_TRUE(game.FramesUntil([&] { return (nickname = Shown<Windows::InputNickname>(world)) != nullptr; }, 600))
        << "the nickname window comes up on a first start";
    game.Frame(); // the sign-in screen goes at the end of the frame that handed over
    EXPECT_EQ(world.FindObjectOfType<UI::SignIn>(), nullptr) << "the sign-in screen has gone";
    EXPECT_TRUE(Managers::PlayService::IsAuthenticated());
    EXPECT_EQ(world.FindObjectOfType<UI::MainMenu>(), nullptr) << "the menu waits for the nickname";
    EXPECT_FALSE(std::filesystem::exists(saveFile)) << "nothing is saved before the sign-up";
    game.Click(*nickname->NicknameField());
    game.Text(kNickname);
    game.Frame();
    ASSERT_EQ(nickname->NicknameField()->GetText(), kNickname) << "typed into the field";
    game.Click(*nickname->ConfirmButton());

    // ---- the main menu, the sign-up saved
    UI::MainMenu *menu = nullptr;
    ASSERT_TRUE(game.FramesUntil(
        [&] {
            menu = world.FindObjectOfType<UI::MainMenu>();
            return menu && manager.CurrentState() == State::MainMenu && menu->GetCarSelection() &&
                   menu->GetCarSelection()->CurrentCar();
        },
        300))
        << "confirming opens the main menu";
    EXPECT_FALSE(nickname->Shown());
    EXPECT_EQ(menu->NicknameText()->GetText(), kNickname);
    EXPECT_EQ(menu->CoinsText()->GetText(), "0");
    SavedGame saved{kNickname, 0, {}};
    int forSale = -1; // the first car a new player does not own
    for (std::size_t i = 0; i < library.size(); ++i) {
        if (library[i]->Data().Price() == 0)
            saved.cars.push_back(library[i]->Data().Guid().ToString());
        else if (forSale < 0)
            forSale = static_cast<int>(i);
    }
    ASSERT_FALSE(saved.cars.empty()) << "some car is free";
    ASSERT_GE(forSale, 0) << "some car is for sale";
    ExpectSaveFile(saveFile, saved, "signed up");
    if (::testing::Test::HasFatalFailure()) return;

    // ---- coins from earlier play, stored and written as a match's end does
    const Game::Car *car = library[static_cast<std::size_t>(forSale)];
    const int price = car->Data().Price();
    data.SetCoins(price + kLeftOver);
    data.WriteSaveData();
    saved.coins = price + kLeftOver;
    ExpectSaveFile(saveFile, saved, "coins given");
    EXPECT_EQ(menu->CoinsText()->GetText(), std::to_string(saved.coins)) << "the menu shows the new balance";

    // ---- the shop: page to the car for sale and buy it
    UI::CarSelection &selection = *menu->GetCarSelection();
    const UI::CarSelection::Authored &carousel = selection.GetAuthored();
    ASSERT_NE(MenuButton(*menu, "OpenShopButton"), nullptr);
    game.Click(*MenuButton(*menu, "OpenShopButton"));
    game.Frames(60); // the panels slide over
    for (std::size_t pages = 0; selection.CurrentIndex() < forSale && pages < library.size(); ++pages) {
        game.Click(*carousel.nextCarButton);
        game.Frame(); // a button switched off takes effect a frame later
    }
    ASSERT_EQ(selection.CurrentIndex(), forSale) << "paged to the car for sale";
    EXPECT_EQ(carousel.carNameText->GetText(), car->Data().Name());
    EXPECT_TRUE(carousel.lockIcon->ActiveSelf()) << "shown locked";
    EXPECT_TRUE(carousel.shopButton->GetButton()->Interactable()) << "the balance covers the price";
    game.Click(*carousel.shopButton);
    Windows::Generic *question = nullptr;
    ASSERT_TRUE(game.FramesUntil([&] { return (question = Shown<Windows::Generic>(world)) != nullptr; }, 60))
        << "buying asks first";
    EXPECT_EQ(question->Title()->GetText(), "Confirm Purchase");
    game.Click(*question->LeftButton());
    EXPECT_TRUE(game.FramesUntil([&] { return !question->Shown(); }, 60)) << "Yes closes the question";
    saved.coins = kLeftOver;
    saved.cars.push_back(car->Data().Guid().ToString());
    ExpectSaveFile(saveFile, saved, "car bought");
    EXPECT_EQ(menu->CoinsText()->GetText(), std::to_string(kLeftOver));
    EXPECT_FALSE(carousel.lockIcon->ActiveSelf()) << "owned now";
    EXPECT_EQ(manager.GetPlayer(0)->GetCar(), car) << "the bought car is the one to drive";

    // ---- out of the shop and into the match; the standings lead to a retry, then out
    ASSERT_NE(MenuButton(*menu, "BackButton"), nullptr);
    game.Click(*MenuButton(*menu, "BackButton"));
    game.Frames(60);
    ASSERT_NE(MenuButton(*menu, "PlayButton"), nullptr);
    game.Click(*MenuButton(*menu, "PlayButton"));
    const char *leaveBy[] = {"RetryButton", "QuitButton"};
    for (const char *button : leaveBy) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(game.FramesUntil([&] { return manager.CurrentState() == State::Game; }, 900)) << "the match starts";
        EXPECT_EQ(manager.GetPlayer(0)->GetCar(), car) << "the user drives the bought car";
        Windows::PostGame *standings = nullptr;
        ASSERT_TRUE(game.FramesUntil([&] { return (standings = Shown<Windows::PostGame>(world)) != nullptr; },
                                     matchFrames + 30 * 60))
            << "the match runs out and the standings come up";
        EXPECT_EQ(manager.CurrentState(), State::PostGame);
        const int earned = manager.GetPlayer(0)->CoinsEarned();
        EXPECT_GT(earned, 0) << "every place of " << kPlayers << " is paid";
        ExpectSaveFile(saveFile, saved, "standings up: nothing credited before leaving");
        ASSERT_NE(StandingsButton(*standings, button), nullptr);
        game.Click(*StandingsButton(*standings, button));
        saved.coins += earned;
        ExpectSaveFile(saveFile, saved, "left the standings: the match's coins credited");
        if (::testing::Test::HasFatalFailure()) return;
    }

    // ---- back in the main menu
    ASSERT_TRUE(game.FramesUntil(
        [&] {
            menu = world.FindObjectOfType<UI::MainMenu>();
            return menu && manager.CurrentState() == State::MainMenu && menu->GetCarSelection() &&
                   menu->GetCarSelection()->CurrentCar();
        },
        600))
        << "quitting leads back to the main menu";
    EXPECT_EQ(menu->NicknameText()->GetText(), kNickname);
    EXPECT_EQ(menu->CoinsText()->GetText(), std::to_string(saved.coins));
    const std::vector<bool> &owned = menu->GetCarSelection()->UnlockedCars();
    ASSERT_GT(owned.size(), static_cast<std::size_t>(forSale));
    EXPECT_TRUE(owned[static_cast<std::size_t>(forSale)]) << "the bought car stays bought";
    game.Frames(30);
    ExpectSaveFile(saveFile, saved, "back in the menu");
    EXPECT_EQ(data.Coins(), saved.coins);
    // signed in, every save went up as well: the cloud copy is the last one's bytes
    Engine::GamesService &cloud = game.Game().Services().Games();
    EXPECT_EQ(Bytes(std::filesystem::path(cloud.CloudFolder()) / cloud.Account() / "savedata.sav"), Bytes(saveFile));
}

} // namespace

TEST(WholeSession, HeadlessFirstStartBuysACarPlaysRetriesAndQuitsWithEveryStepSaved) {
    Zindar::Testing::ScratchFolder scratch;
    HeadlessDriver game(scratch.path, 20.0f);
    ASSERT_EQ(game.Game().DataFolder(), scratch.path.string());
    PlayFromFirstStartToQuit(game, scratch.path / "savedata.sav");
}

TEST(WholeSession, InAWindowTheSameClicksAsSdlEventsGiveTheSameSaves) {
    Engine::Log::SetQuiet(true);
    Zindar::Testing::ScratchFolder scratch;
    Zindar::Testing::WindowSetup options;
    options.match.seed = 7;
    options.match.players = kPlayers;
    options.match.duration = 8.0f;
    options.window.firstStart = true;
    options.match.autopilot = true; // the user's car drives itself; the interface is all clicks
    options.window.width = 640;
    options.window.height = 360;
    options.window.vsync = false;
    options.window.sound = false;
    options.match.dataFolder = scratch.path.string();
    options.match.cloudFolder = (scratch.path / "cloud").string();
    WindowDriver game(options);
    std::string why;
    if (!game.Open(why)) GTEST_SKIP() << "no window here (no display and no offscreen driver): " << why;
    PlayFromFirstStartToQuit(game, scratch.path / "savedata.sav");
}
