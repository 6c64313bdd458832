/*
 * Tests how key states become a car's actions, first with Decide alone and then with Drive in a
 * real match. The first part feeds made-up controls frame by frame and looks at the returned
 * actions, so timing is counted in frames of 1/60 s. The second runs a headless session with its
 * autopilot off, so that the user's pawn is steered by the keys, and follows it to its death.
 * Order matters there: in a frame the driver acts before the world ticks.
 */
#include "app/HeadlessSession.h"
#include "app/UserDriver.h"
#include "combat/Car.h"
#include "combat/Damage.h"
#include "engine/audio/AudioSource.h"
#include "combat/Health.h"
#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "engine/core/Log.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "skills/Ram.h"
#include "skills/SkillManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using Zindar::App::HeadlessSession;
using Zindar::App::UserDriver;
using namespace Quorv::Zindar;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Engine::MatchControls PickupHeld(bool held) {
    Engine::MatchControls c;
    // The pressed flag is left at its default, so the driver has to time the hold from held and
    // notice the release by itself.
    c.pickupSkill.held = held;
    return c;
}

// Holds the pickup-skill key for `heldFrames` frames, then lets go; counts
// the uses and the frame of the first.
struct Gesture {
    int uses = 0;
    int firstUseFrame = -1;
};
Gesture PressFor(int heldFrames) {
    UserDriver driver;
    Gesture g;
    // The key is down on frames 0 to heldFrames - 1 and up from heldFrames on; the two frames
    // after the release would show a use that came late or twice.
    for (int f = 0; f <= heldFrames + 2; ++f) {
        if (driver.Decide(PickupHeld(f < heldFrames), kFrame).useCurrentSkill) {
            if (g.uses++ == 0) g.firstUseFrame = f;
        }
    }
    return g;
}

TEST(UserDriver, PickupSkillKeyTapsOnAQuickReleaseAndRepeatsThroughAHold) {
    // 15 frames: released after 0.25 s, a tap on the release frame
    const Gesture tap = PressFor(15);
    EXPECT_EQ(tap.uses, 1);
    EXPECT_EQ(tap.firstUseFrame, 15);
    // 60 frames (1 s): no tap on release, one use a frame from 0.3 s held on
    const Gesture hold = PressFor(60);
    EXPECT_EQ(hold.firstUseFrame, 18) << "0.3 s after the press";
    // Frames 18 to 59 give 42 uses, since 18/60 is 0.3 s; the release on frame 60 adds none.
    EXPECT_EQ(hold.uses, 60 - 18);
    // one frame: still a tap
    EXPECT_EQ(PressFor(1).uses, 1);
}

TEST(UserDriver, DriftFollowsTheHeldKeyAndOtherKeysActOnTheirPress) {
    UserDriver driver;
    Engine::MatchControls c;
    c.drift.held = c.drift.pressed = true;
    c.defaultSkill.pressed = c.defaultSkill.held = true;
    // This has length 1, so even a limit to the unit circle would leave it unchanged.
    c.move = {0.6f, 0.8f};
    UserDriver::Actions a = driver.Decide(c, kFrame);
    EXPECT_TRUE(a.startDrift);
    EXPECT_TRUE(a.useDefaultSkill);
    EXPECT_EQ(a.input, glm::vec2(0.6f, 0.8f));
    c.drift.pressed = c.defaultSkill.pressed = false; // both still held
    a = driver.Decide(c, kFrame);
    EXPECT_FALSE(a.startDrift) << "the drift starts once";
    EXPECT_FALSE(a.useDefaultSkill) << "the ram fires on the press only";
    c.drift.held = false;
    c.drop.pressed = c.drop.held = true;
    a = driver.Decide(c, kFrame);
    EXPECT_TRUE(a.endDrift);
    EXPECT_TRUE(a.drop);
}

// A real match, the user's pawn driven by the keys instead of the autopilot.
struct DrivenMatch {
    HeadlessSession session;
    UserDriver driver;
    // Refers into session, so session has to be declared before it: members are initialised in the
    // order of their declaration.
    Managers::GameManager &manager;

    DrivenMatch() : session(Options()), manager(*session.Game().Manager()) {
        manager.LoadGameScene();
        // Waits at most 600 frames, or 10 s of game time; the test itself asserts that the Game
        // state was reached.
        for (int f = 0; f < 600 && manager.CurrentState() != Managers::GameManager::State::Game; ++f)
            session.World().Tick(kFrame);
    }
    static HeadlessSession::Options Options() {
        // Options is evaluated before session is constructed, so the start-up is already quiet.
        Engine::Log::SetQuiet(true);
        HeadlessSession::Options options;
        options.seed = 5;
        options.players = 3;
        options.duration = 60.0f;
        options.autopilot = false;
        return options;
    }
    Players::Player &User() { return *manager.GetPlayer(0); }
    void Frames(int count, const Engine::MatchControls &controls) {
        for (int i = 0; i < count; ++i) {
            driver.Drive(manager, controls, kFrame);
            session.World().Tick(kFrame);
        }
    }
};

TEST(UserDriver, DrivesTheUsersLivePawnAndLetsGoOfItAtDeath) {
    DrivenMatch match;
    ASSERT_EQ(match.manager.CurrentState(), Managers::GameManager::State::Game);
    Game::Pawn *pawn = match.User().CurrentPawn();
    ASSERT_NE(pawn, nullptr);

    Engine::MatchControls forward;
    forward.move = {0.0f, 1.0f}; // world +z
    const glm::vec3 start = pawn->GetTransform()->Position();
    match.Frames(60, forward);
    EXPECT_EQ(match.driver.Target(), pawn);
    EXPECT_GT(pawn->GetTransform()->Position().z - start.z, 1.0f) << "a second of full stick moves the car";
    const auto *engine = pawn->GetCar()->GetGameObject()->GetComponent<Engine::AudioSource>();
    ASSERT_NE(engine, nullptr);
    EXPECT_GT(engine->Pitch(), 1.0f) << "the engine sings higher at speed";

    Engine::MatchControls drift = forward;
    drift.drift.held = drift.drift.pressed = true;
    match.Frames(1, drift);
    EXPECT_EQ(pawn->GetMovement().CurrentState(), Game::Movement::State::Drifting);
    // These controls have no drift held, so this frame is the release that ends the drift.
    match.Frames(1, forward);
    EXPECT_EQ(pawn->GetMovement().CurrentState(), Game::Movement::State::Normal);

    Engine::MatchControls ram;
    ram.defaultSkill.pressed = ram.defaultSkill.held = true;
    match.Frames(1, ram);
    EXPECT_GT(pawn->SkillManager().DefaultSkill()->Cooldown(), 0.0f) << "Space fired the ram";

    // the user dies; the pawn goes back to its pool and may be a bot's next
    pawn->GetHealth().AddDamage(Game::Damage(1, Game::Damage::Source::Ram, 1.0e6f));
    match.Frames(2, forward);
    ASSERT_EQ(match.User().CurrentState(), Players::Player::State::Dead);
    EXPECT_EQ(match.driver.Target(), nullptr);
    for (int id = 1; id < match.manager.PlayerCount(); ++id) {
        Game::Pawn *botPawn = match.manager.GetPlayer(id)->CurrentPawn();
        if (!botPawn) continue;
        // Differs from the stick position in forward, so a write by the driver would show.
        const glm::vec2 before{0.123f, -0.456f};
        botPawn->GetMovement().SetInput(before);
        // No world tick comes between setting and reading the input, which keeps the bot from
        // changing it itself.
        match.driver.Drive(match.manager, forward, kFrame);
        EXPECT_EQ(botPawn->GetMovement().Input(), before) << "a bot's pawn is never driven by the keys";
    }
}

} // namespace
