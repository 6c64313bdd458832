/*
 * Plays a one-player match and checks that the hints appear in turn, each going once its action is
 * done, with the finish callback fired once. HintMatch builds the game, then the hints over it,
 * and brings the manager to the menu. A test that wants hints calls Begin before StartMatch, then
 * steps the world with Seconds, whose `hands` act on the pawn, and reads the screen back through
 * Shown.
 */
#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "content/GameBootstrap.h"
#include "content/ui/HintLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "pooling/PoolObject.h"
#include "skills/PickupableSkill.h"
#include "skills/SkillManager.h"
#include "support/FixtureContent.h"
#include "support/ReachMenu.h"
#include "ui/FirstMatchHints.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Quorv::Zindar;
using Hints = UI::FirstMatchHints;
using State = Managers::GameManager::State;

namespace {

// A first match with the user alone in the arena, the hints over it, and
// the user's car driven by the test's own hands.
class HintMatch {
public:
    explicit HintMatch(float matchSeconds = 120.0f) {
        Engine::Log::SetQuiet(true);
        Zindar::Content::MatchSettings boot;
        boot.standInNickname = "Tester";
        boot.players = 1;
        boot.duration = matchSeconds;
        game = std::make_unique<Zindar::Content::GameBootstrap>(world, boot);
        game->Interface()->SetUserDrives(false);
        {
            Engine::World::ConstructionScope scope(world);
            hints = layout.Build(world);
        }
        hints->SetOnFinished([this] { ++finished; });
        manager = game->Manager();
        Zindar::Testing::ReachMenu(world, *manager);
        manager->GetPlayer(0)->SetCar(game->Cars().Cars().front());
    }
    ~HintMatch() { Engine::Log::SetQuiet(false); }

    bool StartMatch() {
        manager->LoadGameScene();
        // Gives up after 900 frames, 15 seconds at the 60 a second that Seconds counts with, so a
        // match that never starts fails the caller's assert instead of hanging the run.
        for (int f = 0; f < 900 && manager->CurrentState() != State::Game; ++f) world.RunFrames(1);
        return manager->CurrentState() == State::Game;
    }
    Game::Pawn *Pawn() const { return manager->GetPlayer(0)->CurrentPawn(); }
    // `hands` acts on the car before every frame
    void Seconds(float seconds, const std::function<void(Game::Pawn &)> &hands = {}) {
        // Rounds to the nearest whole frame: 0.7 seconds is 42 frames even if the product lands
        // just below 42, where a plain cast would give 41.
        for (int f = 0; f < static_cast<int>(seconds * 60.0f + 0.5f); ++f) {
            // Without a pawn the frame still runs, only without hands, so the time asked for
            // passes either way.
            if (hands && Pawn()) hands(*Pawn());
            world.RunFrames(1);
        }
    }
    std::string Shown() const {
        // An empty string means no hint is visible, whatever text the label still holds.
        return hints->Showing() && hints->Panel()->ActiveInHierarchy() ? hints->Label()->GetText() : std::string();
    }
    // a machine gun in the pawn's pickup slot, as a pickup puts it there
    void GiveMachineGun() {
        auto *gun = game->PrefabNamed("MachineGun")
                        ->Asset(world)
                        ->GetComponent<Pooling::PoolObject>()
                        ->Spawn<Skills::PickupableSkill>(nullptr);
        // A failed assert leaves only this helper; the calling test carries on.
        ASSERT_NE(gun, nullptr);
        Pawn()->SkillManager().PickupSkill(gun);
        gun->GetGameObject()->SetActive(true);
        gun->SetOwner(Pawn());
    }

    // Members are destroyed in reverse order, so the game goes before the world it was built on,
    // and the content outlives both.
    Zindar::Testing::FixtureContent content;
    Engine::World world;
    std::unique_ptr<Zindar::Content::GameBootstrap> game;
    Zindar::Content::Ui::HintLayout layout{nullptr};
    Hints *hints = nullptr;
    Managers::GameManager *manager = nullptr;
    int finished = 0;
};

void Steer(Game::Pawn &pawn) { pawn.GetMovement().SetInput({1.0f, 0.0f}); }
void LetGo(Game::Pawn &pawn) { pawn.GetMovement().SetInput({0.0f, 0.0f}); }

} // namespace

TEST(FirstMatchHints, OneAtATimeInOrderEachGoneOnlyOnceItIsDone) {
    HintMatch match;
    match.hints->Begin();
    ASSERT_TRUE(match.StartMatch());
    const auto &texts = Zindar::Content::Ui::HintLayout::Texts();

    match.Seconds(3.0f, LetGo);
    EXPECT_EQ(match.Shown(), texts[0]) << "waiting does not dismiss a hint";
    // These 30 frames and the 42 below make 1.2 seconds of steering: the hint outlasts the first
    // part and is answered by the total.
    match.Seconds(0.5f, Steer);
    EXPECT_EQ(match.Shown(), texts[0]) << "a moment of steering is not yet enough";
    match.Seconds(0.7f, Steer);
    // Half a second beyond the gap puts the check after the pause between two hints.
    match.Seconds(Hints::kGapSeconds + 0.5f, LetGo);
    EXPECT_EQ(match.hints->Current(), static_cast<int>(Hints::Hint::Ram));
    EXPECT_EQ(match.Shown(), texts[1]);

    match.Seconds(2.0f, Steer);
    EXPECT_EQ(match.Shown(), texts[1]) << "steering does not answer the ram's hint";
    match.Pawn()->SkillManager().UseDefaultSkill();
    match.Seconds(Hints::kGapSeconds + 0.5f);
    EXPECT_EQ(match.Shown(), texts[2]);

    match.Seconds(3.0f, [](Game::Pawn &pawn) { pawn.SkillManager().UseDefaultSkill(); });
    EXPECT_EQ(match.Shown(), texts[2]) << "only a picked-up weapon answers it";
    match.GiveMachineGun();
    match.Seconds(0.1f); // a skill readies itself on its first frame
    match.Pawn()->SkillManager().UseCurrentSkill();
    match.Seconds(Hints::kGapSeconds + 0.5f);
    EXPECT_EQ(match.Shown(), texts[3]);
    EXPECT_EQ(match.finished, 0);

    // The state is set again before each of the 36 frames, so each starts as a drift whatever the
    // movement did with it in the last one.
    match.Seconds(0.6f, [](Game::Pawn &pawn) {
        pawn.GetMovement().SetCurrentState(Game::Movement::State::Drifting);
        Steer(pawn);
    });
    match.Seconds(Hints::kGapSeconds + 0.5f, LetGo);
    EXPECT_EQ(match.Shown(), "");
    EXPECT_FALSE(match.hints->Running());
    EXPECT_EQ(match.finished, 1) << "told once, to be remembered";
}

TEST(FirstMatchHints, TheyBelongToTheFirstMatchAndNeverShowAgainAfterIt) {
    // A four second match against the 1 + 4 seconds played below, so the time runs out during the
    // second call.
    HintMatch match(4.0f);
    match.hints->Begin();
    ASSERT_TRUE(match.StartMatch());
    match.Seconds(1.0f, LetGo);
    EXPECT_EQ(match.Shown(), Zindar::Content::Ui::HintLayout::Texts()[0]);
    match.Seconds(4.0f, LetGo); // the clock runs out with the first hint undone
    ASSERT_NE(match.manager->CurrentState(), State::Game);
    EXPECT_FALSE(match.hints->Running());
    // The callback comes though no hint was answered, because the end of the match ends the hints
    // too.
    EXPECT_EQ(match.finished, 1);

    match.manager->ReloadGame();
    for (int f = 0; f < 900 && match.manager->CurrentState() != State::Game; ++f) match.world.RunFrames(1);
    ASSERT_EQ(match.manager->CurrentState(), State::Game);
    for (int f = 0; f < 120; ++f) {
        // Checked frame by frame for two seconds, so a hint that flashes up for a single frame is
        // caught as well.
        match.world.RunFrames(1);
        ASSERT_EQ(match.Shown(), "") << "frame " << f << " of the retry";
    }
    EXPECT_EQ(match.finished, 1);
}

TEST(FirstMatchHints, NotBegunTheyShowNothing) {
    HintMatch match;
    ASSERT_TRUE(match.StartMatch());
    match.Seconds(2.0f, Steer);
    EXPECT_EQ(match.Shown(), "");
    EXPECT_FALSE(match.hints->Panel()->ActiveSelf());
    EXPECT_EQ(match.finished, 0);
}
