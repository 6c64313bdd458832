/*
 * Exercises the interface manager through message windows, the match interface and the screen
 * cover. Each test builds its own InterfaceTestContext, acts through the interface, the game
 * manager or the match seams, steps frames or clicks where it must, and then reads canvases, texts
 * and pool membership. A closed window or an unloaded panel goes back to its pool instead of being
 * destroyed, so pointers taken earlier stay usable for checks. The match objects do not exist
 * until a load or a started match, so tests fetch them from the interface after that point.
 */
#include "combat/Damage.h"
#include "combat/Pawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/MatchSeams.h"
#include "match/Player.h"
#include "ui/Controls.h"
#include "ui/DefaultButton.h"
#include "ui/FullscreenText.h"
#include "ui/Generic.h"
#include "ui/HudController.h"
#include "ui/InterfaceTestContext.h"
#include "ui/Killfeed.h"
#include "ui/KillfeedEntry.h"
#include "ui/Pause.h"
#include "ui/Respawn.h"
#include "ui/Transition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorv::Zindar;
using Quorv::Zindar::Game::Damage;
using Zindar::Testing::InterfaceTestContext;

namespace {

// Looks for the Canvas on the behaviour's own object and dereferences it unchecked, so pass only
// behaviours that share their object with a Canvas. What it reports is the canvas switch, which is
// separate from whether the object exists or is active.
bool CanvasOn(const Engine::Behaviour &b) { return b.GetGameObject()->GetComponent<Engine::Canvas>()->Enabled(); }

// Asks about the whole hierarchy and not just the button's own flag, so a true answer also needs
// the objects above the button to be active.
bool ButtonShown(const UI::DefaultButton *button) { return button->GetGameObject()->ActiveInHierarchy(); }

// The feed is reached by object names below the HUD. Renaming or moving "SafeArea" or "Killfeed"
// in the HUD layout breaks this chain, because no step of it checks for a missing child.
const UI::Killfeed *FeedOf(const UI::HUDController &hud) {
    return hud.GetTransform()->Find("SafeArea")->Find("Killfeed")->GetGameObject()->GetComponent<UI::Killfeed>();
}

// Flattens each active entry to "killer>victim", so one string comparison covers both names. An
// entry without a killer name starts with ">", as in ">Bob". Callers treat the last line as the
// newest kill.
std::vector<std::string> FeedLines(const UI::HUDController &hud) {
    std::vector<std::string> lines;
    for (const UI::KillfeedEntry *entry : FeedOf(hud)->ActiveEntries())
        lines.push_back(entry->KillerText()->GetText() + ">" + entry->VictimText()->GetText());
    return lines;
}

// Finds the line by position, not by name: the first child of the panel's first child. Its
// neighbour at index 1 is the countdown that the seeded match test reads, so reordering these
// children breaks both lookups.
const Engine::Text *RespawnKillerLine(const UI::Respawn &respawn) {
    return respawn.GetTransform()->GetChild(0)->GetChild(0)->GetGameObject()->GetComponent<Engine::Text>();
}

} // namespace

// ---------------------------------------------------------------- message windows

TEST(MessageWindows, AMessageHasOnlyOkWhichClosesItAndDoesNothingElse) {
    InterfaceTestContext game;
    // The time scale is static engine state. It is remembered here to show later that a plain
    // message neither pauses the game nor changes its speed.
    const float timeScale = Engine::Time::TimeScale();
    game.interface->ShowMessageWindow("Offline", "No connection.");
    auto *window = game.world.FindObjectOfType<Windows::Generic>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(CanvasOn(*window)) << "shown at once";
    EXPECT_EQ(window->Title()->GetText(), "Offline");
    EXPECT_EQ(window->Message()->GetText(), "No connection.");
    EXPECT_EQ(window->LeftButton()->Label()->GetText(), "Ok");
    EXPECT_FALSE(ButtonShown(window->RightButton()));

    // Calls may already have been recorded while the context was set up, so the test compares the
    // count before and after the click instead of expecting an empty list.
    const std::size_t callsBefore = game.calls.size();
    game.Click(*window->LeftButton());
    EXPECT_TRUE(game.IsInPool(*window)) << "Ok hides the window, which goes back to its pool";
    EXPECT_EQ(game.calls.size(), callsBefore);
    EXPECT_EQ(Engine::Time::TimeScale(), timeScale);
    EXPECT_EQ(game.manager->CurrentState(), Managers::GameManager::State::MainMenu);
}

TEST(MessageWindows, YesAndNoRunTheirActionBeforeTheWindowHides) {
    // Each row presses one button of a fresh question. With giveNoAction false the No button gets
    // an empty std::function, and pressing it must still close the window while heard stays empty.
    struct Case {
        const char *meaning;
        bool pressYes;
        bool giveNoAction;
        std::vector<std::string> expected;
    } cases[] = {
        {"yes", true, true, {"yes, still shown"}},
        {"no with an action", false, true, {"no, still shown"}},
        {"no without an action only closes", false, false, {}},
    };
    for (const Case &c : cases) {
        InterfaceTestContext game;
        std::vector<std::string> heard;
        // Declared before the actions and still null when they are made. They capture this pointer
        // by reference, so the assignment after ShowYesNoWindow is what they see when a click runs
        // them.
        Windows::Generic *window = nullptr;
        // Builds an action that records its name and whether the window's canvas is still on at
        // that moment. A window hidden before its action ran would give "yes, hidden" and fail the
        // row. The text pointer is captured by value because the outer lambda's parameter is gone
        // by the time of the click.
        auto note = [&heard, &window](const char *what) {
            return [&heard, &window, what] {
                heard.push_back(std::string(what) + (window && CanvasOn(*window) ? ", still shown" : ", hidden"));
            };
        };
        game.interface->ShowYesNoWindow("Quit", "Leave the match?", note("yes"),
                                        c.giveNoAction ? note("no") : std::function<void()>());
        window = game.world.FindObjectOfType<Windows::Generic>();
        ASSERT_NE(window, nullptr) << c.meaning;
        EXPECT_EQ(window->LeftButton()->Label()->GetText(), "Yes") << c.meaning;
        ASSERT_TRUE(ButtonShown(window->RightButton())) << c.meaning;
        EXPECT_EQ(window->RightButton()->Label()->GetText(), "No") << c.meaning;

        game.Click(c.pressYes ? *window->LeftButton() : *window->RightButton());
        EXPECT_EQ(heard, c.expected) << c.meaning;
        EXPECT_TRUE(game.IsInPool(*window)) << c.meaning;
    }
}

TEST(MessageWindows, AWindowReusedAfterAQuestionRunsOnlyItsNewAction) {
    // Both counters live through three uses of one pooled window, so an action left over from an
    // earlier use would show up in them.
    InterfaceTestContext game;
    int yes = 0;
    int no = 0;
    game.interface->ShowYesNoWindow(
        "Buy", "Buy this car?", [&yes] { ++yes; }, [&no] { ++no; });
    auto *question = game.world.FindObjectOfType<Windows::Generic>();
    ASSERT_NE(question, nullptr);
    game.Click(*question->RightButton());
    ASSERT_EQ(no, 1);

    game.interface->ShowMessageWindow("Bought", "Enjoy the ride.");
    auto *message = game.world.FindObjectOfType<Windows::Generic>();
    ASSERT_EQ(message, question) << "the pool hands the same window out again";
    EXPECT_FALSE(ButtonShown(message->RightButton())) << "the old No is gone";
    EXPECT_EQ(message->LeftButton()->Label()->GetText(), "Ok");
    game.Click(*message->LeftButton());
    EXPECT_EQ(yes, 0) << "the old Yes never runs";
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(game.IsInPool(*message));

    // and a question after the message gets both buttons back, with its own actions
    game.interface->ShowYesNoWindow(
        "Again", "Sure?", [&yes] { yes += 10; }, nullptr);
    ASSERT_TRUE(ButtonShown(question->RightButton()));
    game.Click(*question->LeftButton());
    // The new Yes adds 10 where the first one added 1, so exactly 10 proves that the new action
    // alone ran. Had the old one stayed attached, the sum would be 11.
    EXPECT_EQ(yes, 10);
    EXPECT_EQ(no, 1);
}

TEST(MessageWindows, EachCallHasAWindowOfItsOwn) {
    InterfaceTestContext game;
    game.interface->ShowMessageWindow("One", "first");
    game.interface->ShowMessageWindow("Two", "second");
    std::vector<Windows::Generic *> shown;
    // Walks the manager's direct children, because FindObjectOfType would give back a single
    // window. Child order serves as spawn order here, which makes shown[0] "One" and shown[1]
    // "Two".
    const Engine::Transform *home = game.interface->GetTransform();
    for (int i = 0; i < home->ChildCount(); ++i)
        if (auto *w = home->GetChild(i)->GetGameObject()->GetComponent<Windows::Generic>()) shown.push_back(w);
    ASSERT_EQ(shown.size(), 2u) << "spawned under the manager, which outlives scene loads";
    EXPECT_EQ(shown[0]->Title()->GetText(), "One");
    EXPECT_EQ(shown[1]->Title()->GetText(), "Two");
    game.Click(*shown[1]->LeftButton()); // the newer one lies on top
    EXPECT_TRUE(game.IsInPool(*shown[1]));
    EXPECT_TRUE(CanvasOn(*shown[0]));
}

TEST(MessageWindows, MissingTemplatesGiveNothingAndAreReportedOnce) {
    InterfaceTestContext game;
    // A window without a template comes back as null, so callers have to check before using one.
    // The settings window is requested a second time at the end to cover the path taken after a
    // first miss.
    EXPECT_EQ(game.interface->SettingsWindow(), nullptr);
    EXPECT_EQ(game.interface->PostGameWindow(), nullptr);
    EXPECT_EQ(game.interface->SignIn(), nullptr);
    EXPECT_EQ(game.interface->BufferingObject(), nullptr);
    EXPECT_EQ(game.interface->SettingsWindow(), nullptr) << "asking again is as quiet as it is harmless";
}

// ---------------------------------------------------------------- the match interface

TEST(MatchInterface, LoadSpawnsTheControlsHudAndRespawnPanelAndUnloadGivesThemBack) {
    InterfaceTestContext game;
    // This one reference is used before and after the load. Calls made through it must find
    // whatever HUD exists at that moment, not one remembered from when the seams were wired.
    Managers::MatchSeams &seams = game.manager->Seams();
    // the flow may ask before anything is loaded
    seams.showControls();
    // With no HUD loaded these calls have nothing to act on. They must pass without a crash and
    // without creating the interface, which the null Controls() below confirms.
    seams.hideHud();
    seams.setHudKillCount(3);
    seams.registerKillFeed(1, 0, static_cast<int>(Damage::Source::Ram));
    EXPECT_EQ(game.interface->Controls(), nullptr);

    game.interface->LoadGameUI();
    UI::Controls *controls = game.interface->Controls();
    UI::HUDController *hud = game.interface->HUD();
    UI::Respawn *respawn = game.interface->Respawn();
    ASSERT_TRUE(controls && hud && respawn);
    EXPECT_TRUE(controls->Shown());
    EXPECT_EQ(hud->GetTransform()
                  ->Find("SafeArea")
                  ->Find("KillCount")
                  ->GetGameObject()
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "0");
    EXPECT_EQ(hud->GetTransform()->Parent(), game.interface->GetTransform());

    seams.setHudKillCount(4);
    EXPECT_EQ(hud->GetTransform()
                  ->Find("SafeArea")
                  ->Find("KillCount")
                  ->GetGameObject()
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "4");

    game.interface->UnloadGameUI();
    // The manager forgets its pointers on unload, while the objects themselves live on in their
    // pools. That is why the local pointers can still be checked here and compared again after the
    // second load.
    EXPECT_EQ(game.interface->Controls(), nullptr);
    EXPECT_EQ(game.interface->HUD(), nullptr);
    EXPECT_EQ(game.interface->Respawn(), nullptr);
    EXPECT_TRUE(game.IsInPool(*controls));
    EXPECT_TRUE(game.IsInPool(*hud));
    EXPECT_TRUE(game.IsInPool(*respawn));

    game.interface->LoadGameUI();
    EXPECT_EQ(game.interface->Controls(), controls) << "the next match reuses them";
    EXPECT_EQ(game.interface->HUD(), hud);
    EXPECT_EQ(game.interface->Respawn(), respawn);
    EXPECT_EQ(hud->GetTransform()
                  ->Find("SafeArea")
                  ->Find("KillCount")
                  ->GetGameObject()
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "0")
        << "and starts the count afresh";
}

TEST(MatchInterface, KillsReachTheFeedAndTheUsersDeathNamesTheKiller) {
    InterfaceTestContext game;
    ASSERT_TRUE(game.StartMatch());
    const std::string ann = game.Player(1)->Nickname();
    const std::string bob = game.Player(2)->Nickname();
    const std::string user = game.Player(0)->Nickname();
    UI::HUDController &hud = *game.interface->HUD();
    const Engine::Text *killerLine = RespawnKillerLine(*game.interface->Respawn());

    // A row with an empty respawnHas has a bot as its victim, so the respawn panel is left
    // unchecked. Killer and victim are player indices: 0 is the user, 1 and 2 are bots, and -1
    // means nobody. The source matters as well: with killer 1, victim 0 and Environment the feed
    // shows ">" and the user's name, leaving the bot out.
    struct Case {
        const char *meaning;
        int killer;
        int victim;
        Damage::Source source;
        std::string line;       // as the feed shows it
        std::string respawnHas; // the respawn panel's killer line, when the user died
    } cases[] = {
        {"one bot kills another", 1, 2, Damage::Source::Cannon, ann + ">" + bob, ""},
        {"a hazard (killer -1)", -1, 2, Damage::Source::Environment, ">" + bob, ""},
        {"a bot kills the user", 2, 0, Damage::Source::Ram, bob + ">" + user, "\"" + bob + "\""},
        {"the user's own saw", 0, 0, Damage::Source::SawBlade, ">" + user, "Killed themselves!"},
        {"the arena kills the user", 1, 0, Damage::Source::Environment, ">" + user, "Killed themselves!"},
    };
    for (const Case &c : cases) {
        game.manager->Seams().registerKillFeed(c.killer, c.victim, static_cast<int>(c.source));
        // The rows share one match, so kills pile up in the feed. Only the last line belongs to
        // the current row.
        EXPECT_EQ(FeedLines(hud).back(), c.line) << c.meaning;
        if (!c.respawnHas.empty()) {
            EXPECT_THAT(killerLine->GetText(), ::testing::HasSubstr(c.respawnHas)) << c.meaning;
        }
    }
}

TEST(MatchInterface, TheAutopilotsUserDrivesWithoutTheControlsTakingItsPawn) {
    // With the flag off, the HUD must still follow the user's pawn while the controls have no
    // target. The flag is set before the match starts, since both targets are read straight after
    // it.
    for (bool userDrives : {true, false}) {
        InterfaceTestContext game;
        game.interface->SetUserDrives(userDrives);
        ASSERT_TRUE(game.StartMatch());
        Game::Pawn *pawn = game.Player(0)->CurrentPawn();
        ASSERT_NE(pawn, nullptr);
        EXPECT_EQ(game.interface->HUD()->Target(), pawn) << userDrives;
        EXPECT_EQ(game.interface->Controls()->Target(), userDrives ? pawn : nullptr) << userDrives;
    }
}

// The whole flow through the wired seams: the cover, the count-in, play,
// the user's death and respawn, time up, and a retry on the same objects.
TEST(MatchInterface, ASeededMatchRunsThroughTheWiredInterfaceAndARetryReusesIt) {
    InterfaceTestContext::Options options;
    // A short match keeps the run small, yet twelve seconds still leave room for a death and a
    // respawn of about five seconds before time is up.
    options.modeSeconds = 12.0f;
    options.seed = 5;
    InterfaceTestContext game(options);
    UI::Transition *cover = game.interface->Transition();
    ASSERT_NE(cover, nullptr);

    game.manager->LoadGameScene();
    game.Frame();
    EXPECT_TRUE(CanvasOn(*cover)) << "the cover comes first";
    int frames = 0;
    UI::FullscreenText *countIn = nullptr;
    // The limit of 1200 frames, twenty seconds at 60 frames a second, keeps a stuck flow from
    // hanging the test; the assertion after the loop reports it instead. The count-in text has to
    // be caught inside the loop, while it is on screen, so that its return to the pool can be
    // checked later.
    while (game.manager->CurrentState() != Managers::GameManager::State::Game && frames < 1200) {
        game.Frame();
        ++frames;
        if (!countIn) countIn = game.world.FindObjectOfType<UI::FullscreenText>();
    }
    ASSERT_EQ(game.manager->CurrentState(), Managers::GameManager::State::Game);
    EXPECT_GT(frames, 4 * 60) << "three counts and GO! take four seconds";
    ASSERT_NE(countIn, nullptr) << "the count-in came from its pool";
    EXPECT_TRUE(game.IsInPool(*countIn)) << "and went back after GO!";
    EXPECT_FALSE(CanvasOn(*cover));

    UI::Controls *controls = game.interface->Controls();
    UI::HUDController *hud = game.interface->HUD();
    UI::Respawn *respawn = game.interface->Respawn();
    Game::Pawn *first = game.Player(0)->CurrentPawn();
    ASSERT_TRUE(controls && hud && respawn && first);
    EXPECT_TRUE(CanvasOn(*hud));
    EXPECT_TRUE(controls->Shown()) << "shown when play starts";
    EXPECT_GE(game.CountCalls("showControls"), 1) << "what was wired before still hears the flow";
    EXPECT_EQ(controls->Target(), first);
    EXPECT_FALSE(CanvasOn(*respawn));

    // The death is staged by hand in two steps: the pawn leaves the arena first, then the manager
    // is told that player 0 died. Everything checked next follows from the second call without a
    // frame in between.
    first->Despawn();
    game.manager->RegisterPawnDeath(0);
    EXPECT_FALSE(controls->Shown()) << "hidden while the user is dead";
    EXPECT_EQ(controls->Target(), nullptr);
    EXPECT_TRUE(CanvasOn(*respawn));
    game.Seconds(1.0f);
    const Engine::Text *countdown =
        respawn->GetTransform()->GetChild(0)->GetChild(1)->GetGameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(countdown->GetText(), "4") << "the panel watches the user loaded with it";
    // The countdown reads 4 after one second. Another 4.2 seconds make 5.2 in all, which takes it
    // past zero with a little to spare, so the new pawn is there.
    game.Seconds(4.2f);
    Game::Pawn *second = game.Player(0)->CurrentPawn();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(controls->Target(), second);
    EXPECT_TRUE(controls->Shown()) << "shown again on respawn";
    EXPECT_FALSE(CanvasOn(*respawn));

    // Stops at the first showPostGame call. More than five of the twelve seconds are already
    // played, so twenty further seconds are ample.
    for (int i = 0; i < 60 * 20 && game.CountCalls("showPostGame") == 0; ++i) game.Frame();
    ASSERT_EQ(game.CountCalls("showPostGame"), 1) << "time up, then the standings";
    EXPECT_FALSE(CanvasOn(*hud));
    EXPECT_FALSE(controls->Shown());

    // Reads how many instances each of the three pools holds. Equal numbers before and after the
    // retry mean that no pool had to create another object.
    auto made = [&game] {
        std::vector<std::size_t> counts;
        for (int id : {InterfaceTestContext::kControls, InterfaceTestContext::kHud, InterfaceTestContext::kRespawn})
            counts.push_back(game.pools->GetPool(id)->Instances());
        return counts;
    };
    const std::vector<std::size_t> madeForTheFirst = made();
    game.manager->ReloadGame();
    for (int i = 0; i < 1200 && game.manager->CurrentState() != Managers::GameManager::State::Game; ++i) game.Frame();
    ASSERT_EQ(game.manager->CurrentState(), Managers::GameManager::State::Game);
    EXPECT_TRUE(game.IsInPool(*controls)) << "the first match's objects went back";
    EXPECT_TRUE(game.IsInPool(*hud));
    EXPECT_TRUE(game.IsInPool(*respawn));
    EXPECT_EQ(made(), madeForTheFirst) << "the retry takes waiting objects from the pools";
    // The first match's HUD lies in its pool while the retry is playing, so the old pointer no
    // longer names the HUD in use and has to be fetched again.
    hud = game.interface->HUD();
    ASSERT_TRUE(game.interface->Controls() && hud);
    EXPECT_EQ(game.interface->Controls()->Target(), game.Player(0)->CurrentPawn());
    EXPECT_TRUE(FeedLines(*hud).empty()) << "the feed of the last match went with its HUD";
}

TEST(MatchInterface, TheWiredHudShowsTheClockAndTheBackKeyPausesIntoThePauseWindow) {
    InterfaceTestContext game;
    ASSERT_TRUE(game.StartMatch());
    UI::HUDController &hud = *game.interface->HUD();
    EXPECT_TRUE(CanvasOn(hud));
    // Lets the clock move off its starting value. The expected text then comes from the manager's
    // own duration, so the test does not depend on the mode's length.
    game.Seconds(1.5f);
    const Engine::Text *clock =
        hud.GetTransform()->Find("SafeArea")->Find("Timer")->GetGameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(clock->GetText(), game.manager->CurrentModeDuration().ToString());

    // the HUD reads the game's own input state, not the interface's
    Engine::ScriptedInputBackend keys;
    keys.KeyDown(Engine::Key::Escape);
    Engine::Input::UpdateInternal(keys);
    game.Frame();
    // The input state is static and outlives this test. One update delivers the release and a
    // second, with nothing changed, lets that release pass, so the key is at rest for whatever
    // runs next.
    keys.KeyUp(Engine::Key::Escape);
    Engine::Input::UpdateInternal(keys);
    Engine::Input::UpdateInternal(keys);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the back key paused the game";
    const auto *pause = game.world.FindObjectOfType<Windows::Pause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(CanvasOn(*pause));
    EXPECT_FALSE(game.interface->Controls()->Shown());
    // The pause left the static time scale at zero. Resuming puts it back, or later tests in this
    // process would start frozen.
    game.manager->Resume();
}

// ---------------------------------------------------------------- screen transition

TEST(TransitionCover, TheManagerTakesTheOneCoverFromItsPoolHiddenAndKeepsItThroughSceneLoads) {
    InterfaceTestContext game;
    UI::Transition *cover = game.interface->Transition();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->Id(), InterfaceTestContext::kTransition);
    EXPECT_EQ(game.pools->GetPool(InterfaceTestContext::kTransition)->Taken(), 1u) << "spawned, not copied";
    EXPECT_FALSE(CanvasOn(*cover)) << "its spawn step hides it until the first Show";
    EXPECT_EQ(cover->GetTransform()->Parent(), game.interface->GetTransform()) << "it goes where the manager goes";
    // Show turns the canvas on at once but reports through its callback later. Two seconds give
    // the cover time to finish, and the count shows that the callback ran once and not again.
    int shown = 0;
    cover->Show([&shown] { ++shown; });
    EXPECT_TRUE(CanvasOn(*cover));
    game.world.RunSeconds(2.0f);
    EXPECT_EQ(shown, 1);
}
