#pragma once

#include "content/ArenaLayout.h"

namespace Zindar::Content::Art {

class MeshBuilder;

// The look of an arena's static geometry, in world space: a tiled floor, the
// lines painted on it, and the solids (walls, obstacles, ramps).
class ArenaModel {
public:
    static constexpr float kPaintLift = 0.006f; // metres the markings float over the floor
    static constexpr float kTile = 10.0f;       // metres per floor tile

    static void BuildFloor(const ArenaLayout &layout, MeshBuilder &floor);
    static void BuildMarkings(const ArenaLayout &layout, MeshBuilder &paint);
    static void BuildSolids(const ArenaLayout &layout, MeshBuilder &solids);
};

} // namespace Zindar::Content::Art
