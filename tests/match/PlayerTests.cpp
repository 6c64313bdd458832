/*
 * Checks how participants rank against each other, how they die and come back, and what the two
 * kinds of reset clear, on HumanPlayer objects built directly with no match around them. Callbacks
 * installed before a state change record what it triggers and in which order. Only the countdown
 * test needs an Engine::World, because there the respawn time runs down through world ticks, each
 * followed by an Update call.
 */
#include "engine/core/World.h"
#include "match/HumanPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Quorv::Zindar::Players::HumanPlayer;
using Quorv::Zindar::Players::Player;

TEST(Player, StandingsOrderComparesKillsThenDamageOnly) {
    struct Case {
        int killsA;
        float damageA;
        int killsB;
        float damageB;
        bool greater;
        bool less;
    } cases[] = {
        {3, 0.0f, 2, 500.0f, true, false},  // kills first
        {2, 80.0f, 2, 50.0f, true, false},  // same kills: damage decides
        {2, 50.0f, 2, 80.0f, false, true},  //
        {2, 50.0f, 2, 50.0f, false, false}, // equal: neither
    };
    for (const Case &c : cases) {
        HumanPlayer a(0, "a");
        HumanPlayer b(1, "b");
        a.SetKillCount(c.killsA);
        a.SetDamageDealt(c.damageA);
        b.SetKillCount(c.killsB);
        b.SetDamageDealt(c.damageB);
        a.SetCoinsEarned(1000); // never takes part
        EXPECT_EQ(a > b, c.greater);
        EXPECT_EQ(a < b, c.less);
    }
}

TEST(Player, ZeroRespawnDurationRevivesWithinTheDeathCall) {
    HumanPlayer player(0, "u");
    std::vector<std::string> order;
    player.SetOnDeath([&] { order.push_back("death"); });
    player.SetOnAlive([&] { order.push_back("alive"); });
    player.SetRespawnDuration(0.0f);
    // The duration has to be set before this call: with 0, the death callback and the revival both
    // run inside it.
    player.SetCurrentState(Player::State::Dead);
    EXPECT_EQ(order, (std::vector<std::string>{"death", "alive"}));
    EXPECT_EQ(player.CurrentState(), Player::State::Alive);
}

TEST(Player, CountdownRevivesInTheUpdateThatReachesZero) {
    Engine::World world;
    HumanPlayer player(0, "u");
    int alive = 0;
    player.SetOnAlive([&] { ++alive; });
    player.SetRespawnDuration(1.0f);
    player.SetCurrentState(Player::State::Dead);
    // Four frames of 0.25 add up to exactly 1.0, since 0.25 has an exact binary form, so the
    // revival must fall in frame 4 and in no other.
    for (int frame = 1; frame <= 4; ++frame) {
        world.Tick(0.25f);
        player.Update();
        EXPECT_EQ(alive, frame == 4 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(player.CurrentState(), Player::State::Alive);
    world.Tick(0.25f);
    player.Update();
    EXPECT_EQ(alive, 1) << "an alive participant's update does nothing";
}

TEST(Player, ResetAndResetStateClearWhatTheyShouldWithoutCallbacks) {
    HumanPlayer player(0, "u");
    int kills = 0;
    player.SetOnKillCountChanged([&](int k) { kills = k; });
    player.SetKillCount(4);
    EXPECT_EQ(kills, 4);
    player.SetDamageDealt(12.0f);
    player.SetCoinsEarned(30);
    player.SetHasCrown(true);
    player.SetRespawnDuration(5.0f);

    player.ResetState();
    EXPECT_EQ(player.KillCount(), 0);
    EXPECT_EQ(kills, 4) << "fields are written directly";
    EXPECT_FALSE(player.HasCrown());
    player.SetKillCount(1);
    EXPECT_EQ(kills, 1) << "ResetState keeps the callbacks";

    player.Reset();
    player.SetKillCount(2);
    EXPECT_EQ(kills, 1) << "Reset drops the callbacks";
    EXPECT_EQ(player.Nickname(), "u");
    // Unlike the callbacks, the nickname and the respawn duration outlive both resets.
    EXPECT_FLOAT_EQ(player.RespawnDuration(), 5.0f);
    EXPECT_EQ(player.CurrentState(), Player::State::Alive);
}
