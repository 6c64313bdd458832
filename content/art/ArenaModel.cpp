/*
 * Turns an arena layout into coloured geometry for three separate builders: the tiled floor, the
 * paint just above it, and the solids. The three builds share no state and only append to the
 * builder they are given, so they can run in any order and the caller can add shapes of its own.
 * Floor and markings are centred on the origin and sized from the floor's half extents. Walls and
 * obstacles are modelled round their own centre and placed by a transform that is cleared
 * afterwards, while ramps go in directly with world coordinates.
 */
#include "content/art/ArenaModel.h"

#include "content/art/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Zindar::Content::Art {

namespace {

const glm::vec4 kTileA{0.5f, 0.5f, 0.52f, 1.0f};
const glm::vec4 kTileB{0.46f, 0.46f, 0.48f, 1.0f};
const glm::vec4 kLine{0.92f, 0.92f, 0.9f, 1.0f};
const glm::vec4 kLane{1.0f, 0.8f, 0.15f, 1.0f};
const glm::vec4 kWall{0.3f, 0.32f, 0.36f, 1.0f};
const glm::vec4 kWallTop{0.42f, 0.44f, 0.48f, 1.0f};
const glm::vec4 kHazardYellow{1.0f, 0.78f, 0.05f, 1.0f};
const glm::vec4 kHazardBlack{0.08f, 0.08f, 0.08f, 1.0f};
const glm::vec4 kObstacle{0.42f, 0.28f, 0.2f, 1.0f}; // rusty scrap
const glm::vec4 kRamp{0.55f, 0.5f, 0.42f, 1.0f};

// A solid box as authored, with a lighter cap and a striped band at its foot.
void Solid(MeshBuilder &b, const ArenaLayout::Box &box, glm::vec4 body, bool striped) {
    // The box turns about its own centre and is then moved, so all shapes below are relative to
    // that centre. Yaw is in degrees.
    b.SetPlacement(glm::rotate(glm::translate(glm::mat4(1.0f), box.center), glm::radians(box.yaw), {0, 1, 0}));
    const glm::vec3 h = box.halfExtents;
    // Body and cap together keep the authored height: with h.y = 1 the body spans -1 to 0.9 and
    // the cap 0.9 to 1. The box must be taller than 0.1 for the body to have any height.
    b.Box({0.0f, -0.05f, 0.0f}, {h.x * 2.0f, h.y * 2.0f - 0.1f, h.z * 2.0f}, body);
    b.Box({0.0f, h.y - 0.05f, 0.0f}, {h.x * 2.0f + 0.04f, 0.1f, h.z * 2.0f + 0.04f}, kWallTop);
    if (striped) {
        // yellow and black blocks along the longer side, a hand's breadth proud
        const bool alongX = h.x >= h.z;
        const float length = (alongX ? h.x : h.z) * 2.0f;
        // Truncating keeps blocks at least 1.5 long, unless the side itself is shorter and gets
        // one block. A side of 10 gives 6 blocks of about 1.67.
        const int blocks = std::max(1, static_cast<int>(length / 1.5f));
        const float step = length / static_cast<float>(blocks);
        for (int i = 0; i < blocks; ++i) {
            const float c = -length * 0.5f + step * (static_cast<float>(i) + 0.5f);
            const glm::vec3 at = alongX ? glm::vec3(c, -h.y + 0.3f, 0.0f) : glm::vec3(0.0f, -h.y + 0.3f, c);
            const glm::vec3 size = alongX ? glm::vec3(step, 0.6f, h.z * 2.0f + 0.03f)
                                          : glm::vec3(h.x * 2.0f + 0.03f, 0.6f, step);
            b.Box(at, size, i % 2 ? kHazardBlack : kHazardYellow);
        }
    }
    // The builder is shared, so a placement left behind would also shift the ramps.
    b.ResetPlacement();
}

} // namespace

void ArenaModel::BuildFloor(const ArenaLayout &layout, MeshBuilder &floor) {
    const glm::vec2 half = layout.floorHalfExtents;
    // Rounding up means tiles shrink to fit and never exceed kTile: a floor 64 wide gets 7 tiles
    // of about 9.14. The minimum of one avoids dividing by zero on an empty floor.
    const int nx = std::max(1, static_cast<int>(std::ceil(half.x * 2.0f / kTile)));
    const int nz = std::max(1, static_cast<int>(std::ceil(half.y * 2.0f / kTile)));
    const float sx = half.x * 2.0f / static_cast<float>(nx), sz = half.y * 2.0f / static_cast<float>(nz);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const glm::vec3 c(-half.x + sx * (static_cast<float>(i) + 0.5f), 0.0f,
                              -half.y + sz * (static_cast<float>(j) + 0.5f));
            floor.FlatQuad(c, sx, sz, 0.0f, (i + j) % 2 ? kTileA : kTileB);
        }
}

void ArenaModel::BuildMarkings(const ArenaLayout &layout, MeshBuilder &paint) {
    const glm::vec2 half = layout.floorHalfExtents;
    const float y = kPaintLift;
    const float inset = 3.0f, width = 0.35f;
    const float bx = half.x - inset, bz = half.y - inset;
    // the border, the centre circle and the cross lines broken by it
    paint.FlatQuad({0, y, bz}, bx * 2.0f + width, width, 0.0f, kLine);
    paint.FlatQuad({0, y, -bz}, bx * 2.0f + width, width, 0.0f, kLine);
    // The side lines stop at the centre of the two lines above, whose extra width fills the
    // corners.
    paint.FlatQuad({bx, y, 0}, width, bz * 2.0f, 0.0f, kLine);
    paint.FlatQuad({-bx, y, 0}, width, bz * 2.0f, 0.0f, kLine);
    // The radius is 40% of the shorter reach, capped at 10: reaches of 27 and 17 give 6.8.
    const float circle = std::min(10.0f, std::min(bx, bz) * 0.4f);
    paint.FlatRing({0, y, 0}, circle - width, circle, 48, kLine);
    const float lineX = bx - circle, lineZ = bz - circle;
    paint.FlatQuad({(circle + bx) * 0.5f, y, 0}, lineX, width, 0.0f, kLine);
    paint.FlatQuad({-(circle + bx) * 0.5f, y, 0}, lineX, width, 0.0f, kLine);
    paint.FlatQuad({0, y, (circle + bz) * 0.5f}, width, lineZ, 0.0f, kLine);
    paint.FlatQuad({0, y, -(circle + bz) * 0.5f}, width, lineZ, 0.0f, kLine);
    // yellow lane dashes on the diagonals, for a sense of speed
    for (int q = 0; q < 4; ++q) {
        const float yaw = 45.0f + 90.0f * static_cast<float>(q);
        const glm::vec3 dir(std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw)));
        // With both reaches 27 the circle is 10, so dashes lie at 14, 19, 24, 29 and 34 along each
        // diagonal.
        for (float d = circle + 4.0f; d < std::min(bx, bz) * 1.3f; d += 5.0f) {
            const glm::vec3 at = dir * d;
            // Later dashes lie still farther out, so the first one too near the border ends the
            // lane.
            if (std::abs(at.x) > bx - 2.0f || std::abs(at.z) > bz - 2.0f) break;
            paint.FlatQuad({at.x, y, at.z}, width, 2.5f, yaw, kLane);
        }
    }
}

void ArenaModel::BuildSolids(const ArenaLayout &layout, MeshBuilder &solids) {
    for (const ArenaLayout::Box &wall : layout.walls) Solid(solids, wall, kWall, true);
    for (const ArenaLayout::Box &obstacle : layout.obstacles) Solid(solids, obstacle, kObstacle, false);
    for (const ArenaLayout::Ramp &ramp : layout.ramps) {
        glm::vec3 c[4];
        ArenaLayout::RampCorners(ramp, c);
        // the wedge's bottom is the floor under its top; the low edge meets the floor
        const glm::vec3 corners[8] = {{c[0].x, 0.0f, c[0].z}, {c[3].x, 0.0f, c[3].z}, {c[2].x, 0.0f, c[2].z},
                                      {c[1].x, 0.0f, c[1].z}, c[0] + glm::vec3(0, 0.01f, 0),
                                      c[3] + glm::vec3(0, 0.01f, 0), c[2], c[1]};
        // The four floor corners come first, then the tops in the same order. The 0.01 lift keeps
        // the low end from collapsing to zero height.
        solids.Hexahedron(corners, kRamp);
    }
}

} // namespace Zindar::Content::Art
