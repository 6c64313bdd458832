#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// How a navigation mesh is voxelised and simplified. The defaults suit car-sized
// agents on an arena of about 120 x 120 units: the arena's ramps (20 to 25
// degrees) are well within the slope limit and curbs up to 0.6 units are driven
// over.
struct NavMeshBuildSettings {
    float cellSize = 0.3f;       // units, horizontal voxel size; > 0
    float cellHeight = 0.2f;     // units, vertical voxel size; > 0
    float agentRadius = 1.0f;    // units; the mesh stays this far from walls, obstacles and drops
    float agentHeight = 2.0f;    // units of free space needed above a surface; > 0
    float agentMaxClimb = 0.6f;  // units, the highest step an agent drives over
    float agentMaxSlope = 40.0f; // degrees, 0 … 90 (exclusive), the steepest walkable surface

    float regionMinSize = 8.0f;    // cells along a side; isolated patches smaller than its square are dropped
    float regionMergeSize = 20.0f; // cells along a side; smaller regions merge into their neighbours
    float edgeMaxLength = 12.0f;   // units, longest polygon edge along a border; 0 = unlimited
    float edgeMaxError = 1.3f;     // cells, how far a simplified border may stray from the voxels
    int vertsPerPoly = 6;          // 3 … 6

    float detailSampleDistance = 6.0f; // cells between height samples of the detail mesh; below 0.9 = none
    float detailSampleMaxError = 1.0f; // cell heights the detail mesh may deviate from the voxels

    // Half size of the box in which the ends of a path query are snapped onto the
    // mesh: a car's position sits above the surface and may be just past the
    // eroded border.
    glm::vec3 queryExtents{2.0f, 4.0f, 2.0f};
};

} // namespace Engine
