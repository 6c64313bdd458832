/*
 * Plays whole matches through a MatchTestContext, which provides the world, the manager and the
 * participants, and records calls such as showTimeUp by name for CountCalls. Participant 0 is the
 * user. Kills, damage and deaths are reported straight to the manager and not fought out, and time
 * moves only through Frames and Seconds. A match goes from the main menu to the game and on to the
 * post-game state, from where it can be played again.
 */
#include "combat/Pawn.h"
#include "engine/core/Time.h"
#include "support/MatchTestContext.h"

#include <gtest/gtest.h>

using namespace Zindar::Testing;
using State = Quorv::Zindar::Managers::GameManager::State;
using PlayerState = Quorv::Zindar::Players::Player::State;

TEST(MatchFlow, FromTheMainMenuToTheEndOfTheMatch) {
    MatchTestContext context;
    EXPECT_EQ(context.manager->CurrentState(), State::MainMenu);
    EXPECT_TRUE(context.world.Scenes().IsSceneLoaded("MainMenu"));
    EXPECT_EQ(context.manager->PlayerCount(), 1);

    // The menu holds the user alone; starting the match brings the count to four and swaps the
    // menu scene for the arena. All of this is done when the call returns, so no frames are run
    // before the checks.
    context.StartMatch();
    ASSERT_EQ(context.manager->CurrentState(), State::Game);
    EXPECT_FALSE(context.world.Scenes().IsSceneLoaded("MainMenu"));
    EXPECT_TRUE(context.world.Scenes().IsSceneLoaded("Arena"));
    EXPECT_NE(context.manager->CurrentLevelController(), nullptr);
    ASSERT_EQ(context.manager->PlayerCount(), 4);
    EXPECT_EQ(context.Player(0)->Nickname(), "Tester");
    for (int id = 0; id < 4; ++id) {
        Quorv::Zindar::Game::Pawn *pawn = context.Player(id)->CurrentPawn();
        ASSERT_NE(pawn, nullptr) << "participant " << id;
        EXPECT_EQ(pawn->PlayerId(), id);
        EXPECT_TRUE(pawn->Vulnerable()) << "StartGame makes every pawn vulnerable";
        EXPECT_FLOAT_EQ(pawn->GetTransform()->Position().y, 0.3f);
    }
    EXPECT_EQ(context.CountCalls("logLevelStart"), 1);
}

TEST(MatchFlow, ClockEndsTheMatchInTheFirstFrameAtZeroAndOnlyOnce) {
    MatchTestContext::Options options;
    options.modeSeconds = 1.0f;
    MatchTestContext context(options);
    context.StartMatch();
    int frames = 0;
    bool positiveBeforeLastFrame = false;
    // The limit of 100 frames ends the loop if the clock should never run out.
    while (context.manager->CurrentState() == State::Game && frames < 100) {
        // Sampled before the frame runs, so after the loop it tells whether time was still left
        // going into the last one.
        positiveBeforeLastFrame = context.manager->CurrentModeDuration() > 0.0f;
        context.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1) << "1 s of 1/60 s frames, give or take float rounding";
    EXPECT_EQ(context.manager->CurrentState(), State::PostGame);
    EXPECT_TRUE(positiveBeforeLastFrame);
    EXPECT_TRUE(context.manager->CurrentModeDuration() <= 0.0f) << "ends in the first frame at zero";
    // Half a second more in the post-game state would reveal an ending that fires again on later
    // frames.
    context.Frames(30);
    EXPECT_EQ(context.CountCalls("showTimeUp"), 1);
    EXPECT_EQ(context.CountCalls("logLevelEnd"), 1);
    EXPECT_EQ(context.CountCalls("showPostGame"), 1);
}

TEST(MatchFlow, CoinRewardsFollowTheSortedStandings) {
    MatchTestContext::Options options;
    options.modeSeconds = 0.5f;
    MatchTestContext context(options);
    context.StartMatch();
    auto *m = context.manager;
    // participant 2 leads on kills, 3 beats 1 on damage at equal kills
    m->RegisterKill(2);
    m->RegisterKill(2);
    m->RegisterKill(1);
    m->RegisterKill(3);
    // Participants 1 and 3 have one kill each, and 1 scored first, so 1 is ahead until the sort at
    // the end of the match compares 40 damage with 10.
    m->RegisterDamageDealt(3, 40.0f);
    m->RegisterDamageDealt(1, 10.0f);
    m->RegisterDamageDealt(0, 5.0f); // the user: no kill, some damage
    // Twice the length of the match, so it is certainly over.
    context.Seconds(1.0f);
    ASSERT_EQ(m->CurrentState(), State::PostGame);
    EXPECT_EQ(m->GetPlayerRank(2), 0);
    EXPECT_EQ(m->GetPlayerRank(3), 1) << "damage breaks the tie, sorted at the end even without a kill";
    EXPECT_EQ(m->GetPlayerRank(1), 2);
    EXPECT_EQ(m->GetPlayerRank(0), 3);
    // Kills pay 10 coins each and the place pays on top: two kills and first place make 20 + 100,
    // one kill and second place 10 + 50. Damage pays nothing, as participant 0 shows.
    EXPECT_EQ(context.Player(2)->CoinsEarned(), 20 + 100);
    EXPECT_EQ(context.Player(3)->CoinsEarned(), 10 + 50);
    EXPECT_EQ(context.Player(1)->CoinsEarned(), 10 + 25);
    EXPECT_EQ(context.Player(0)->CoinsEarned(), 0) << "beyond the reward list: nothing for the place";
    EXPECT_EQ(context.CountCalls("playGlobalEffect"), 1) << "end sound only: no win sound for a fourth place";
}

TEST(Standings, KillsSortStablyAndTheCrownFollowsTheLeader) {
    MatchTestContext context;
    context.StartMatch();
    auto *m = context.manager;
    // Ranks count from 0, and an identifier that is not in the match gives -1.
    EXPECT_EQ(m->GetPlayerRank(0), 0) << "a fresh list is in identifier order";

    m->RegisterKill(-1); // a hazard's kill changes nothing
    EXPECT_EQ(m->GetPlayerRank(0), 0);
    EXPECT_FALSE(context.Player(0)->HasCrown());

    m->RegisterKill(2);
    EXPECT_TRUE(context.Player(2)->HasCrown()) << "the first kill crowns the killer";
    EXPECT_TRUE(context.Player(2)->CurrentPawn()->CrownActive());
    // Both now have one kill. The sort is stable, so 3 moves up behind 2 but not past it, and the
    // crown stays until 3 scores again.
    m->RegisterKill(3);
    EXPECT_TRUE(context.Player(2)->HasCrown()) << "a tie keeps the leader ahead";
    EXPECT_EQ(m->GetPlayerRank(3), 1);
    m->RegisterKill(3);
    EXPECT_TRUE(context.Player(3)->HasCrown());
    EXPECT_FALSE(context.Player(2)->HasCrown());
    EXPECT_FALSE(context.Player(2)->CurrentPawn()->CrownActive());

    // The order is now 3 with two kills, then 2 and 0 with one each. The effect count covers the
    // whole match, so it also shows that the kills by 2 and 3 made no sound.
    m->RegisterKill(0);
    EXPECT_EQ(context.CountCalls("playGlobalEffect"), 1) << "the kill sound is for the user's kills";
    EXPECT_EQ(m->GetPlayerRank(0), 2);
    EXPECT_EQ(m->GetPlayerRank(99), -1);
    // Even 1000 damage leaves participant 1 last, since the order is refreshed by kills and at the
    // end of the match, not by damage.
    m->RegisterDamageDealt(1, 1000.0f);
    EXPECT_EQ(m->GetPlayerRank(1), 3) << "damage alone does not re-sort";
}

TEST(Respawn, DeadParticipantComesBackAfterTheDelayWithANewPawn) {
    MatchTestContext context;
    context.StartMatch();
    Quorv::Zindar::Game::Pawn *firstPawn = context.Player(2)->CurrentPawn();
    // The pawn goes back to its pool first and the manager hears of the death second. Having been
    // returned, the same object can be handed out again at the respawn.
    firstPawn->Despawn();
    context.manager->RegisterPawnDeath(2);
    EXPECT_EQ(context.Player(2)->CurrentState(), PlayerState::Dead);
    EXPECT_EQ(context.Player(2)->CurrentPawn(), nullptr);
    // The two waits bracket the delay: still dead after 4.9 s, alive by 5.1 s.
    context.Seconds(4.9f);
    EXPECT_EQ(context.Player(2)->CurrentState(), PlayerState::Dead);
    context.Seconds(0.2f);
    EXPECT_EQ(context.Player(2)->CurrentState(), PlayerState::Alive);
    ASSERT_NE(context.Player(2)->CurrentPawn(), nullptr);
    EXPECT_EQ(context.Player(2)->CurrentPawn(), firstPawn) << "the pooled pawn is reused";
    EXPECT_EQ(context.Player(2)->CurrentPawn()->PlayerId(), 2);
}

TEST(Pause, FreezesTheClockAndRespawnsAndLeavesADeadUsersPanel) {
    MatchTestContext context;
    context.StartMatch();
    context.Player(0)->CurrentPawn()->Despawn();
    context.manager->RegisterPawnDeath(0);
    EXPECT_EQ(context.CountCalls("showRespawnPanel"), 1);
    // The clock is split into minutes and seconds, so both are joined into total seconds: 1 minute
    // 30 gives 90. The seconds alone would miss a change of whole minutes.
    const float clockBefore = context.manager->CurrentModeDuration().Second() +
                              60.0f * static_cast<float>(context.manager->CurrentModeDuration().Minute());
    // Drops the calls made by the start and the death, so the counts below cover the pause and
    // what follows.
    context.calls.clear();

    context.manager->Pause();
    // Longer than the respawn delay, so a delay that kept running during the pause would bring the
    // user back here.
    context.Seconds(10.0f);
    const float clockAfter = context.manager->CurrentModeDuration().Second() +
                             60.0f * static_cast<float>(context.manager->CurrentModeDuration().Minute());
    EXPECT_FLOAT_EQ(clockAfter, clockBefore);
    EXPECT_EQ(context.Player(0)->CurrentState(), PlayerState::Dead);
    EXPECT_EQ(context.CountCalls("showBanner"), 0) << "a dead user already has the banner";

    context.manager->Resume();
    // The user is still dead after resuming, so the controls stay hidden and the banner stays up
    // until the respawn.
    EXPECT_EQ(context.CountCalls("showControls"), 0);
    EXPECT_EQ(context.CountCalls("hideBanner"), 0);
    // Long enough for the full delay, whatever part of it had passed before the pause.
    context.Seconds(5.1f);
    EXPECT_EQ(context.Player(0)->CurrentState(), PlayerState::Alive);
    EXPECT_EQ(context.CountCalls("showControls"), 1) << "the respawn shows the controls";
}

namespace {

// A half-second match of four participants, played to its end.
class Retry : public ::testing::Test {
protected:
    // Static because the context member's initialiser calls it while the fixture is still being
    // built.
    static MatchTestContext::Options HalfSecondMatch() {
        MatchTestContext::Options options;
        options.modeSeconds = 0.5f;
        return options;
    }
    void SetUp() override {
        context.StartMatch();
        context.Seconds(1.0f);
        // A fatal failure in SetUp keeps the test body from running against a match that has not
        // ended.
        ASSERT_EQ(context.manager->CurrentState(), State::PostGame);
    }

    MatchTestContext context{HalfSecondMatch()};
};

} // namespace

TEST_F(Retry, RunsTheCountInAgainAndStartsOnce) {
    // Must be set before the reload. The context then keeps the count-in's completion callback in
    // pendingCountIn, so the state in between can be examined and the test decides when the count
    // ends.
    context.holdCountIn = true;
    // The first match logged a level start of its own; without this the count below would be 2.
    context.calls.clear();

    context.manager->ReloadGame();
    EXPECT_EQ(context.CountCalls("startCountIn"), 1);
    EXPECT_EQ(context.manager->CurrentState(), State::PostGame) << "stays until the count-in completes";
    context.manager->Resume(); // resuming during the count-in shows no controls
    EXPECT_EQ(context.CountCalls("showControls"), 0);
    ASSERT_TRUE(context.pendingCountIn);
    // Stands in for the count-in reaching its end; this is what moves the manager on to
    // State::Game.
    context.pendingCountIn();
    EXPECT_EQ(context.manager->CurrentState(), State::Game);
    EXPECT_EQ(context.CountCalls("logLevelStart"), 1);
    EXPECT_EQ(context.manager->PlayerCount(), 4) << "the same participants play again";
}

TEST_F(Retry, TheLevelLoadTopsUpThePawnPoolBeforeThePawnsAreTaken) {
    // The reference is taken before the reload and read after it, so the test relies on the pool
    // staying in place across the level load.
    const Quorv::Zindar::Pooling::Pool &pawns = *context.pools->GetPool(context.PawnTemplate()->Id());
    ASSERT_EQ(pawns.PeakTaken(), 4u) << "four participants";
    ASSERT_EQ(pawns.Instances(), 4u) << "the first match makes them on demand";

    // No count-in is held here, so the pawns are already taken when the call returns and no frame
    // is needed.
    context.manager->ReloadGame();
    EXPECT_GT(pawns.Instances(), 4u) << "the load made spares";
    EXPECT_EQ(pawns.Taken(), 4u);
    EXPECT_GE(pawns.Queue().Count(), 2u) << "spares are left once the participants have their pawns";
}

TEST(MatchFlow, QuitReturnsToTheMainMenuWithTheUserAlone) {
    MatchTestContext context;
    context.StartMatch();
    // Keeps the address so that the check after quitting proves it is the same participant, not a
    // new one with the same details.
    Quorv::Zindar::Players::Player *user = context.Player(0);
    context.manager->LoadMainMenuScene();
    // Gives the scene change a few frames to finish before the loaded scenes are examined.
    context.Frames(3);
    EXPECT_EQ(context.manager->CurrentState(), State::MainMenu);
    EXPECT_FALSE(context.world.Scenes().IsSceneLoaded("Arena"));
    EXPECT_TRUE(context.world.Scenes().IsSceneLoaded("MainMenu"));
    EXPECT_EQ(context.manager->PlayerCount(), 1);
    EXPECT_EQ(context.Player(0), user) << "the user's participant is kept";
    EXPECT_EQ(context.manager->CurrentLevelController(), nullptr);
}

TEST(MatchFlow, FirstStartWithoutANicknameShowsTheNicknameWindowOnly) {
    MatchTestContext::Options options;
    options.nickname = "";
    MatchTestContext context(options);
    // Start-up has already happened in the context's constructor. Music and quality are set even
    // without a name, but the menu scene is held back.
    EXPECT_EQ(context.CountCalls("showNicknameWindow"), 1);
    EXPECT_EQ(context.CountCalls("playMusic"), 1);
    EXPECT_EQ(context.CountCalls("setQualityLevel"), 1);
    EXPECT_FALSE(context.world.Scenes().IsSceneLoaded("MainMenu"));
    // The name is stored first and the menu loaded second, by an explicit call; the participant in
    // the menu then carries the new name.
    context.manager->SignUp("Newcomer");
    context.manager->LoadMainMenuScene();
    context.Frames(2);
    EXPECT_TRUE(context.world.Scenes().IsSceneLoaded("MainMenu"));
    EXPECT_EQ(context.Player(0)->Nickname(), "Newcomer");
}
