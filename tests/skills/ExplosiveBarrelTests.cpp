/*
 * Checks what sets an explosive barrel off, whom its blast reaches and who gets the credit. Most
 * tests run the game in an arena whose barrels stand at known places, and look a barrel up by its
 * position: it counts as gone when none is found there. The chain test follows three barrels frame
 * by frame and then checks the kill feed, the scores and the respawn panel. The last test uses the
 * smaller hazard bench, where probes record each hit.
 */
#include "combat/ForceHurtbox.h"
#include "combat/GenericHitbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "skills/BarrelExplosion.h"
#include "skills/Explosion.h"
#include "skills/ExplosiveBarrel.h"
#include "skills/HazardBench.h"
#include "skills/Ram.h"
#include "skills/SkillManager.h"
#include "support/ArenaTestContext.h"
#include "ui/Respawn.h"
#include "ui/UIManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace Zindar::Testing;
using Game::ExplosiveBarrel;

namespace {

// The game in the hazard test arena: barrels in a row of three at
// (-20 | -16 | -12, 20), each in reach of the next blast only, and two
// alone at (20, -22) and (20, 22).
class BarrelArena {
public:
    BarrelArena() : arena(Options()) {}

    // Static, because the constructor calls it to build `arena`, before that member exists.
    static ArenaTestContext::Options Options() {
        ArenaTestContext::Options options;
        options.players = 2;
        options.arena = "hazard_arena.json";
        return options;
    }

    // The barrel standing at (x, z); null once it went off.
    ExplosiveBarrel *BarrelAt(float x, float z) const {
        // Looks the barrel up anew on each call and compares x and z only, so its height does not
        // matter. The 0.1 radius allows for small shifts, while the nearest neighbours stand 4
        // units apart.
        std::vector<ExplosiveBarrel *> barrels;
        arena.world.FindObjectsOfType(barrels);
        for (ExplosiveBarrel *barrel : barrels) {
            const glm::vec3 p = barrel->GetTransform()->Position();
            if (glm::distance(glm::vec2(p.x, p.z), glm::vec2(x, z)) < 0.1f) return barrel;
        }
        return nullptr;
    }
    int Blasts() const {
        std::vector<Game::BarrelExplosion *> blasts;
        arena.world.FindObjectsOfType(blasts);
        return static_cast<int>(blasts.size());
    }
    // A cannon ball's blast at `position`, credited to `owner`.
    void CannonBlast(glm::vec3 position, Game::Pawn *owner) {
        const Engine::Prefab *prefab = arena.game->PrefabNamed("Explosion");
        auto *blast = prefab->Asset(arena.world)
                          ->GetComponent<Game::Explosion>()
                          ->Spawn<Game::Explosion>(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The owner goes in before the blast is set off, so that its hits have a pawn to be
        // credited to.
        blast->SetOwner(owner);
        blast->Explode(22.0f, 150.0f, 3.0f, 0.1f);
    }

    ArenaTestContext arena;
};

} // namespace

TEST(ExplosiveBarrel, ARamAtStandstillDealsNothingAndStillSetsItOff) {
    BarrelArena scene;
    ExplosiveBarrel *barrel = scene.BarrelAt(20.0f, -22.0f);
    ASSERT_NE(barrel, nullptr) << "the level load stood the barrels up";
    Game::Pawn &pawn = scene.arena.PlacePawn(0, {20.0f, 0.3f, -24.6f}, 0.0f); // bumper 0.3 short of it
    // Half a second for the pawn to come to rest; left-over speed would give the ram a damage
    // above zero and defeat the test.
    scene.arena.Simulate(0.5f);
    ASSERT_LT(scene.arena.Speed(0), 0.1f);
    Skills::Ram &ram = *pawn.SkillManager().DefaultSkill();
    auto *hitbox = barrel->GetTransform()->Find("Hitbox")->GetGameObject()->GetComponent<Game::GenericHitbox>();
    // The damage is built here without being dealt, which shows its value is about 0 before the
    // real ram sets the barrel off.
    EXPECT_NEAR(ram.RamHurtbox()->ConstructDamage(*hitbox).value, 0.0f, 0.05f) << "a ram from standstill is worth 0";

    pawn.SkillManager().UseDefaultSkill();
    scene.arena.Frames(3);
    EXPECT_EQ(scene.BarrelAt(20.0f, -22.0f), nullptr) << "any damage sets it off";
    EXPECT_EQ(scene.Blasts(), 1);
    scene.arena.Simulate(0.2f);
    EXPECT_EQ(scene.Blasts(), 0) << "the blast lasts its active duration";
    scene.arena.Simulate(20.0f);
    EXPECT_EQ(scene.BarrelAt(20.0f, -22.0f), nullptr) << "an exploded barrel does not come back in the match";
}

TEST(ExplosiveBarrel, ACannonBlastSetsItOff) {
    BarrelArena scene;
    ASSERT_NE(scene.BarrelAt(20.0f, 22.0f), nullptr);
    // 1.5 units from the barrel at (20, 22) and about 44 from the one at (20, -22), so only the
    // first can be in reach.
    scene.CannonBlast({21.5f, 0.5f, 22.0f}, &scene.arena.PawnOf(1));
    scene.arena.Frames(3);
    EXPECT_EQ(scene.BarrelAt(20.0f, 22.0f), nullptr);
    EXPECT_NE(scene.BarrelAt(20.0f, -22.0f), nullptr) << "a barrel out of reach stands";
}

TEST(ExplosiveBarrel, BarrelsInARowGoOffInAChainAndTheirKillIsNobodys) {
    BarrelArena scene;
    std::vector<int> killers;
    std::vector<int> sources;
    Managers::MatchSeams &seams = scene.arena.Manager().Seams();
    // The capture copies the hook in place before this assignment replaces it, so the earlier
    // receiver still gets each kill. Only deaths of player 0 are recorded.
    seams.registerKillFeed = [&, before = seams.registerKillFeed](int killer, int victim, int source) {
        if (before) before(killer, victim, source);
        if (victim == 0) {
            killers.push_back(killer);
            sources.push_back(source);
        }
    };
    // the user stands by the last barrel of the row, nearly dead; the bot's
    // cannon blast reaches only the first
    Game::Pawn &user = scene.arena.PlacePawn(0, {-12.0f, 0.3f, 24.0f}, 0.0f);
    scene.arena.Simulate(0.3f);
    // Deals all but 5 of the current health, so from 100 it would be 95. The damage comes from -1,
    // nobody, and so adds nothing to the bot's score.
    user.GetHealth().AddDamage(
        Game::Damage(-1, Game::Damage::Source::Environment, user.GetHealth().CurrentHealth() - 5.0f));
    scene.arena.Frames(2);
    ASSERT_NEAR(user.GetHealth().CurrentHealth(), 5.0f, 0.01f);
    // Read after the preparation and before the blast, so a later difference could only come from
    // the chain.
    const float dealtBefore = scene.arena.Participant(1).DamageDealt();
    // 2 units from the first barrel and 6 from the second, so the second has to be set off by the
    // first.
    scene.CannonBlast({-22.0f, 0.5f, 20.0f}, &scene.arena.PawnOf(1));

    // Holds the frame on which each barrel was first missing, or -1 while it stands. Later frames
    // do not overwrite it, so the comparisons below show the order of the chain.
    std::vector<int> goneAtFrame(3, -1);
    const float xs[] = {-20.0f, -16.0f, -12.0f};
    for (int frame = 0; frame < 30; ++frame) {
        scene.arena.Frames(1);
        for (int i = 0; i < 3; ++i)
            if (goneAtFrame[static_cast<std::size_t>(i)] < 0 && !scene.BarrelAt(xs[i], 20.0f))
                goneAtFrame[static_cast<std::size_t>(i)] = frame;
    }
    for (int i = 0; i < 3; ++i) EXPECT_GE(goneAtFrame[static_cast<std::size_t>(i)], 0) << "barrel " << i << " went off";
    EXPECT_LT(goneAtFrame[0], goneAtFrame[1]) << "one after the other, each set off by the last one's blast";
    EXPECT_LT(goneAtFrame[1], goneAtFrame[2]);

    ASSERT_EQ(killers.size(), 1u) << "the last blast killed the user";
    EXPECT_EQ(killers[0], -1) << "a barrel's blast belongs to nobody";
    EXPECT_EQ(sources[0], static_cast<int>(Game::Damage::Source::Environment));
    EXPECT_EQ(scene.arena.Participant(1).KillCount(), 0) << "who set the chain off earns nothing for it";
    EXPECT_FLOAT_EQ(scene.arena.Participant(1).DamageDealt(), dealtBefore);
    UI::Respawn *panel = scene.arena.game->Interface()->Respawn();
    ASSERT_NE(panel, nullptr);
    std::vector<Engine::Text *> texts;
    panel->GetGameObject()->GetComponentsInChildren(texts);
    bool noKiller = false;
    // Looks through each text under the panel, so the test does not depend on which child shows
    // the line.
    for (const Engine::Text *text : texts) noKiller = noKiller || text->GetText() == "Killed themselves!";
    EXPECT_TRUE(noKiller) << "the respawn panel names no killer";
}

TEST(ExplosiveBarrel, ItsBlastHitsEveryHitboxInItsReachOnce) {
    HazardBench bench;
    const std::vector<HazardBench::Hit> &near = bench.AddProbe({3.0f, 0.0f, 0.0f});
    const std::vector<HazardBench::Hit> &far = bench.AddProbe({9.0f, 0.0f, 0.0f});
    bench.SpawnBarrel({0.0f, 0.0f, 0.0f});
    bench.Frames(2);
    // a small blast beside it that reaches the barrel and neither probe
    bench.SpawnBlast({-4.0f, 0.0f, 0.0f}, 4.0f);
    bench.Simulate(0.5f);
    EXPECT_EQ(bench.Active(HazardBench::kBarrel), 0);
    EXPECT_EQ(bench.Active(HazardBench::kBarrelExplosion), 0) << "both blasts gone after their 0.1 s";
    // The blast stays for 0.1 s, about six frames, so a hitbox inside it could be reported several
    // times; exactly one hit must get through.
    ASSERT_EQ(near.size(), 1u) << "one hit for a hitbox in reach";
    EXPECT_FLOAT_EQ(near[0].value, 10.0f);
    EXPECT_TRUE(far.empty()) << "6 units reach, no further";
}
