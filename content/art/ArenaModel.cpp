/*
 * Turns an arena layout into coloured geometry: the tiled floor, its painted lines, the walls,
 * obstacles and ramps, and the land with its scrap outside. Each Build method reads the layout and
 * adds shapes to the mesh builders it is given, so none depends on another having run. The floor
 * lies at y = 0, and paint and land are set off from it in height so that flat surfaces do not
 * share a plane. Whatever looks random comes from Hash, so the same layout gives the same arena
 * each time.
 */
#include "content/art/ArenaModel.h"

#include "content/art/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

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
const glm::vec4 kLandA{0.45f, 0.52f, 0.33f, 1.0f}; // dry scrubland, warmer than the grey floor
const glm::vec4 kLandB{0.5f, 0.55f, 0.36f, 1.0f};
const glm::vec4 kDirt{0.55f, 0.48f, 0.36f, 1.0f}; // the worn strip along the walls
const glm::vec4 kTyre{0.12f, 0.12f, 0.13f, 1.0f};
const glm::vec4 kCrate{0.62f, 0.45f, 0.26f, 1.0f};
const glm::vec4 kRock{0.5f, 0.49f, 0.47f, 1.0f};
const glm::vec4 kShrub{0.3f, 0.45f, 0.22f, 1.0f};
const glm::vec4 kBarrel{0.75f, 0.3f, 0.15f, 1.0f};

// A fixed scatter, the same for every run: 0 … 1 from two whole numbers.
float Hash(int a, int b) {
    // The casts to unsigned make the multiplications wrap in a defined way, also for negative
    // input. Hash(0, 0) stays 0 through every step.
    std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 16 bits are divided by 65535, not 65536, so exactly 1 can come out; callers that
    // turn the result into an index must allow for it.
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// One low piece of scenery standing at `at` (on the land), `kind` 0 … 4.
void Piece(MeshBuilder &b, glm::vec3 at, int kind, float size, float yaw) {
    // The piece is first turned about its own foot and then moved to `at`. The shapes below can
    // therefore be placed around the origin, with y = 0 as the ground.
    b.SetPlacement(glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(yaw), {0, 1, 0}));
    switch (kind) {
    case 0: // a stack of tyres
        // A size below 0.5 gives two tyres, from 0.5 three, and exactly 1 gives four. Tyres 0.3
        // thick at a spacing of 0.34 leave a visible gap of 0.04 between them.
        for (int i = 0; i < 2 + static_cast<int>(size * 2.0f); ++i)
            b.Cylinder({0.0f, 0.18f + 0.34f * static_cast<float>(i), 0.0f}, {0, 1, 0}, 0.55f, 0.3f, 12, kTyre);
        break;
    case 1: // crates
        // The centre is half the edge length up, so the crate stands on the ground at any size:
        // size 1 gives an edge of 1.5 and a centre at 0.75. The small crate's offset grows faster
        // than the big one's half width, so the two do not overlap.
        b.Box({0.0f, 0.5f * size + 0.25f, 0.0f}, glm::vec3(size + 0.5f), kCrate);
        b.Box({size + 0.6f, 0.35f, 0.2f}, glm::vec3(0.7f), kCrate * glm::vec4(0.85f, 0.85f, 0.85f, 1.0f));
        break;
    case 2: // a flat rock
        // Only the height grows with the size, not the centre, so a bigger rock also sinks in: at
        // size 1 it is 0.9 high and reaches from 0.2 below the ground to 0.7 above.
        b.Box({0.0f, 0.25f, 0.0f}, {1.6f + size * 2.0f, 0.5f + size * 0.4f, 1.1f + size}, kRock);
        break;
    case 3: // scrub
        b.Sphere({0.0f, 0.35f, 0.0f}, 0.6f + size * 0.5f, 5, 8, kShrub);
        b.Sphere({0.7f, 0.25f, 0.3f}, 0.45f + size * 0.3f, 4, 7, kShrub * glm::vec4(1.1f, 1.1f, 1.0f, 1.0f));
        break;
    default: // oil drums
        b.Cylinder({0.0f, 0.45f, 0.0f}, {0, 1, 0}, 0.35f, 0.9f, 10, kBarrel);
        b.Cylinder({0.75f, 0.45f, 0.1f}, {0, 1, 0}, 0.35f, 0.9f, 10, kBarrel * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
        break;
    }
    // The placement stays in the builder until it is reset; without this, the next shapes would be
    // turned and moved as well.
    b.ResetPlacement();
}

// A solid box as authored, with a lighter cap and a striped band at its foot.
void Solid(MeshBuilder &b, const ArenaLayout::Box &box, glm::vec4 body, bool striped) {
    b.SetPlacement(glm::rotate(glm::translate(glm::mat4(1.0f), box.center), glm::radians(box.yaw), {0, 1, 0}));
    const glm::vec3 h = box.halfExtents;
    // Body and cap together fill exactly the authored height. With a half height of 1, the body
    // runs from -1 to 0.9 and the cap from 0.9 to 1. The cap sticks out by 0.02 on each side.
    b.Box({0.0f, -0.05f, 0.0f}, {h.x * 2.0f, h.y * 2.0f - 0.1f, h.z * 2.0f}, body);
    b.Box({0.0f, h.y - 0.05f, 0.0f}, {h.x * 2.0f + 0.04f, 0.1f, h.z * 2.0f + 0.04f}, kWallTop);
    if (striped) {
        // yellow and black blocks along the longer side, a hand's breadth proud
        const bool alongX = h.x >= h.z;
        const float length = (alongX ? h.x : h.z) * 2.0f;
        // Rounding down makes the blocks at least 1.5 long and lets them fill the side exactly: a
        // length of 10 gives 6 blocks of about 1.67. A side shorter than 1.5 gets a single block.
        const int blocks = std::max(1, static_cast<int>(length / 1.5f));
        const float step = length / static_cast<float>(blocks);
        for (int i = 0; i < blocks; ++i) {
            // The centre of block i, counted from one end: for a length of 10 the first is at
            // about -4.17 and the last at 4.17.
            const float c = -length * 0.5f + step * (static_cast<float>(i) + 0.5f);
            const glm::vec3 at = alongX ? glm::vec3(c, -h.y + 0.3f, 0.0f) : glm::vec3(0.0f, -h.y + 0.3f, c);
            // The extra 0.03 puts the band 0.015 outside the body on both long faces; in the same
            // plane the two colours would flicker.
            const glm::vec3 size =
                alongX ? glm::vec3(step, 0.6f, h.z * 2.0f + 0.03f) : glm::vec3(h.x * 2.0f + 0.03f, 0.6f, step);
            b.Box(at, size, i % 2 ? kHazardBlack : kHazardYellow);
        }
    }
    b.ResetPlacement();
}

} // namespace

void ArenaModel::BuildFloor(const ArenaLayout &layout, MeshBuilder &floor) {
    const glm::vec2 half = layout.floorHalfExtents;
    // Rounding up and then dividing the floor by the count makes whole tiles fit, none larger than
    // kTile. At least one tile is kept, so a floor of no size does not divide by zero.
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
    // Everything painted is measured from this border, 3 units inside the floor's edge.
    const float bx = half.x - inset, bz = half.y - inset;
    // the border, the centre circle and the cross lines broken by it
    paint.FlatQuad({0, y, bz}, bx * 2.0f + width, width, 0.0f, kLine);
    paint.FlatQuad({0, y, -bz}, bx * 2.0f + width, width, 0.0f, kLine);
    // The lines along z end at the middle of those along x, whose extra width fills the outer
    // corners.
    paint.FlatQuad({bx, y, 0}, width, bz * 2.0f, 0.0f, kLine);
    paint.FlatQuad({-bx, y, 0}, width, bz * 2.0f, 0.0f, kLine);
    // The radius is 10, or less in a small arena: with bx and bz both 17 it is 6.8.
    const float circle = std::min(10.0f, std::min(bx, bz) * 0.4f);
    paint.FlatRing({0, y, 0}, circle - width, circle, 48, kLine);
    // The length left between the circle and the border; each line is centred halfway between
    // them. With bx 37 and a circle of 10, it is 27 long, centred at 23.5, and runs from 10 to 37.
    const float lineX = bx - circle, lineZ = bz - circle;
    paint.FlatQuad({(circle + bx) * 0.5f, y, 0}, lineX, width, 0.0f, kLine);
    paint.FlatQuad({-(circle + bx) * 0.5f, y, 0}, lineX, width, 0.0f, kLine);
    paint.FlatQuad({0, y, (circle + bz) * 0.5f}, width, lineZ, 0.0f, kLine);
    paint.FlatQuad({0, y, -(circle + bz) * 0.5f}, width, lineZ, 0.0f, kLine);
    // yellow lane dashes on the diagonals, for a sense of speed
    for (int q = 0; q < 4; ++q) {
        const float yaw = 45.0f + 90.0f * static_cast<float>(q);
        // The direction into which this yaw turns the z axis, so the dash's long side lies along
        // the diagonal it is placed on.
        const glm::vec3 dir(std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw)));
        // With a circle of 10 and a shorter side of 27, the limit is 35.1 and the dashes stand at
        // 14, 19, 24, 29 and 34.
        for (float d = circle + 4.0f; d < std::min(bx, bz) * 1.3f; d += 5.0f) {
            const glm::vec3 at = dir * d;
            // Keeps the dashes 2 units off the border. Later ones on this diagonal would lie
            // further out still, so the loop can end.
            if (std::abs(at.x) > bx - 2.0f || std::abs(at.z) > bz - 2.0f) break;
            paint.FlatQuad({at.x, y, at.z}, width, 2.5f, yaw, kLane);
        }
    }
}

void ArenaModel::BuildSolids(const ArenaLayout &layout, MeshBuilder &solids) {
    for (const ArenaLayout::Box &wall : layout.walls) Solid(solids, wall, kWall, true);
    for (const ArenaLayout::Box &obstacle : layout.obstacles) Solid(solids, obstacle, kObstacle, false);
    for (const ArenaLayout::Ramp &ramp : layout.ramps) {
        // Corners 0 and 3 are the low edge, 1 and 2 the high one. Bottom and top list them in the
        // same order, 0, 3, 2, 1, so each bottom corner lies under its own top corner; changing
        // the order in only one of them would twist the wedge.
        glm::vec3 c[4];
        ArenaLayout::RampCorners(ramp, c);
        // the wedge's bottom is the floor under its top; the low edge meets the floor
        const glm::vec3 corners[8] = {{c[0].x, 0.0f, c[0].z},
                                      {c[3].x, 0.0f, c[3].z},
                                      {c[2].x, 0.0f, c[2].z},
                                      {c[1].x, 0.0f, c[1].z},
                                      c[0] + glm::vec3(0, 0.01f, 0),
                                      c[3] + glm::vec3(0, 0.01f, 0),
                                      c[2],
                                      c[1]};
        // The low edge is lifted by 0.01 because a low edge at floor height would otherwise fall
        // together with the bottom corners and leave that side with no height.
        solids.Hexahedron(corners, kRamp);
    }
}

void ArenaModel::BuildSurroundings(const ArenaLayout &layout, MeshBuilder &ground, MeshBuilder &scenery) {
    const glm::vec2 half = layout.floorHalfExtents;
    // walls stand on the floor's edge; the land starts just inside it, under the floor
    const float y = -kSurroundDrop;
    const float tile = kTile * 2.0f;
    const glm::vec2 outer = half + glm::vec2(kSurroundReach);
    const int nx = static_cast<int>(std::ceil(outer.x * 2.0f / tile));
    const int nz = static_cast<int>(std::ceil(outer.y * 2.0f / tile));
    const float sx = outer.x * 2.0f / static_cast<float>(nx), sz = outer.y * 2.0f / static_cast<float>(nz);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            // The second component of these flat vectors is the world's z.
            const glm::vec2 c(-outer.x + sx * (static_cast<float>(i) + 0.5f),
                              -outer.y + sz * (static_cast<float>(j) + 0.5f));
            // the floor covers what lies wholly inside it
            if (std::abs(c.x) + sx * 0.5f <= half.x && std::abs(c.y) + sz * 0.5f <= half.y) continue;
            // A tile that crosses the floor's edge is still drawn and runs on beneath the floor,
            // so no gap opens there. With a half width of 20, a tile from 16 to 24 stays, while
            // one from 12 to 20 is left out if it also lies inside along z.
            ground.FlatQuad({c.x, y, c.y}, sx, sz, 0.0f, Hash(i, j) < 0.5f ? kLandA : kLandB);
        }
    // a worn strip of dirt hugging the walls outside
    const float strip = 6.0f, lift = y + 0.004f;
    // The two strips along x are longer by a strip's width at each end and take the corners; the
    // two along z stop at the floor's corners, so the four meet without overlapping.
    ground.FlatQuad({0.0f, lift, half.y + strip * 0.5f}, half.x * 2.0f + strip * 2.0f, strip, 0.0f, kDirt);
    ground.FlatQuad({0.0f, lift, -half.y - strip * 0.5f}, half.x * 2.0f + strip * 2.0f, strip, 0.0f, kDirt);
    ground.FlatQuad({half.x + strip * 0.5f, lift, 0.0f}, strip, half.y * 2.0f, 0.0f, kDirt);
    ground.FlatQuad({-half.x - strip * 0.5f, lift, 0.0f}, strip, half.y * 2.0f, 0.0f, kDirt);

    // low scrap and scrub in a band past the walls, thinning further out
    constexpr int kPerSide = 36;
    for (int side = 0; side < 4; ++side)
        for (int n = 0; n < kPerSide; ++n) {
            // Each piece has its own first number, since n stays below 101, and the second number
            // sets its properties apart; reusing one would tie two of them together. The result is
            // stretched to -1 … 1 and reaches 30 units past the floor's corners.
            const float along = (Hash(side * 101 + n, 7) * 2.0f - 1.0f) * ((side < 2 ? half.x : half.y) + 30.0f);
            // Multiplying two values favours small results, which crowds the pieces near the
            // walls: two halves give 16.75, although the range is 3 to 58.
            const float out = 3.0f + 55.0f * Hash(side * 101 + n, 13) * Hash(side * 101 + n, 17);
            glm::vec2 p;
            switch (side) {
            case 0:
                p = {along, half.y + out};
                break;
            case 1:
                p = {along, -half.y - out};
                break;
            case 2:
                p = {half.x + out, along};
                break;
            default:
                p = {-half.x - out, along};
                break;
            }
            // The remainder catches a hash of exactly 1, which would give kind 5 and instead
            // becomes 0, a stack of tyres.
            const int kind = static_cast<int>(Hash(side * 101 + n, 23) * 5.0f) % 5;
            Piece(scenery, {p.x, y, p.y}, kind, Hash(side * 101 + n, 29), Hash(side * 101 + n, 31) * 360.0f);
        }
}

} // namespace Zindar::Content::Art
