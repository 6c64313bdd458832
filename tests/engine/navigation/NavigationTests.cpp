/*
 * Checks the global Navigation entry points against real NavMesh objects built from flat floors.
 * Queries pass through whichever mesh was last made active; with none active they fail and clear
 * their output lists. The tests own the meshes, while Navigation holds a plain pointer that has to
 * become null when its mesh is destroyed.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::Navigation;
using Engine::NavMesh;

// The floor lies at y = 0 and reaches from -20 to 20 on z. The build is checked with EXPECT
// because a fatal ASSERT cannot be used in a function that returns a value.
std::unique_ptr<NavMesh> BuildFloor(float minX, float maxX) {
    Engine::NavMeshGeometry geometry;
    geometry.AddQuad({minX, 0.0f, -20.0f}, {minX, 0.0f, 20.0f}, {maxX, 0.0f, 20.0f}, {maxX, 0.0f, -20.0f});
    auto mesh = std::make_unique<NavMesh>();
    EXPECT_TRUE(mesh->Build(geometry, Engine::NavMeshBuildSettings{}));
    return mesh;
}

// The active mesh is global: every test leaves it unset.
class NavigationTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a test that stops early does not hand its mesh to the
    // next one.
    void TearDown() override { Navigation::SetActive(nullptr); }

    std::vector<glm::vec3> _corners;
    std::vector<glm::vec3> _vertices;
    std::vector<int> _indices;
};

TEST_F(NavigationTest, WithoutAnActiveMeshEveryQueryFails) {
    ASSERT_EQ(Navigation::Active(), nullptr);
    glm::vec3 result(0.0f);
    // Filled beforehand, so that finding them empty proves the failed calls cleared them.
    _corners.assign(2, glm::vec3(1.0f));
    _vertices.assign(3, glm::vec3(1.0f));
    _indices.assign(3, 0);

    EXPECT_FALSE(Navigation::SamplePosition({0.0f, 0.0f, 0.0f}, 10.0f, result));
    EXPECT_FALSE(Navigation::CalculatePath({0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 5.0f}, _corners));
    EXPECT_TRUE(_corners.empty());
    Navigation::Triangulate(_vertices, _indices);
    EXPECT_TRUE(_vertices.empty());
    EXPECT_TRUE(_indices.empty());
}

TEST_F(NavigationTest, QueriesGoToTheActiveMesh) {
    // The floors leave a gap from x = -5 to 5. The point at x = 20 is 25 units from the west
    // floor, far beyond the search distance of 1.
    const std::unique_ptr<NavMesh> west = BuildFloor(-40.0f, -5.0f);
    const std::unique_ptr<NavMesh> east = BuildFloor(5.0f, 40.0f);
    const glm::vec3 onEast(20.0f, 0.0f, 0.0f);
    glm::vec3 result(0.0f);

    Navigation::SetActive(west.get());
    EXPECT_EQ(Navigation::Active(), west.get());
    EXPECT_FALSE(Navigation::SamplePosition(onEast, 1.0f, result));
    EXPECT_FALSE(Navigation::CalculatePath({10.0f, 0.0f, 0.0f}, onEast, _corners));

    Navigation::SetActive(east.get());
    EXPECT_TRUE(Navigation::SamplePosition(onEast, 1.0f, result));
    ASSERT_TRUE(Navigation::CalculatePath({10.0f, 0.0f, 0.0f}, onEast, _corners));
    // Nothing stands between the two points, so the path is just its start and its end.
    EXPECT_EQ(_corners.size(), 2u);
    Navigation::Triangulate(_vertices, _indices);
    std::vector<glm::vec3> ownVertices;
    std::vector<int> ownIndices;
    east->Triangulate(ownVertices, ownIndices);
    EXPECT_EQ(_vertices, ownVertices);
    EXPECT_EQ(_indices, ownIndices);
}

TEST_F(NavigationTest, DestroyingTheActiveMeshUnsetsIt) {
    std::unique_ptr<NavMesh> mesh = BuildFloor(-20.0f, 20.0f);
    std::unique_ptr<NavMesh> other = BuildFloor(-20.0f, 20.0f);
    Navigation::SetActive(mesh.get());
    other.reset(); // an inactive mesh going away changes nothing
    EXPECT_EQ(Navigation::Active(), mesh.get());

    mesh.reset();
    EXPECT_EQ(Navigation::Active(), nullptr);
    glm::vec3 result(0.0f);
    EXPECT_FALSE(Navigation::SamplePosition({0.0f, 0.0f, 0.0f}, 5.0f, result));
}

} // namespace
