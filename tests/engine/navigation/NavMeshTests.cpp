/*
 * Builds navigation meshes from small scenes and checks what they answer: nearest points, paths,
 * triangulation, area costs and the explanations logged for bad input. A NavMeshTest case lays out
 * geometry, usually starting from Floor(), builds it into the shared _mesh and queries that; a
 * loop over cases builds again each time, so every build must fully replace the one before. The
 * helpers at the top measure answers on the ground plane, x and z. The mesh is made from a grid of
 * cells and floats a little over the real surface, so expected values carry tolerances tied to the
 * cell settings.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::NavMesh;
using Engine::NavMeshBuildSettings;
using Engine::NavMeshGeometry;
using Engine::NavObstacle;

constexpr float FloorHalfSize = 20.0f; // the 40 x 40 floor spans [-20, 20] on x and z

// Rectangles that do not touch stay separate pieces of ground, which is how the tests make
// islands.
void AddFloor(NavMeshGeometry &geometry, float minX, float maxX, float minZ, float maxZ, float y = 0.0f) {
    geometry.AddQuad({minX, y, minZ}, {minX, y, maxZ}, {maxX, y, maxZ}, {maxX, y, minZ});
}

// One quad, so 4 vertices and two triangles. The bad input cases rely on that when they index into
// it and expect a message about 4 vertices.
NavMeshGeometry Floor() {
    NavMeshGeometry geometry;
    AddFloor(geometry, -FloorHalfSize, FloorHalfSize, -FloorHalfSize, FloorHalfSize);
    return geometry;
}

// A box standing on the floor.
NavObstacle Box(glm::vec3 footprintCenter, float halfX, float height, float halfZ, float yawDegrees = 0.0f) {
    // The centre is lifted by half the height so that the box stands on the given point: with a
    // height of 3 on y = 0 the centre is at 1.5 and the box spans 0 to 3.
    return {footprintCenter + glm::vec3(0.0f, height * 0.5f, 0.0f), {halfX, height * 0.5f, halfZ}, yawDegrees};
}

// Height is left out because a point on the mesh may lie up to about a cell over the surface it
// belongs to.
float HorizontalDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// p on the ground plane in the obstacle's own axes: x is (cos, -sin), z is (sin, cos).
glm::vec2 FootprintLocal(const NavObstacle &box, glm::vec3 p) {
    // Projects the offset from the centre onto the box's two axes; the result's y is the box's own
    // z. With a yaw of 90 degrees, a point 5 towards -z from the centre comes out as (5, 0), on
    // the box's x axis.
    const float yaw = glm::radians(box.yawDegrees);
    const glm::vec2 offset(p.x - box.center.x, p.z - box.center.z);
    return {offset.x * std::cos(yaw) - offset.y * std::sin(yaw), offset.x * std::sin(yaw) + offset.y * std::cos(yaw)};
}

// Horizontal distance from p to the obstacle's footprint, 0 inside it.
float DistanceToFootprint(const NavObstacle &box, glm::vec3 p) {
    // On each axis the excess is how far p lies past the half extent, negative when within it, and
    // clamping at 0 drops the axes that are within. For half extents 8 and 1.5, the local point
    // (11, 5.5) has an excess of (3, 4) and so a distance of 5.
    const glm::vec2 excess = glm::abs(FootprintLocal(box, p)) - glm::vec2(box.halfExtents.x, box.halfExtents.z);
    return glm::length(glm::max(excess, glm::vec2(0.0f)));
}

// Asks for more than margin of clearance from every side: with half extents of 4 and a margin of
// 0.5, both coordinates must be below 3.5. The margin keeps rounding to cells at the border out of
// the checks.
bool DeepInsideFootprint(const NavObstacle &box, glm::vec3 p, float margin) {
    const glm::vec2 local = glm::abs(FootprintLocal(box, p));
    return local.x < box.halfExtents.x - margin && local.y < box.halfExtents.z - margin;
}

// The smallest footprint distance over points every 5 cm along the path.
float ClosestApproach(const std::vector<glm::vec3> &corners, const NavObstacle &box) {
    // Stays at the largest float when there are fewer than two corners, which would pass any
    // minimum, so callers must check the corner count first.
    float closest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        // The extra step keeps the spacing at or under 5 cm and avoids dividing by zero on a
        // segment without length. A segment of 1.02 gives 20 + 1 = 21 steps of just under 0.05.
        const int steps = static_cast<int>(glm::length(corners[i + 1] - corners[i]) / 0.05f) + 1;
        for (int s = 0; s <= steps; ++s) {
            const glm::vec3 p = glm::mix(corners[i], corners[i + 1], static_cast<float>(s) / steps);
            closest = std::min(closest, DistanceToFootprint(box, p));
        }
    }
    return closest;
}

// Three indices in a row make one triangle over vertices.
struct Triangulation {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;

    // Adds up the triangles as seen from above, so a slope counts by its footprint. The absolute
    // value makes winding irrelevant. A triangle with corners (0, 0), (4, 0) and (0, 3) in x and z
    // gives half of 4 * 3, which is 6.
    float HorizontalArea() const {
        float area = 0.0f;
        // Testing i + 2 rather than subtracting from the size keeps an empty list from wrapping
        // round.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
            area += 0.5f * std::abs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z));
        }
        return area;
    }

    // Tells whether any triangle lies over or under (x, z), whatever its height.
    bool Covers(float x, float z) const {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
            // The sign tells on which side of the line from p to q the point lies; 0 means on the
            // line.
            const auto side = [x, z](glm::vec3 p, glm::vec3 q) {
                return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
            };
            const float d0 = side(a, b), d1 = side(b, c), d2 = side(c, a);
            const bool hasNegative = d0 < 0.0f || d1 < 0.0f || d2 < 0.0f;
            const bool hasPositive = d0 > 0.0f || d1 > 0.0f || d2 > 0.0f;
            // Inside a triangle the point is on the same side of all three edges. Accepting either
            // sign makes this work for both windings, and a zero counts for both, so points on an
            // edge are covered.
            if (!(hasNegative && hasPositive)) return true;
        }
        return false;
    }
};

Triangulation Triangulate(const NavMesh &mesh) {
    Triangulation result;
    mesh.Triangulate(result.vertices, result.indices);
    return result;
}

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Capturing lets tests read the messages, and quiet is undone last in TearDown.
        Engine::Log::SetQuiet(true);
        Engine::Log::SetCapture(true);
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        Engine::Log::SetCapture(false);
        Engine::Log::ClearCaptured();
        Engine::Log::SetQuiet(false);
    }

    // The log is printed on failure because it holds the reason. These assertions leave the helper
    // but not the calling test, so the queries after a failed build still run and may fail as
    // well.
    void BuildOrFail(const NavMeshGeometry &geometry) {
        ASSERT_TRUE(_mesh.Build(geometry, _settings)) << Engine::Log::Captured();
        ASSERT_TRUE(_mesh.IsBuilt());
    }

    // Tests change it before building and read it afterwards to work out their tolerances.
    NavMeshBuildSettings _settings;
    NavMesh _mesh;
    std::vector<glm::vec3> _corners;
};

TEST_F(NavMeshTest, NothingIsAnsweredBeforeABuild) {
    glm::vec3 result(7.0f);
    // Filled beforehand, so that an answer left untouched can be told from one that was cleared.
    _corners.assign(3, glm::vec3(1.0f));
    Triangulation triangulation{{glm::vec3(1.0f)}, {0, 0, 0}};

    EXPECT_FALSE(_mesh.IsBuilt());
    EXPECT_FALSE(_mesh.SamplePosition({0.0f, 0.0f, 0.0f}, 100.0f, result));
    // A failed sample must leave the caller's point as it was, while a failed path must empty the
    // caller's list.
    EXPECT_EQ(result, glm::vec3(7.0f));
    EXPECT_FALSE(_mesh.CalculatePath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, _corners));
    EXPECT_TRUE(_corners.empty());
    _mesh.Triangulate(triangulation.vertices, triangulation.indices);
    EXPECT_TRUE(triangulation.vertices.empty());
    EXPECT_TRUE(triangulation.indices.empty());
}

TEST_F(NavMeshTest, SamplePositionFindsTheFloorOnlyWithinTheDistance) {
    BuildOrFail(Floor());
    struct Case {
        glm::vec3 point;
        float maxDistance;
        bool found;
        const char *meaning;
    };
    // The hits cover a point over, under and on the floor and a limit of infinity, which must not
    // upset the search. The misses are 50 above and 80 beside the floor with a limit of 5, and a
    // negative limit.
    const Case cases[] = {
        {{3.0f, 1.0f, 3.0f}, 2.0f, true, "a car's height above the floor"},
        {{-5.0f, -0.5f, 7.0f}, 1.0f, true, "just under the floor"},
        {{0.0f, 0.0f, 0.0f}, 0.5f, true, "on the floor"},
        {{10.0f, 30.0f, -10.0f}, std::numeric_limits<float>::infinity(), true, "any distance reaches it"},
        {{0.0f, 50.0f, 0.0f}, 5.0f, false, "far above"},
        {{100.0f, 0.0f, 0.0f}, 5.0f, false, "far beside"},
        {{0.0f, 0.5f, 0.0f}, -1.0f, false, "a negative distance finds nothing"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        glm::vec3 result(0.0f);
        ASSERT_EQ(_mesh.SamplePosition(c.point, c.maxDistance, result), c.found);
        // There is no point to measure when none was found.
        if (!c.found) continue;
        EXPECT_LE(glm::distance(result, c.point), c.maxDistance);
        // All probes are well inside the floor: the nearest point is straight under or over them.
        EXPECT_LT(HorizontalDistance(result, c.point), 0.05f);
        // Rounding to cells may lift the surface by up to one cell height, and 0.05 allows for
        // small errors.
        EXPECT_GE(result.y, -0.05f);
        EXPECT_LE(result.y, _settings.cellHeight + 0.05f);
    }
}

TEST_F(NavMeshTest, SamplePositionMeasuresStraightLineDistanceNotTheSearchBox) {
    BuildOrFail(Floor());
    glm::vec3 edge(0.0f);
    // Looking from x = 40 finds the mesh's rim, which is a little inside the floor's edge at 20.
    // The exact place depends on the settings, so it is measured here and not assumed.
    ASSERT_TRUE(_mesh.SamplePosition({40.0f, 0.0f, 0.0f}, 30.0f, edge));
    EXPECT_NEAR(edge.z, 0.0f, 0.5f);
    ASSERT_LT(edge.x, FloorHalfSize);

    // Diagonally off the edge: a box of half size 3 holds the edge, a sphere of radius 3 does not.
    const glm::vec3 probe = edge + glm::vec3(2.5f, 2.5f, 0.0f);
    glm::vec3 result(0.0f);
    // The probe is 2.5 off on two axes, so the rim is within 3 on each axis but about 3.54 away in
    // a straight line: too far for a limit of 3, near enough for 4.
    EXPECT_FALSE(_mesh.SamplePosition(probe, 3.0f, result));
    ASSERT_TRUE(_mesh.SamplePosition(probe, 4.0f, result));
    EXPECT_LT(glm::distance(result, edge), 0.2f);
}

TEST_F(NavMeshTest, FloorsOfEitherWindingAreWalkable) {
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise seen from above" : "counter-clockwise seen from above");
        // The two windings turn the floor's normals up or down. Geometry may come in with either,
        // so a floor facing down has to be walkable as well.
        NavMeshGeometry geometry;
        const float h = FloorHalfSize;
        if (clockwise)
            geometry.AddQuad({-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h});
        else
            geometry.AddQuad({-h, 0.0f, -h}, {h, 0.0f, -h}, {h, 0.0f, h}, {-h, 0.0f, h});
        BuildOrFail(geometry);
        glm::vec3 result(0.0f);
        EXPECT_TRUE(_mesh.SamplePosition({5.0f, 0.5f, 5.0f}, 1.0f, result));
    }
}

TEST_F(NavMeshTest, PathGoesAroundAnObstacleWithClearance) {
    // The ends lie 12 to either side of a wall 16 long and 3 thick, so the straight line at x = 0
    // runs through it.
    const glm::vec3 start(0.0f, 0.0f, -12.0f), end(0.0f, 0.0f, 12.0f);
    for (const float yaw : {0.0f, 30.0f, -45.0f}) {
        SCOPED_TRACE("wall yaw " + std::to_string(yaw));
        NavMeshGeometry geometry = Floor();
        // A wall across the straight line between the two ends.
        const NavObstacle wall = Box({0.0f, 0.0f, 0.0f}, 8.0f, 3.0f, 1.5f, yaw);
        geometry.obstacles.push_back(wall);
        BuildOrFail(geometry);

        ASSERT_TRUE(_mesh.CalculatePath(start, end, _corners));
        // Two corners would be a straight line through the wall; a way round needs at least one
        // bend. This also ensures that ClosestApproach has segments to measure.
        ASSERT_GT(_corners.size(), 2u);
        EXPECT_LT(HorizontalDistance(_corners.front(), start), 0.3f);
        EXPECT_LT(HorizontalDistance(_corners.back(), end), 0.3f);
        // The mesh keeps about an agent radius from the wall; voxels and simplification eat some of it.
        EXPECT_GT(ClosestApproach(_corners, wall), 0.5f * _settings.agentRadius);
        // Every corner stays at floor height, so the path did not climb over the wall.
        for (const glm::vec3 &corner : _corners) {
            EXPECT_LE(std::abs(corner.y), _settings.cellHeight + 0.05f);
        }
    }
}

TEST_F(NavMeshTest, PathEndsAreSnappedOntoTheMesh) {
    BuildOrFail(Floor());
    // A car's centre sits above the surface.
    const glm::vec3 start(-10.0f, 0.8f, -10.0f), end(10.0f, 0.8f, 10.0f);
    ASSERT_TRUE(_mesh.CalculatePath(start, end, _corners));
    ASSERT_EQ(_corners.size(), 2u) << "open floor gives a straight line";
    EXPECT_LT(HorizontalDistance(_corners.front(), start), 0.05f);
    EXPECT_LT(HorizontalDistance(_corners.back(), end), 0.05f);
    // The ends were given at a height of 0.8, so a result under 0.3 shows that they were brought
    // down to the mesh.
    EXPECT_LT(_corners.front().y, 0.3f);
    EXPECT_LT(_corners.back().y, 0.3f);
}

TEST_F(NavMeshTest, NoPathWhenTheEndCannotBeReached) {
    struct Case {
        const char *meaning;
        std::function<void(NavMeshGeometry &)> addToFloor;
        glm::vec3 end;
        bool endIsOnTheMesh;
    };
    const Case cases[] = {
        {"an island beyond a gap",
         [](NavMeshGeometry &g) { AddFloor(g, 25.0f, 35.0f, -5.0f, 5.0f); },
         {30.0f, 0.0f, 0.0f},
         true},
        {"a yard walled in on the floor",
         [](NavMeshGeometry &g) {
             // Four walls 0.5 thick, centred 4.25 from the middle, leave a yard of 8 by 8. Each is
             // 9 long, so they overlap at the corners and leave no gap, while the yard is wide
             // enough to have mesh of its own.
             const glm::vec3 yard(10.0f, 0.0f, 10.0f);
             g.obstacles.push_back(Box(yard + glm::vec3(-4.25f, 0.0f, 0.0f), 0.25f, 3.0f, 4.5f));
             g.obstacles.push_back(Box(yard + glm::vec3(4.25f, 0.0f, 0.0f), 0.25f, 3.0f, 4.5f));
             g.obstacles.push_back(Box(yard + glm::vec3(0.0f, 0.0f, -4.25f), 4.5f, 3.0f, 0.25f));
             g.obstacles.push_back(Box(yard + glm::vec3(0.0f, 0.0f, 4.25f), 4.5f, 3.0f, 0.25f));
         },
         {10.0f, 0.0f, 10.0f},
         true},
        {"nowhere near the mesh", [](NavMeshGeometry &) {}, {0.0f, 0.0f, 60.0f}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        NavMeshGeometry geometry = Floor();
        c.addToFloor(geometry);
        BuildOrFail(geometry);
        glm::vec3 onMesh(0.0f);
        // The end must exist on the mesh, or the case would only show a missing polygon.
        ASSERT_EQ(_mesh.SamplePosition(c.end, 0.5f, onMesh), c.endIsOnTheMesh);

        _corners.assign(4, glm::vec3(9.0f)); // a previous answer must not survive
        // Wherever the end exists, this must fail because no polygons connect it to the start, not
        // because the end was not found.
        EXPECT_FALSE(_mesh.CalculatePath({-10.0f, 0.0f, -10.0f}, c.end, _corners));
        EXPECT_TRUE(_corners.empty());
    }
}

TEST_F(NavMeshTest, RampToARaisedPlatformIsWalkableUnlessTooSteep) {
    constexpr float PlatformHeight = 2.5f;
    struct Case {
        // The slope follows from the rise of 2.5: over a run of 6 it is atan(2.5 / 6), about 23
        // degrees, and over 1.5 about 59.
        float rampLength; // units of run for the rise of PlatformHeight
        bool reachable;
        const char *meaning;
    };
    const Case cases[] = {
        {6.0f, true, "about 23 degrees"},
        {1.5f, false, "about 59 degrees, steeper than the slope limit"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        NavMeshGeometry geometry = Floor();
        // The platform begins where the ramp ends. For the ramp of 6 it spans z from 6 to 14,
        // which puts the probe at the top at z = 10.
        const float rampStart = 0.0f, platformStart = rampStart + c.rampLength, platformEnd = platformStart + 8.0f;
        geometry.AddQuad({-4.0f, 0.0f, rampStart}, {-4.0f, PlatformHeight, platformStart},
                         {4.0f, PlatformHeight, platformStart}, {4.0f, 0.0f, rampStart});
        AddFloor(geometry, -4.0f, 4.0f, platformStart, platformEnd, PlatformHeight);
        BuildOrFail(geometry);

        const glm::vec3 top(0.0f, PlatformHeight, (platformStart + platformEnd) * 0.5f);
        glm::vec3 onTop(0.0f);
        // Checked for both ramps, so that when no path is found the ramp is to blame and not a
        // missing platform.
        ASSERT_TRUE(_mesh.SamplePosition(top, 0.5f, onTop)) << "the platform itself is walkable";
        EXPECT_NEAR(onTop.y, PlatformHeight, 0.3f);

        const bool found = _mesh.CalculatePath({0.0f, 0.0f, -12.0f}, top, _corners);
        ASSERT_EQ(found, c.reachable);
        if (!found) continue;
        EXPECT_NEAR(_corners.back().y, PlatformHeight, 0.3f);
        EXPECT_LT(HorizontalDistance(_corners.back(), top), 0.3f);
    }
}

TEST_F(NavMeshTest, ObstaclesLeaveNoIslandOnTopOrInside) {
    // The low box matters because agents could otherwise step onto it, and the tall one because
    // its top and its inside are level surfaces with room enough for an agent.
    struct Case {
        float height;
        glm::vec3 probe;
        const char *meaning;
    };
    const Case cases[] = {
        {0.4f, {0.0f, 0.5f, 0.0f}, "the top of a box lower than the climb height"},
        {3.0f, {0.0f, 3.1f, 0.0f}, "the top of a tall box"},
        {3.0f, {0.0f, 0.1f, 0.0f}, "the floor inside a box taller than an agent"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        NavMeshGeometry geometry = Floor();
        geometry.obstacles.push_back(Box({0.0f, 0.0f, 0.0f}, 4.0f, c.height, 4.0f));
        BuildOrFail(geometry);
        glm::vec3 result(0.0f);
        // The box reaches 4 out from the probe to each side, so open floor is well beyond the
        // distance of 1. A point found here could only be on or inside the box, and the message
        // prints where.
        EXPECT_FALSE(_mesh.SamplePosition(c.probe, 1.0f, result)) << result.x << ", " << result.y << ", " << result.z;
        EXPECT_TRUE(_mesh.SamplePosition({10.0f, 0.0f, 10.0f}, 1.0f, result)) << "the floor around it remains";
    }
}

TEST_F(NavMeshTest, AgentsDriveUnderObstaclesOnlyWithHeadroom) {
    struct Case {
        float bottom; // height of the box's underside above the floor
        bool walkableBelow;
        const char *meaning;
    };
    const Case cases[] = {
        {1.2f, false, "an overhang lower than an agent"},
        {3.0f, true, "a bridge an agent fits under"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        NavMeshGeometry geometry = Floor();
        // The centre is half a unit over the underside: for a bottom of 1.2 the box spans 1.2 to
        // 2.2 and is open below.
        geometry.AddObstacle({0.0f, c.bottom + 0.5f, 0.0f}, {4.0f, 0.5f, 4.0f});
        BuildOrFail(geometry);
        glm::vec3 result(0.0f);
        // With a limit of 0.5 from the floor under the middle of an 8 by 8 box, neither its top
        // nor the ground beside it can answer instead.
        EXPECT_EQ(_mesh.SamplePosition({0.0f, 0.0f, 0.0f}, 0.5f, result), c.walkableBelow);
    }
}

// Rolling ground on the 40 x 40 floor, no steeper than about 20 degrees.
float HillHeight(float x, float z) { return 1.2f * std::sin(x / 4.0f) * std::cos(z / 5.0f); }

// Lays 40 by 40 quads of one unit each. Neighbours take their shared corners from the same height
// function, so they meet without cracks.
NavMeshGeometry Hills() {
    NavMeshGeometry geometry;
    constexpr int Steps = 40;
    const float step = 2.0f * FloorHalfSize / Steps;
    for (int i = 0; i < Steps; ++i) {
        for (int j = 0; j < Steps; ++j) {
            const float x0 = -FloorHalfSize + i * step, z0 = -FloorHalfSize + j * step;
            const float x1 = x0 + step, z1 = z0 + step;
            geometry.AddQuad({x0, HillHeight(x0, z0), z0}, {x0, HillHeight(x0, z1), z1}, {x1, HillHeight(x1, z1), z1},
                             {x1, HillHeight(x1, z0), z0});
        }
    }
    return geometry;
}

TEST_F(NavMeshTest, TriangulationFollowsTheSurfaceHeights) {
    struct Scene {
        const char *meaning;
        std::function<NavMeshGeometry()> build;
        // Can list more than one height, because a ramp or platform lies over floor that is still
        // there.
        std::function<std::vector<float>(float x, float z)> surfaceHeights; // every surface over (x, z)
    };
    const Scene scenes[] = {
        {"a ramp up to a platform",
         [] {
             NavMeshGeometry geometry = Floor();
             geometry.AddQuad({-4.0f, 0.0f, 0.0f}, {-4.0f, 2.5f, 6.0f}, {4.0f, 2.5f, 6.0f}, {4.0f, 0.0f, 0.0f});
             AddFloor(geometry, -4.0f, 4.0f, 6.0f, 14.0f, 2.5f);
             return geometry;
         },
         [](float x, float z) {
             // The floor is under everything, and ramp and platform add a second height. At x = 0,
             // z = 3 the list is 0 and 2.5 * 3 / 6 = 1.25.
             std::vector<float> heights{0.0f};
             if (std::abs(x) <= 4.0f && z >= 0.0f && z <= 6.0f) heights.push_back(2.5f * z / 6.0f);
             if (std::abs(x) <= 4.0f && z >= 6.0f && z <= 14.0f) heights.push_back(2.5f);
             return heights;
         }},
        {"rolling hills", Hills, [](float x, float z) { return std::vector<float>{HillHeight(x, z)}; }},
    };
    for (const Scene &scene : scenes) {
        SCOPED_TRACE(scene.meaning);
        BuildOrFail(scene.build());
        const Triangulation triangulation = Triangulate(_mesh);
        ASSERT_FALSE(triangulation.indices.empty());

        for (std::size_t i = 0; i < triangulation.indices.size(); i += 3) {
            const glm::vec3 centroid = (triangulation.vertices[triangulation.indices[i]] +
                                        triangulation.vertices[triangulation.indices[i + 1]] +
                                        triangulation.vertices[triangulation.indices[i + 2]]) /
                                       3.0f;
            // Height above the nearest surface: the mesh floats up to about a cell above it,
            // and the detail mesh may cut across a curve by its sampling error.
            float above = std::numeric_limits<float>::max();
            for (const float height : scene.surfaceHeights(centroid.x, centroid.z)) {
                // Keeps the signed difference to the surface nearest in height. A centroid at 1.5
                // over the ramp at z = 3 is 1.5 over the floor but 0.25 over the ramp, so it is
                // judged by 0.25.
                if (std::abs(centroid.y - height) < std::abs(above)) above = centroid.y - height;
            }
            // The limits are uneven because the mesh tends to float over the surface: it may be
            // 0.7 above but just 0.3 below.
            EXPECT_GT(above, -0.3f) << centroid.x << ", " << centroid.y << ", " << centroid.z;
            EXPECT_LT(above, 0.7f) << centroid.x << ", " << centroid.y << ", " << centroid.z;
        }
    }
}

TEST_F(NavMeshTest, TriangulationCoversTheFloorAroundTheObstacle) {
    const NavObstacle box = Box({5.0f, 0.0f, -3.0f}, 4.0f, 3.0f, 4.0f);
    // A radius of 0 turns erosion off, which shows whether the border left at the rim is counted
    // correctly by itself.
    for (const float radius : {1.0f, 0.0f}) {
        SCOPED_TRACE("agent radius " + std::to_string(radius));
        _settings.agentRadius = radius;
        NavMeshGeometry geometry = Floor();
        geometry.obstacles.push_back(box);
        BuildOrFail(geometry);
        const Triangulation triangulation = Triangulate(_mesh);

        ASSERT_FALSE(triangulation.indices.empty());
        ASSERT_EQ(triangulation.indices.size() % 3, 0u);
        // Checked before any vertex is looked up, since the helpers below index without testing
        // the range.
        for (const int index : triangulation.indices) {
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(triangulation.vertices.size()));
        }
        for (const glm::vec3 &v : triangulation.vertices) {
            EXPECT_LE(std::abs(v.x), FloorHalfSize);
            EXPECT_LE(std::abs(v.z), FloorHalfSize);
            EXPECT_GE(v.y, -0.05f);
            EXPECT_LE(v.y, _settings.cellHeight + 0.05f);
        }

        // Erosion pushes the rim and the obstacle back by the radius in whole cells, and the
        // ledge filter takes one more cell at the floor's rim.
        const float erosion = std::ceil(radius / _settings.cellSize) * _settings.cellSize;
        // For example, with cells of 0.25 and a radius of 1 the erosion is 1 and the border 1.25.
        // The floor's side is then 37.5 and the hole's 10, which leaves 1406.25 - 100 = 1306.25.
        const float border = erosion + _settings.cellSize;
        const float floorSide = 2.0f * (FloorHalfSize - border);
        const float boxSide = 2.0f * (box.halfExtents.x + erosion);
        const float expectedArea = floorSide * floorSide - boxSide * boxSide;
        // The 3 percent allows for the simplified outline, which does not follow the cells
        // exactly.
        EXPECT_NEAR(triangulation.HorizontalArea(), expectedArea, 0.03f * expectedArea);

        // Every point well inside the walkable part is covered; no point well inside the footprint is.
        for (float x = -FloorHalfSize + 0.5f; x < FloorHalfSize; x += 1.5f) {
            // Samples 27 points on each axis, from -19.5 to 19.5.
            for (float z = -FloorHalfSize + 0.5f; z < FloorHalfSize; z += 1.5f) {
                const glm::vec3 p(x, 0.0f, z);
                const float fromRim = FloorHalfSize - std::max(std::abs(x), std::abs(z));
                const float fromBox = DistanceToFootprint(box, p);
                // Points within 0.5 of a boundary fall into neither branch, because there the
                // rounding to cells decides whether they are covered.
                if (DeepInsideFootprint(box, p, 0.5f)) {
                    EXPECT_FALSE(triangulation.Covers(x, z)) << x << ", " << z;
                } else if (fromRim > border + 0.5f && fromBox > erosion + 0.5f) {
                    EXPECT_TRUE(triangulation.Covers(x, z)) << x << ", " << z;
                }
            }
        }
    }
}

TEST_F(NavMeshTest, RebuildReplacesTheMesh) {
    NavMeshGeometry first = Floor();
    first.obstacles.push_back(Box({0.0f, 0.0f, 0.0f}, 8.0f, 3.0f, 1.5f));
    BuildOrFail(first);
    ASSERT_TRUE(_mesh.CalculatePath({0.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 12.0f}, _corners));
    // Proves that the wall does bend the path, so that the straight path after the rebuild means
    // something.
    ASSERT_GT(_corners.size(), 2u);

    // The same floor without the wall, and a second floor far away.
    NavMeshGeometry second = Floor();
    // The second floor is 80 away and 5 higher, so the new mesh needs other bounds as well as
    // other polygons.
    AddFloor(second, 100.0f, 140.0f, -20.0f, 20.0f, 5.0f);
    BuildOrFail(second);
    ASSERT_TRUE(_mesh.CalculatePath({0.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 12.0f}, _corners));
    EXPECT_EQ(_corners.size(), 2u) << "the old wall is gone";
    glm::vec3 result(0.0f);
    EXPECT_TRUE(_mesh.SamplePosition({120.0f, 5.0f, 0.0f}, 0.5f, result));
    EXPECT_TRUE(_mesh.SamplePosition({0.0f, 0.0f, 0.0f}, 0.5f, result));

    // A failed rebuild leaves nothing, not the previous arena.
    EXPECT_FALSE(_mesh.Build(NavMeshGeometry{}, _settings));
    EXPECT_FALSE(_mesh.IsBuilt());
    EXPECT_FALSE(_mesh.SamplePosition({0.0f, 0.0f, 0.0f}, 5.0f, result));
    EXPECT_FALSE(_mesh.CalculatePath({0.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 12.0f}, _corners));
    EXPECT_TRUE(Triangulate(_mesh).vertices.empty());

    // A failed build must not spoil the object: the first scene builds again and gives its bent
    // path.
    BuildOrFail(first);
    EXPECT_TRUE(_mesh.CalculatePath({0.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 12.0f}, _corners));
    EXPECT_GT(_corners.size(), 2u);
}

TEST_F(NavMeshTest, BadInputFailsWithAnExplanation) {
    // spoil changes a good floor or its default settings in one respect, and logged is a part of
    // the message that has to explain the failure.
    struct Case {
        const char *meaning;
        std::function<void(NavMeshGeometry &, NavMeshBuildSettings &)> spoil;
        const char *logged;
    };
    // The stray index makes seven, which is not a multiple of three, and index 99 points past the
    // floor's 4 vertices. Detour allows at most 6 vertices per polygon, so 7 is refused. Cells of
    // 0.005 would need 40 / 0.005 = 8000 to a side.
    const Case cases[] = {
        {"no triangles", [](NavMeshGeometry &g, NavMeshBuildSettings &) { g = {}; }, "no walkable triangles"},
        {"a stray index", [](NavMeshGeometry &g, NavMeshBuildSettings &) { g.indices.push_back(0); },
         "whole number of triangles"},
        {"an index past the vertices", [](NavMeshGeometry &g, NavMeshBuildSettings &) { g.indices[4] = 99; },
         "outside the 4 vertices"},
        {"a vertex that is not a number",
         [](NavMeshGeometry &g, NavMeshBuildSettings &) { g.vertices[2].y = std::nanf(""); }, "finite"},
        {"only a vertical wall",
         [](NavMeshGeometry &g, NavMeshBuildSettings &) {
             g = {};
             // All four corners have z = 0, so seen from above the wall is a line without area.
             g.AddQuad({-5.0f, 0.0f, 0.0f}, {-5.0f, 5.0f, 0.0f}, {5.0f, 5.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
         },
         "no extent on the ground plane"},
        {"only a slope steeper than the limit",
         [](NavMeshGeometry &g, NavMeshBuildSettings &) {
             g = {};
             // Rises 5 over a run of 3, about 59 degrees.
             g.AddQuad({-5.0f, 0.0f, 0.0f}, {-5.0f, 5.0f, 3.0f}, {5.0f, 5.0f, 3.0f}, {5.0f, 0.0f, 0.0f});
         },
         "nothing walkable"},
        {"a floor narrower than the agent",
         [](NavMeshGeometry &g, NavMeshBuildSettings &) {
             g = {};
             // Erosion by the agent's radius leaves nothing of a floor 1 by 1, although its
             // triangles are valid and level.
             AddFloor(g, -0.5f, 0.5f, -0.5f, 0.5f);
         },
         "nothing walkable"},
        {"a zero cell size", [](NavMeshGeometry &, NavMeshBuildSettings &s) { s.cellSize = 0.0f; }, "cellSize"},
        {"too many vertices per polygon", [](NavMeshGeometry &, NavMeshBuildSettings &s) { s.vertsPerPoly = 7; },
         "vertsPerPoly"},
        {"a grid too large for one tile", [](NavMeshGeometry &, NavMeshBuildSettings &s) { s.cellSize = 0.005f; },
         "raise cellSize"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        NavMeshGeometry geometry = Floor();
        // The settings are local to each case, so one case's bad value does not reach the next.
        NavMeshBuildSettings settings;
        c.spoil(geometry, settings);
        // Without clearing, a message from an earlier case could satisfy the search below.
        Engine::Log::ClearCaptured();
        EXPECT_FALSE(_mesh.Build(geometry, settings));
        EXPECT_FALSE(_mesh.IsBuilt());
        EXPECT_NE(Engine::Log::Captured().find(c.logged), std::string::npos) << Engine::Log::Captured();
    }
}

TEST_F(NavMeshTest, ObstacleWithoutSizeIsSkippedWithAWarning) {
    NavMeshGeometry geometry = Floor();
    // Half the size along x is 0, so the box has no volume. The build must go on without it, and
    // the number in the warning is its place in the obstacle list.
    geometry.AddObstacle({0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 3.0f});
    BuildOrFail(geometry);
    EXPECT_NE(Engine::Log::Captured().find("obstacle 0 is skipped"), std::string::npos);
    glm::vec3 result(0.0f);
    // The spot where the obstacle stood is still walkable, so nothing of it was cut out.
    EXPECT_TRUE(_mesh.SamplePosition({0.0f, 0.0f, 0.0f}, 0.5f, result));
}

} // namespace

namespace {

// Adds up the straight pieces, heights included. Starting at 1 makes an empty or single-corner
// path come out as 0.
float PathLength(const std::vector<glm::vec3> &corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace

TEST(NavMeshAreas, ACostlyAreaIsGoneRoundWhileItCostsAndCrossedWhenItIsPlainAgain) {
    Engine::Log::SetQuiet(true);
    NavMeshGeometry geometry = Floor();
    // a strip across the middle with gaps at both ends: a detour exists
    geometry.AddArea({0.0f, 0.0f, 0.0f}, {12.0f, 1.0f, 2.0f}, 0.0f, 5);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(geometry, NavMeshBuildSettings{}));
    const glm::vec3 from(0.0f, 0.0f, -12.0f);
    const glm::vec3 to(0.0f, 0.0f, 12.0f);
    std::vector<glm::vec3> corners;

    // No cost is set yet, so area 5 is priced like plain ground and the path is the straight 24
    // from z = -12 to 12.
    ASSERT_TRUE(mesh.CalculatePath(from, to, corners));
    EXPECT_NEAR(PathLength(corners), 24.0f, 0.5f) << "plain ground: straight across";

    // Crossing the strip means 4 units at 40 plus 20 plain ones, 180 in all. Going round its end
    // at x = 12 is about 15.6 + 4 + 15.6 = 35 plain units, so the detour is far cheaper.
    mesh.SetAreaCost(5, 40.0f);
    EXPECT_FLOAT_EQ(mesh.AreaCost(5), 40.0f);
    ASSERT_TRUE(mesh.CalculatePath(from, to, corners));
    EXPECT_GT(PathLength(corners), 30.0f) << "costly: round the end of the strip";
    // A corner may lie beside the strip or beyond its end but not on it; the limits are a little
    // inside 12 and 2 to allow for cell rounding.
    for (const glm::vec3 &corner : corners) EXPECT_TRUE(std::abs(corner.x) > 11.0f || std::abs(corner.z) > 1.9f);

    // The cost is changed on the built mesh, and the next path must follow it without a rebuild.
    mesh.SetAreaCost(5, 1.0f);
    ASSERT_TRUE(mesh.CalculatePath(from, to, corners));
    EXPECT_NEAR(PathLength(corners), 24.0f, 0.5f);

    // costs below plain ground and unknown areas are refused; a rebuild resets
    mesh.SetAreaCost(5, 0.1f);
    mesh.SetAreaCost(0, 40.0f);
    mesh.SetAreaCost(63, 40.0f);
    // Still the 1 set above: the call with 0.1 had no effect.
    EXPECT_FLOAT_EQ(mesh.AreaCost(5), 1.0f);
    EXPECT_FLOAT_EQ(mesh.AreaCost(63), 1.0f);
    // Raised again so that the rebuild has a cost to reset.
    mesh.SetAreaCost(5, 40.0f);
    ASSERT_TRUE(mesh.Build(geometry, NavMeshBuildSettings{}));
    EXPECT_FLOAT_EQ(mesh.AreaCost(5), 1.0f);
}

TEST(NavMeshAreas, AnAreaWithNoWayRoundIsStillCrossed) {
    Engine::Log::SetQuiet(true);
    NavMeshGeometry geometry = Floor();
    geometry.AddArea({0.0f, 0.0f, 0.0f}, {25.0f, 1.0f, 2.0f}, 0.0f, 5); // wall to wall
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(geometry, NavMeshBuildSettings{}));
    // The strip covers the whole width of the floor, so no detour exists. A cost weighs one way
    // against another and never blocks, so the dear way must still be found.
    mesh.SetAreaCost(5, 40.0f);
    std::vector<glm::vec3> corners;
    EXPECT_TRUE(mesh.CalculatePath({0.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 12.0f}, corners)) << "costly is not closed";
}
