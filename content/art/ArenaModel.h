#pragma once

#include "content/ArenaLayout.h"

namespace Zindar::Content::Art {

class MeshBuilder;

// The look of an arena's static geometry, in world space: a tiled floor, the
// lines painted on it, the solids (walls, obstacles, ramps), and the land
// round it with low scrap and scrub, so no view over a wall shows a void.
class ArenaModel {
public:
    static constexpr float kPaintLift = 0.006f; // metres the markings float over the floor
    static constexpr float kTile = 10.0f;       // metres per floor tile

    static void BuildFloor(const ArenaLayout &layout, MeshBuilder &floor);
    static void BuildMarkings(const ArenaLayout &layout, MeshBuilder &paint);
    static void BuildSolids(const ArenaLayout &layout, MeshBuilder &solids);

    static constexpr float kSurroundReach = 160.0f; // metres the land runs on past the floor
    static constexpr float kSurroundDrop = 0.03f;   // metres it lies under the floor's level
    // Looks only: nothing here collides. The same layout always gives the same land.
    static void BuildSurroundings(const ArenaLayout &layout, MeshBuilder &ground, MeshBuilder &scenery);
};

} // namespace Zindar::Content::Art
