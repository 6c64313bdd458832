/*
 * Checks the statistics collector against matches whose events are known from another source. The
 * first test plays a match with two scripted kills and compares the record with what the test
 * hears on the same callbacks and with the session's standings. The second plays one seed with and
 * without the collector and expects equal results. The last drops pickups on pawns in small arenas
 * and counts those taken. In the session tests the collector is declared before the session, which
 * holds a pointer to it, and so outlives it.
 */
#include "app/HeadlessSession.h"
#include "app/MatchStatistics.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "combat/Pawn.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "skills/Pickupable.h"
#include "skills/SkillArena.h"
#include "skills/WeaponsArena.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using Zindar::App::HeadlessSession;
using Zindar::App::MatchRecord;
using Zindar::App::MatchStatistics;
using namespace Quorv::Zindar;
using Game::Damage;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kLethal = 1.0e6f; // beyond any car's health and armor

// Kills through the pawns' own health models at set times of play: a ram
// kill, then a hazard kill, each in the physics step of the frame whose end
// is the given time.
class ScriptedKills : public Engine::Behaviour {
public:
    struct Kill {
        double seconds; // of play, at the end of the frame
        int killer;
        int victim;
        Damage::Source source;
        // Doubles as the flag for a kill already done: below zero means it is still waiting.
        double firedAt = -1.0; // the frame end it fired in
    };
    std::vector<Kill> kills;
    // Must be set to the match's duration before play, since the time played is worked out from it
    // and the clock, which counts down.
    float matchSeconds = 0.0f;

    void FixedUpdate() override {
        Managers::GameManager *manager = Managers::GameManager::Instance();
        // Lets nothing fire before play begins or after it ends.
        if (!manager || manager->CurrentState() != Managers::GameManager::State::Game) return;
        // the clock still holds this frame's step, which the manager takes after the physics
        const auto clock = manager->CurrentModeDuration();
        // In a 6 s match with 4 s and one frame left on the clock, this gives 6 - 4 - 1/60 + 1/60
        // = 2.0, the end of the current frame.
        const double frameEnd = matchSeconds - (clock.Minute() * 60.0 + clock.Second()) + kFrame;
        for (Kill &kill : kills) {
            // Half a frame of slack picks the frame whose end is nearest the set time. A kill due
            // at 2.0 is passed over at 1.983 and fires at 2.0 even if rounding leaves the clock a
            // little short.
            if (kill.firedAt >= 0.0 || frameEnd + kFrame / 2 < kill.seconds) continue;
            Game::Pawn *pawn = manager->GetPlayer(kill.victim)->CurrentPawn();
            // A victim without a car leaves the kill waiting, and it is tried again in the next
            // step.
            if (!pawn) continue;
            pawn->GetHealth().AddDamage(Damage(kill.killer, kill.source, kLethal));
            // Stepped by hand so the hit is dealt with in this very step, whatever the order in
            // which the behaviours update.
            pawn->GetHealth().FixedUpdate();
            kill.firedAt = frameEnd;
        }
    }
};

struct Heard {
    int killer, victim, source;
};

} // namespace

TEST(MatchStatistics, SeesExactlyTheKillsAndDamageOfAScriptedMatch) {
    Engine::Log::SetQuiet(true);
    MatchStatistics statistics;
    Zindar::Content::MatchSettings options;
    options.seed = 9;
    options.players = 4;
    options.duration = 6.0f;
    options.autopilot = false;
    HeadlessSession session(options, {{}, &statistics});
    // one physics step in every frame, so a kill's frame is known
    session.World().SetFixedDeltaTime(Engine::World::kHeadlessFrameTime);
    ScriptedKills *script = nullptr;
    {
        Engine::World::ConstructionScope scope(session.World());
        Engine::GameObject *object = session.World().CreateGameObject("ScriptedKills");
        // Keeps the script alive through scene loads, which would otherwise destroy it before the
        // match is played.
        session.World().DontDestroyOnLoad(object);
        script = object->AddComponent<ScriptedKills>();
    }
    script->matchSeconds = options.duration;
    // A killer of -1 stands for no player, as with a hazard.
    script->kills = {{2.0, 1, 2, Damage::Source::Ram}, {4.0, -1, 3, Damage::Source::Environment}};
    // heard on the seams beside the collector, which must keep what was wired before it
    Managers::MatchSeams &seams = session.Game().Manager()->Seams();
    std::vector<Heard> heard;
    std::array<double, MatchRecord::kSources> heardDamage{};
    // The capture copies the earlier callback before the assignment replaces it. Calling it at the
    // end passes every kill on, so this list and the collector see the same calls in the same
    // order.
    seams.registerKillFeed = [&heard, inner = seams.registerKillFeed](int killer, int victim, int source) {
        heard.push_back({killer, victim, source});
        inner(killer, victim, source);
    };
    // Only the two scripted sources are added up. The record has its own list of sources, in which
    // Environment damage counts as Hazard, so the index is named here and not cast from the
    // damage.
    seams.registerDamage = [&heardDamage, inner = seams.registerDamage](const Damage &damage) {
        if (damage.source == Damage::Source::Environment)
            heardDamage[static_cast<std::size_t>(MatchRecord::Source::Hazard)] += damage.value;
        if (damage.source == Damage::Source::Ram)
            heardDamage[static_cast<std::size_t>(MatchRecord::Source::Ram)] += damage.value;
        inner(damage);
    };

    HeadlessSession::MatchResult result;
    ASSERT_TRUE(session.PlayMatch(result));
    // A kill that never fired would still hold -1 and make the time comparisons below meaningless.
    ASSERT_GE(script->kills[0].firedAt, 0.0) << "the ram kill fired";
    ASSERT_GE(script->kills[1].firedAt, 0.0) << "the hazard kill fired";

    const MatchRecord &record = statistics.Record();
    EXPECT_FALSE(statistics.InMatch());
    EXPECT_NEAR(record.playSeconds, options.duration, kFrame + 1e-9);
    EXPECT_DOUBLE_EQ(record.matchSeconds, options.duration);
    ASSERT_EQ(record.kills.size(), heard.size()) << "every kill of the feed, none twice";
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(record.kills[i].killer, heard[i].killer) << "kill " << i;
        EXPECT_EQ(record.kills[i].victim, heard[i].victim) << "kill " << i;
    }
    auto find = [&record](int victim, MatchRecord::Source source) -> const MatchRecord::Kill * {
        for (const MatchRecord::Kill &kill : record.kills)
            if (kill.victim == victim && kill.source == source) return &kill;
        return nullptr;
    };
    const MatchRecord::Kill *ram = find(2, MatchRecord::Source::Ram);
    ASSERT_NE(ram, nullptr);
    EXPECT_EQ(ram->killer, 1);
    // Less than half a frame of difference means that the collector put the kill in the very frame
    // it happened in.
    EXPECT_NEAR(ram->seconds, script->kills[0].firedAt, kFrame / 2);
    const MatchRecord::Kill *hazard = find(3, MatchRecord::Source::Hazard);
    ASSERT_NE(hazard, nullptr);
    EXPECT_EQ(hazard->killer, -1);
    EXPECT_NEAR(hazard->seconds, script->kills[1].firedAt, kFrame / 2);
    EXPECT_LT(ram->seconds, hazard->seconds);

    const auto hazardIndex = static_cast<std::size_t>(MatchRecord::Source::Hazard);
    const auto ramIndex = static_cast<std::size_t>(MatchRecord::Source::Ram);
    // At least, not exactly: other damage from the same source may come on top of the scripted
    // hit.
    EXPECT_GE(record.damage[hazardIndex], kLethal);
    EXPECT_DOUBLE_EQ(record.damage[hazardIndex], heardDamage[hazardIndex]);
    EXPECT_DOUBLE_EQ(record.damage[ramIndex], heardDamage[ramIndex]);
    EXPECT_GE(record.participants[1].damageDealt, kLethal) << "the rammer's damage";

    ASSERT_EQ(record.participants.size(), result.standings.size());
    for (const HeadlessSession::Row &row : result.standings) {
        // The record lists participants by id while the standings have an order of their own, so
        // the row's id is the index.
        const MatchRecord::Participant &p = record.participants[static_cast<std::size_t>(row.id)];
        EXPECT_EQ(p.rank, row.rank);
        EXPECT_EQ(p.kills, row.kills);
        EXPECT_EQ(p.deaths, row.deaths);
        EXPECT_EQ(p.car, row.carType);
        EXPECT_GE(p.car, 0) << "every participant drives one of the six types";
    }
    EXPECT_GE(record.participants[2].deaths, 1);
    EXPECT_GE(record.participants[3].deaths, 1);
}

TEST(MatchStatistics, WatchingAMatchDoesNotChangeHowItPlays) {
    Engine::Log::SetQuiet(true);
    // The tuples are compared exactly, damage included, so the smallest drift between the two runs
    // counts as a change.
    std::vector<std::tuple<int, int, int, float, int>> standings[2];
    MatchStatistics statistics;
    for (int run = 0; run < 2; ++run) {
        Zindar::Content::MatchSettings options;
        options.seed = 31;
        options.players = 8;
        options.duration = 45.0f;
        // Run 0 plays unwatched and run 1 watched, with the same seed and settings. The collector
        // lives outside the loop so its record can still be read afterwards.
        HeadlessSession session(options, {{}, run == 1 ? &statistics : nullptr});
        HeadlessSession::MatchResult result;
        ASSERT_TRUE(session.PlayMatch(result));
        for (const HeadlessSession::Row &row : result.standings)
            standings[run].emplace_back(row.id, row.kills, row.deaths, row.damageDealt, row.coinsEarned);
    }
    EXPECT_EQ(standings[0], standings[1]);
    double dealt = 0.0;
    for (const MatchRecord::Participant &p : statistics.Record().participants) dealt += p.damageDealt;
    // Without any damage dealt, equal standings would prove little.
    EXPECT_GT(dealt, 0.0) << "the watched match had fights to watch";
}

TEST(MatchStatistics, PickupsTakenInTheArenaAreCountedByKind) {
    {
        Zindar::Testing::WeaponsArena arena;
        MatchStatistics statistics;
        statistics.Attach(arena.Manager());
        using Arena = Zindar::Testing::WeaponsArena;
        Game::Pawn &first = arena.PlacePawn(0, {-20.0f, 0.3f, -25.0f});
        arena.Settle();
        // taken before the match is watched: not counted
        arena.DropPickupOn(first, Arena::kArmor);
        statistics.BeginMatch(3);

        first.GetHealth().AddDamage(Damage(1, Damage::Source::MachineGun, 60.0f)); // armor gone, health short
        // Gives the hit time to take effect, so that the armor and the repair kit have something
        // to restore when they are dropped.
        arena.Frames(2);
        arena.DropPickupOn(first, Arena::kArmor);
        arena.DropPickupOn(first, Arena::kRepairKit);
        arena.DropPickupOn(first, Arena::kShieldPickup);
        arena.DropPickupOn(first, Arena::kShieldPickup); // refused: a shield is held
        arena.DropPickupOn(first, Arena::kCannonPickup);
        arena.DropPickupOn(first, Arena::kMachineGunPickup); // refused: the slot is taken
        // A second pawn with a free slot, so the machine gun refused above can be counted once as
        // taken.
        Game::Pawn &second = arena.PlacePawn(1, {-10.0f, 0.3f, -25.0f});
        arena.Settle();
        arena.DropPickupOn(second, Arena::kMachineGunPickup);
        statistics.EndMatch();

        const MatchRecord &record = statistics.Record();
        // Seven drops follow BeginMatch and two are refused, which leaves one each of five kinds.
        // The last place, the saw blade's, stays 0.
        EXPECT_EQ(record.pickups, (std::array<int, MatchRecord::kPickups>{1, 1, 1, 1, 1, 0}));
        // The whole 60 counts, including the part that the armor took.
        EXPECT_DOUBLE_EQ(record.damage[static_cast<std::size_t>(MatchRecord::Source::MachineGun)], 60.0);
        EXPECT_DOUBLE_EQ(record.participants[1].damageDealt, 60.0);
    }

    // the saw blades' pickup, in an arena of its own
    SkillTests::SkillArena skills;
    Game::Pawn &pawn = skills.SpawnPawn(0, {0.0f, 0.3f, 0.0f});
    // Starts as a wrong kind, so the check below passes only if KindOf wrote the answer.
    MatchRecord::Pickup kind = MatchRecord::Pickup::Armor;
    ASSERT_TRUE(MatchStatistics::KindOf(&skills.DropSawBladePickupOn(pawn), kind));
    EXPECT_EQ(kind, MatchRecord::Pickup::SawBlade);
}
