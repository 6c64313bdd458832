/*
 * Checks that the points a play area hands out stay off the arena's solid shapes. One test probes
 * a single turned footprint, one draws seeded points in the loaded arena, and one plays a match
 * and measures each pawn when it first shows up. The last two turn the layout into floor polygons
 * with SolidShapes and measure against them with DistanceToPolygon, so the play area is judged by
 * geometry worked out apart from its own keep-out list. Navigation has to be active before points
 * are drawn, which ShippedArena takes care of.
 */
#include "content/ArenaLayout.h"
#include "content/TuningLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "match/PlayArea.h"
#include "support/ArenaTestContext.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Quorv::Zindar::Game::PlayArea;
using Zindar::Content::ArenaLayout;

namespace {

// Distance on the floor plane from a point to a convex polygon (0 inside).
float DistanceToPolygon(glm::vec2 p, const std::vector<glm::vec2> &polygon) {
    // Counts the edges that have p strictly on their left. All or none means inside, so the
    // polygon may wind either way, but it must be convex and have no zero-length edge, which would
    // divide by zero below.
    int left = 0;
    float nearest = 1e9f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 ab = polygon[(i + 1) % polygon.size()] - a;
        // Projects p onto the edge and clamps to its ends. For p = (2, 0) and the edge (0.5, -0.5)
        // to (0.5, 0.5), t is 0.5, the nearest point is (0.5, 0) and the distance 1.5.
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(p, a + ab * t));
        left += ab.x * (p.y - a.y) - ab.y * (p.x - a.x) > 0.0f ? 1 : 0;
    }
    const bool inside = left == 0 || left == static_cast<int>(polygon.size());
    return inside ? 0.0f : nearest;
}

// The ground a car must stay off, taken from the layout's own shapes.
std::vector<std::vector<glm::vec2>> SolidShapes(const ArenaLayout &layout) {
    std::vector<std::vector<glm::vec2>> shapes;
    for (const ArenaLayout::Ramp &ramp : layout.ramps) {
        // Corners are taken in the order RampCorners gives them, and height is dropped: the y of
        // each vec2 is the world's z.
        glm::vec3 c[4];
        ArenaLayout::RampCorners(ramp, c);
        shapes.push_back({{c[0].x, c[0].z}, {c[1].x, c[1].z}, {c[2].x, c[2].z}, {c[3].x, c[3].z}});
    }
    auto square = [](glm::vec3 at, float half) {
        return std::vector<glm::vec2>{{at.x - half, at.z - half},
                                      {at.x + half, at.z - half},
                                      {at.x + half, at.z + half},
                                      {at.x - half, at.z + half}};
    };
    for (const ArenaLayout::SawBlade &blade : layout.sawBlades) {
        // the disc along the blade's right direction, the slot's width across
        const float yaw = glm::radians(blade.yaw);
        // At yaw 0 this is (radius, 0), at yaw 90 it is (0, -radius); across stays perpendicular
        // to it.
        const glm::vec2 along = glm::vec2(std::cos(yaw), -std::sin(yaw)) * blade.radius;
        const glm::vec2 across = glm::vec2(std::sin(yaw), std::cos(yaw)) * ArenaLayout::kSlotHalfWidth;
        const glm::vec2 c(blade.position.x, blade.position.z);
        // The corners go round the rim, since a crossed order would break the inside test.
        shapes.push_back({c - along - across, c + along - across, c + along + across, c - along + across});
    }
    for (const ArenaLayout::Barrel &barrel : layout.barrels) shapes.push_back(square(barrel.position, 0.5f));
    for (const ArenaLayout::Flamethrower &f : layout.flamethrowers)
        shapes.push_back(square(f.position, ArenaLayout::kNozzleHalfSize));
    return shapes;
}

// The game's own arena with its navigation mesh and play area.
class ShippedArena {
public:
    ShippedArena() {
        Engine::Log::SetQuiet(true);
        layout = ArenaLayout::Load(Zindar::Content::TuningLoader::ContentDirectory() + "/arenas/arena.json");
        Engine::NavMeshGeometry geometry;
        layout.FillNavigation(geometry);
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(_mesh.Build(geometry, Engine::NavMeshBuildSettings{}));
        Engine::Navigation::SetActive(&_mesh);
        std::vector<PlayArea::Footprint> keepOut;
        layout.KeepOut(keepOut);
        area = world.CreateGameObject("Level")->AddComponent<PlayArea>();
        area->SetKeepOut(std::move(keepOut));
    }
    // The active mesh is a pointer to _mesh, so it is cleared here, before the members are
    // destroyed. _mesh goes first, being declared last, and the world ends after it.
    ~ShippedArena() { Engine::Navigation::SetActive(nullptr); }

    ArenaLayout layout;
    Engine::World world;
    PlayArea *area = nullptr;

private:
    Engine::NavMesh _mesh;
};

} // namespace

TEST(PlayArea, APointNearAKeptOutFootprintIsKeptOutWhateverItsTurn) {
    Engine::Log::SetQuiet(true); // no navigation here
    Engine::World world;
    PlayArea *area = world.CreateGameObject("Level")->AddComponent<PlayArea>();
    // 4 x 10 (half 2 x 5) centred at (10, 0), turned 90 degrees: 10 along x, 4 along z
    area->SetKeepOut({{{10.0f, 0.0f}, {2.0f, 5.0f}, 90.0f}});
    const float c = PlayArea::Clearance;
    struct Case {
        glm::vec3 point;
        bool keptOut;
        const char *meaning;
    };
    // Turned, the footprint ends at x = 15 and z = 2. If the turn were ignored it would end at x =
    // 12 and z = 5, and the second and fifth cases would both flip.
    const Case cases[] = {
        {{10.0f, 0.3f, 0.0f}, true, "the centre"},
        {{14.9f + c - 0.1f, 0.3f, 0.0f}, true, "along its long side, inside the clearance"},
        {{15.0f + c + 0.1f, 0.3f, 0.0f}, false, "past the long end and the clearance"},
        {{10.0f, 0.3f, 2.0f + c - 0.1f}, true, "across, inside the clearance"},
        {{10.0f, 0.3f, 2.0f + c + 0.1f}, false, "across, past the clearance"},
        {{-10.0f, 0.3f, 0.0f}, false, "far away"},
    };
    for (const Case &k : cases) EXPECT_EQ(area->IsKeptOut(k.point), k.keptOut) << k.meaning;
}

TEST(PlayArea, SpawnPointsInTheShippedArenaKeepClearOfRampsAndHazardsOverManySeeds) {
    ShippedArena arena;
    // The minimum counts keep the test from passing on a layout with nothing to measure against.
    ASSERT_GE(arena.layout.ramps.size(), 4u) << "the ramps are back";
    ASSERT_GE(arena.layout.sawBlades.size(), 4u);
    ASSERT_GE(arena.layout.flamethrowers.size(), 2u);
    ASSERT_GE(arena.layout.barrels.size(), 9u);
    const std::vector<std::vector<glm::vec2>> shapes = SolidShapes(arena.layout);
    // a car is at most this far from its centre to a corner
    constexpr float kCarReach = 2.8f; // the bus's half diagonal
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        // Seeding on each pass makes a failure repeatable from the seed in its message alone.
        Engine::Random::Seed(seed);
        const glm::vec3 spawn = arena.area->GenerateRandomPoint();
        const glm::vec3 roam = arena.area->GenerateRandomFromPoint(spawn, 60.0f);
        for (const glm::vec3 &p : {spawn, roam}) {
            EXPECT_FALSE(arena.area->IsKeptOut(p));
            for (const auto &shape : shapes)
                ASSERT_GE(DistanceToPolygon({p.x, p.z}, shape), kCarReach)
                    << "seed " << seed << " placed a car at (" << p.x << ", " << p.z << ") into geometry";
        }
    }
}

TEST(PlayArea, EveryRespawnOfAMatchInTheHazardArenaLandsClear) {
    Zindar::Testing::ArenaTestContext::Options options;
    options.players = 10;
    options.arena = "hazard_arena.json";
    options.botsThink = true;
    Zindar::Testing::ArenaTestContext arena(options);
    const ArenaLayout &layout = arena.game->Layout();
    const std::vector<std::vector<glm::vec2>> shapes = SolidShapes(layout);
    std::vector<Quorv::Zindar::Game::Pawn *> seen(10, nullptr);
    int spawns = 0;
    // Stepping one frame at a time lets a new pawn be measured in the frame it is first seen,
    // before it drives on.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        arena.Frames(1);
        for (int id = 0; id < 10; ++id) {
            Quorv::Zindar::Game::Pawn *pawn = arena.Participant(id).CurrentPawn();
            const bool fresh = pawn &&
                               arena.Participant(id).CurrentState() == Quorv::Zindar::Players::Player::State::Alive &&
                               pawn != seen[static_cast<std::size_t>(id)];
            // Stored even when null, so a pawn object that comes back after a frame without one
            // counts as a new spawn.
            seen[static_cast<std::size_t>(id)] = pawn;
            if (!fresh) continue;
            ++spawns;
            const glm::vec3 p = pawn->GetTransform()->Position();
            for (const auto &shape : shapes) EXPECT_GE(DistanceToPolygon({p.x, p.z}, shape), 2.8f);
        }
    }
    // Without a single spawn the distance checks above would never have run.
    EXPECT_GT(spawns, 0);
}
