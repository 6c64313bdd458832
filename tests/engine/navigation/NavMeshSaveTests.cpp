/*
 * Checks that a NavMesh can be saved to bytes and loaded again without any difference a caller
 * could notice, and that damaged bytes are refused. The fixture builds one arena and keeps both
 * the mesh and its saved bytes; tests load those bytes, or spoiled copies of them, into meshes of
 * their own. ExpectSameAnswers puts the same paths, nearest points and triangulation to both
 * meshes and wants equal results. Area costs are set at run time, so they are checked separately.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::NavMesh;
using Engine::NavMeshBuildSettings;
using Engine::NavMeshGeometry;

// A floor, a raised deck reached by a ramp, two boxes and a costed stretch:
// paths turn corners, climb, and price the stretch.
NavMeshGeometry Arena() {
    NavMeshGeometry geometry;
    geometry.AddQuad({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20});
    geometry.AddQuad({10, 2, 10}, {10, 2, 20}, {20, 2, 20}, {20, 2, 10});
    // The ramp rises 2 over a run of 10, about 11 degrees, and its upper edge at z = 10 is the
    // deck's lower edge, so the two join.
    geometry.AddQuad({10, 0, 0}, {10, 2, 10}, {20, 2, 10}, {20, 0, 0});
    geometry.AddObstacle({0, 1, 0}, {4, 1, 2}, 30.0f);
    geometry.AddObstacle({-10, 1, 8}, {2, 1, 6});
    // Area 3 is the one whose cost the loading test changes.
    geometry.AddArea({-10, 0, -10}, {4, 1, 4}, 0.0f, 3);
    return geometry;
}

// The two ends of a path; from also serves as the point whose nearest mesh point is looked up.
struct Query {
    glm::vec3 from;
    glm::vec3 to;
};

// Paths round the boxes, up the ramp, through and round the costed stretch,
// and ends off the mesh; nearest points on, beside and far from it.
const std::vector<Query> kQueries = {
    {{-15, 0, 0}, {15, 0, 0}},    {{-15, 0, -15}, {15, 2, 15}}, {{-15, 0, -10}, {-5, 0, -10}},
    {{0, 0, -15}, {-15, 0, 15}},  {{0, 0, 0}, {15, 0, 5}},      {{50, 0, 50}, {0, 0, 10}},
    {{-19, 0, 19}, {19, 0, -19}}, {{12, 2, 12}, {-12, 0, -12}},
};

// Compares floats without a tolerance on purpose: both meshes should hold the same data and so
// work out the same numbers.
void ExpectSameAnswers(const NavMesh &built, const NavMesh &loaded) {
    for (const Query &q : kQueries) {
        std::vector<glm::vec3> a, b;
        EXPECT_EQ(built.CalculatePath(q.from, q.to, a), loaded.CalculatePath(q.from, q.to, b));
        EXPECT_EQ(a, b) << "path from " << q.from.x << "," << q.from.z << " to " << q.to.x << "," << q.to.z;
        // The three distances cover both outcomes. From (50, 0, 50) the floor's corner at (20, 0,
        // 20) is about 42 away, so 0.5 and 3 find nothing and 100 does.
        for (const float distance : {0.5f, 3.0f, 100.0f}) {
            // Both start from the same value, so the comparison also holds when neither mesh finds
            // a point.
            glm::vec3 p(0.0f), r(0.0f);
            EXPECT_EQ(built.SamplePosition(q.from, distance, p), loaded.SamplePosition(q.from, distance, r));
            EXPECT_EQ(p, r);
        }
    }
    std::vector<glm::vec3> builtVertices, loadedVertices;
    std::vector<int> builtIndices, loadedIndices;
    built.Triangulate(builtVertices, builtIndices);
    loaded.Triangulate(loadedVertices, loadedIndices);
    EXPECT_EQ(builtVertices, loadedVertices);
    EXPECT_EQ(builtIndices, loadedIndices);
}

class NavMeshSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetCapture(true);
        Engine::Log::ClearCaptured();
        ASSERT_TRUE(_built.Build(Arena(), NavMeshBuildSettings{}));
        _saved = _built.Save();
        // The damage cases write at fixed offsets into a copy of these bytes, so there must be
        // some.
        ASSERT_FALSE(_saved.empty());
    }
    void TearDown() override {
        Engine::Log::SetCapture(false);
        Engine::Log::ClearCaptured();
    }

    NavMesh _built;
    std::string _saved;
};

TEST_F(NavMeshSaveTest, ALoadedMeshAnswersEveryQueryAsTheBuiltOne) {
    NavMesh loaded;
    std::string reason;
    ASSERT_TRUE(loaded.Load(_saved, reason)) << reason;
    EXPECT_EQ(loaded.Save(), _saved) << "loading and saving again gives the same bytes";
    ExpectSameAnswers(_built, loaded);

    // a costed stretch is priced alike on both, and a load starts from plain ground
    for (NavMesh *mesh : {&_built, &loaded}) mesh->SetAreaCost(3, 50.0f);
    ExpectSameAnswers(_built, loaded);
    // Loads over a mesh whose stretch costs 50; the cost must be back at 1 afterwards, not carried
    // over.
    ASSERT_TRUE(loaded.Load(_saved, reason));
    EXPECT_EQ(loaded.AreaCost(3), 1.0f);
}

TEST_F(NavMeshSaveTest, BytesThatDoNotHoldTogetherAreRefusedAndLeaveTheMeshEmpty) {
    // Makes a damage function that overwrites four bytes. memcpy is used because the offset need
    // not be aligned for a uint32_t; the bytes must reach at least four past the offset.
    auto at = [](std::size_t offset, std::uint32_t value) {
        return [offset, value](std::string &bytes) { std::memcpy(bytes.data() + offset, &value, sizeof value); };
    };
    // Nine floats are 36 bytes, so the tile's header starts at byte 36. Its polygon count, the
    // seventh 4-byte field, is then at 36 + 24 = 60 and its vertex count at 64.
    constexpr std::size_t kTile = 9 * sizeof(float); // the extents come first
    // Each case spoils one thing and leaves the rest as saved, so a refusal can be traced to that
    // thing.
    struct Case {
        const char *what;
        std::function<void(std::string &)> damage;
    } cases[] = {
        {"empty", [](std::string &bytes) { bytes.clear(); }},
        {"extents only", [](std::string &bytes) { bytes.resize(kTile); }},
        {"cut short", [](std::string &bytes) { bytes.resize(bytes.size() - 5); }},
        {"one byte more", [](std::string &bytes) { bytes.push_back('\0'); }},
        {"a bound not finite", at(0, 0x7f800000u)},
        {"not a Detour tile", at(kTile, 0x12345678u)},
        {"another Detour version", at(kTile + 4, 99u)},
        // header: magic, version, x, y, layer, userId, then polyCount and vertCount
        {"polygons counted wrong", at(kTile + 6 * 4, 100000u)},
        {"vertices counted wrong", at(kTile + 7 * 4, 3u)},
    };
    for (const Case &c : cases) {
        std::string bytes = _saved;
        c.damage(bytes);
        NavMesh mesh;
        // The mesh is built first so that a refused load has something to clear; on an empty mesh
        // the checks below would pass without proving it.
        ASSERT_TRUE(mesh.Build(Arena(), NavMeshBuildSettings{}));
        std::string reason;
        EXPECT_FALSE(mesh.Load(bytes, reason)) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
        EXPECT_FALSE(mesh.IsBuilt()) << c.what << ": nothing of the previous arena is kept";
        std::vector<glm::vec3> corners;
        EXPECT_FALSE(mesh.CalculatePath({-15, 0, 0}, {15, 0, 0}, corners)) << c.what;
    }
}

TEST_F(NavMeshSaveTest, AMeshWithNothingBuiltSavesNothing) {
    const NavMesh empty;
    // Load refuses empty bytes, as the first damage case shows, so saving an unbuilt mesh gives
    // nothing that could be loaded by mistake.
    EXPECT_TRUE(empty.Save().empty());
}

} // namespace
