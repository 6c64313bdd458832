/*
 * Turns walkable triangles, solid boxes and costed boxes into a Detour navigation mesh, saves and
 * reloads it, and answers position and path queries on it. Build checks its input, runs the Recast
 * steps down to polygon and detail meshes, packs them into one tile and hands that to Adopt, which
 * Load also uses for a tile read back from bytes. Both start by clearing the old mesh and
 * resetting the area costs, so a failure leaves nothing built, and costs have to be set after
 * them. SamplePosition ignores area costs, while CalculatePath reads them from the mesh's own
 * filter. CalculatePath works in scratch arrays and a query object that its calls share, so calls
 * on one mesh must not overlap in time.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshSaved.h"
#include "engine/navigation/Navigation.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

// Sections: Recast helpers, building (settings, geometry, voxels, polygons,
// Detour tile), queries.

namespace Engine {

// Detour can be configured for 64-bit polygon references. The arrays CalculatePath hands to
// findPath and findStraightPath would then have the wrong element type, so the build stops here
// instead.
static_assert(std::is_same_v<dtPolyRef, std::uint32_t>, "the path scratch assumes 32-bit polygon references");
// MakeGridConfig and BuildPolygonMeshes cast the vertex array to a plain float pointer, and the
// queries pass the address of a vector's x as a float[3]. Padding in glm::vec3 would break all of
// these.
static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "vertices are handed to Recast as packed floats");

namespace {

// ---- Recast helpers ----------------------------------------------------------

template <auto Free> struct FreeWith {
    // The free function is part of the type, so the deleter holds no state, and each Recast object
    // is released by its matching rcFree call on every early return.
    template <typename T> void operator()(T *object) const { Free(object); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, FreeWith<&rcFreeHeightField>>;
using CompactHeightfieldPtr = std::unique_ptr<rcCompactHeightfield, FreeWith<&rcFreeCompactHeightfield>>;
using ContourSetPtr = std::unique_ptr<rcContourSet, FreeWith<&rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, FreeWith<&rcFreePolyMesh>>;
using PolyMeshDetailPtr = std::unique_ptr<rcPolyMeshDetail, FreeWith<&rcFreePolyMeshDetail>>;

// Recast reports its own failures (out of memory, too many vertices) through the
// context; they belong in our log next to the step that failed.
class BuildContext final : public rcContext {
public:
    // The argument switches rcContext's logging on; without it doLog would not be called.
    BuildContext() : rcContext(true) {}

protected:
    // Progress messages are dropped; only errors and warnings reach the log. The view is built
    // from the length Recast passes along with the message.
    void doLog(const rcLogCategory category, const char *message, const int length) override {
        const std::string_view text(message, static_cast<std::size_t>(length));
        if (category == RC_LOG_ERROR)
            Log::Error("Navigation mesh: Recast: {}", text);
        else if (category == RC_LOG_WARNING)
            Log::Warn("Navigation mesh: Recast: {}", text);
    }
};

// Every query runs over all areas; the build gives every polygon flag 1.
const dtQueryFilter &AllAreas() {
    // A default filter accepts a polygon that has at least one flag set and leaves every area at
    // cost 1. SamplePosition needs no costs, so one shared constant filter serves all meshes.
    static const dtQueryFilter filter;
    return filter;
}
constexpr unsigned short WalkableFlag = 1;
// Upper limit on the nodes one path search may use. When they run out, Detour returns a partial
// path, which CalculatePath reports as no path.
constexpr int MaxQueryNodes = 2048;
// 16,777,216 cells, compared against width times height before the height field is allocated.
constexpr long long MaxGridCells = 4096LL * 4096LL;

// Finds the polygon point nearest in straight-line distance; findNearestPoly
// would instead favour a polygon under the point within climb height.
class NearestPointQuery final : public dtPolyQuery {
public:
    // Keeps a reference and a pointer, not copies: the query object and the point must both
    // outlive this one.
    NearestPointQuery(const dtNavMeshQuery &query, const float *point) : _query(query), _point(point) {}

    // Detour may call this several times for one box query, each time with a batch of polygons, so
    // the best point so far is kept in the members between calls.
    void process(const dtMeshTile *, dtPoly **, dtPolyRef *refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            // A polygon Detour cannot evaluate is passed over; the remaining ones can still give a
            // result.
            if (dtStatusFailed(_query.closestPointOnPoly(refs[i], _point, closest, nullptr))) continue;
            const float dx = closest[0] - _point[0], dy = closest[1] - _point[1], dz = closest[2] - _point[2];
            const float distanceSqr = dx * dx + dy * dy + dz * dz;
            // On equal distances the polygon seen first is kept.
            if (distanceSqr >= _bestDistanceSqr) continue;
            _bestDistanceSqr = distanceSqr;
            _best = {closest[0], closest[1], closest[2]};
            _found = true;
        }
    }

    // Check this before the other two: with nothing found the distance is the largest float and
    // the point is the origin.
    bool Found() const { return _found; }
    float BestDistanceSqr() const { return _bestDistanceSqr; }
    glm::vec3 Best() const { return _best; }

private:
    const dtNavMeshQuery &_query;
    const float *_point;
    bool _found = false;
    float _bestDistanceSqr = std::numeric_limits<float>::max();
    glm::vec3 _best{0.0f};
};

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Corner i has bit 0 set for +x, bit 1 for +y, bit 2 for +z of the box's own axes.
std::array<glm::vec3, 8> BoxCorners(const NavObstacle &obstacle) {
    // At yaw 0 the box's x and z axes are the world's. At 90 degrees its x axis points to world -z
    // and its z axis to world +x.
    const float yaw = glm::radians(obstacle.yawDegrees);
    const glm::vec3 right = glm::vec3(std::cos(yaw), 0.0f, -std::sin(yaw)) * obstacle.halfExtents.x;
    const glm::vec3 up(0.0f, obstacle.halfExtents.y, 0.0f);
    const glm::vec3 forward = glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * obstacle.halfExtents.z;
    std::array<glm::vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101, so it gets +x, -y, +z: a bottom corner.
        const float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f, sz = (i & 4) ? 1.0f : -1.0f;
        corners[i] = obstacle.center + sx * right + sy * up + sz * forward;
    }
    return corners;
}

// The six faces as quads of corner indices; the bottom face, in order around its
// border, is the footprint.
constexpr std::array<std::array<int, 4>, 6> BoxFaces{{
    {0, 1, 5, 4}, // bottom
    {2, 3, 7, 6}, // top
    {0, 2, 6, 4}, // -x
    {1, 3, 7, 5}, // +x
    {0, 1, 3, 2}, // -z
    {4, 5, 7, 6}, // +z
}};

// MarkAreas applies the same test to its boxes. A zero half extent is refused because the box
// would have no volume.
bool IsValidObstacle(const NavObstacle &obstacle) {
    return IsFinite(obstacle.center) && IsFinite(obstacle.halfExtents) && std::isfinite(obstacle.yawDegrees) &&
           obstacle.halfExtents.x > 0.0f && obstacle.halfExtents.y > 0.0f && obstacle.halfExtents.z > 0.0f;
}

// ---- Building: settings and geometry ---------------------------------------------

bool ValidateSettings(const NavMeshBuildSettings &s) {
    // Only the first problem found is logged. The float tests are written as !(x > 0) because a
    // NaN fails every comparison and is caught that way, where x <= 0 would let it pass.
    const char *problem = nullptr;
    if (!(s.cellSize > 0.0f))
        problem = "cellSize must be above 0";
    else if (!(s.cellHeight > 0.0f))
        problem = "cellHeight must be above 0";
    else if (!(s.agentHeight > 0.0f))
        problem = "agentHeight must be above 0";
    else if (!(s.agentRadius >= 0.0f))
        problem = "agentRadius must be 0 or more";
    else if (!(s.agentMaxClimb >= 0.0f))
        problem = "agentMaxClimb must be 0 or more";
    else if (!(s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f))
        problem = "agentMaxSlope must be in [0, 90)";
    else if (s.vertsPerPoly < 3 || s.vertsPerPoly > DT_VERTS_PER_POLYGON)
        problem = "vertsPerPoly must be 3 to 6";
    else if (!(s.queryExtents.x > 0.0f && s.queryExtents.y > 0.0f && s.queryExtents.z > 0.0f))
        problem = "queryExtents must be above 0 on every axis";
    if (problem == nullptr) return true;
    Log::Error("Navigation mesh: invalid build settings: {}", problem);
    return false;
}

// Runs before any Recast call, since the later steps index the vertices without checking. An empty
// vertex list cannot get through: there must be indices, and each has to name a vertex.
bool ValidateGeometry(const NavMeshGeometry &geometry) {
    if (geometry.indices.empty()) {
        Log::Error("Navigation mesh: the geometry has no walkable triangles; add the arena's floor");
        return false;
    }
    if (geometry.indices.size() % 3 != 0) {
        Log::Error("Navigation mesh: {} indices is not a whole number of triangles (three per triangle)",
                   geometry.indices.size());
        return false;
    }
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    for (std::size_t i = 0; i < geometry.indices.size(); ++i) {
        const int index = geometry.indices[i];
        if (index < 0 || index >= vertexCount) {
            Log::Error("Navigation mesh: index {} at position {} is outside the {} vertices", index, i, vertexCount);
            return false;
        }
    }
    // Covers vertices no triangle uses as well, because rcCalcBounds reads the whole array and one
    // bad value would spoil the grid size.
    for (const glm::vec3 &vertex : geometry.vertices) {
        if (IsFinite(vertex)) continue;
        Log::Error("Navigation mesh: the geometry has a vertex that is not a finite number");
        return false;
    }
    return true;
}

// Voxel-unit values derived from the settings.
struct GridConfig {
    float boundsMin[3];
    float boundsMax[3];
    int width;
    // Cells along z, not vertical: the grid lies on the ground plane, with width counting cells
    // along x.
    int height;
    int walkableHeight; // cells
    int walkableClimb;  // cells
    int walkableRadius; // cells
};

// Needs at least one vertex, which ValidateGeometry guarantees. Only the walkable vertices set the
// bounds, so parts of an obstacle outside them are not rasterised.
GridConfig MakeGridConfig(const NavMeshGeometry &geometry, const NavMeshBuildSettings &s) {
    GridConfig config{};
    rcCalcBounds(reinterpret_cast<const float *>(geometry.vertices.data()), static_cast<int>(geometry.vertices.size()),
                 config.boundsMin, config.boundsMax);
    // Room above the highest surface, so obstacles over it still block its clearance.
    config.boundsMax[1] += s.agentHeight + s.agentMaxClimb;
    // Uses only the x and z extents and rounds to whole cells, so geometry narrower than half a
    // cell gives 0. BuildPolygonMeshes turns that into an error.
    rcCalcGridSize(config.boundsMin, config.boundsMax, s.cellSize, &config.width, &config.height);
    // Rounding favours the agent's safety: height and radius go up, climb goes down. With cells
    // 0.2 wide and 0.3 high, an agent 2 high with radius 0.5 and climb 0.5 becomes 7 cells of
    // height, 3 of radius and 1 of climb.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    return config;
}

// ---- Building: voxels ---------------------------------------------------------------

// Either winding counts: only the steepness decides whether a triangle is walkable.
void MarkWalkableTriangles(const NavMeshGeometry &geometry, float maxSlopeDegrees, std::vector<unsigned char> &areas) {
    // For a unit normal, y is the cosine of the slope, so a limit of 45 degrees asks for about
    // 0.707 or more.
    const float minUp = std::cos(glm::radians(maxSlopeDegrees));
    const std::size_t triangleCount = geometry.indices.size() / 3;
    // Too steep triangles keep the null area but are still rasterised, so they block space without
    // being ground.
    areas.assign(triangleCount, RC_NULL_AREA);
    for (std::size_t t = 0; t < triangleCount; ++t) {
        const glm::vec3 &a = geometry.vertices[geometry.indices[t * 3]];
        const glm::vec3 &b = geometry.vertices[geometry.indices[t * 3 + 1]];
        const glm::vec3 &c = geometry.vertices[geometry.indices[t * 3 + 2]];
        const glm::vec3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        // Scaling the limit by the length avoids normalising, and the length test drops triangles
        // without surface. A flat triangle with normal (0, -2, 0) passes at any allowed limit,
        // since 2 is at least minUp * 2.
        if (length > 0.0f && std::abs(normal.y) >= minUp * length) areas[t] = RC_WALKABLE_AREA;
    }
}

// Obstacles are rasterised as solid (so they take clearance from what lies under
// or beside them) and, once the compact field exists, their footprints are
// carved: Recast only sees a box's faces, so its top and its hollow inside would
// otherwise remain as walkable islands.
bool RasterizeObstacles(BuildContext &context, const NavMeshGeometry &geometry, const GridConfig &config,
                        rcHeightfield &heightfield) {
    std::vector<float> triangles;
    // Six faces of two triangles make 12 per box, each with nine floats: 108 floats per obstacle.
    triangles.reserve(geometry.obstacles.size() * 12 * 9);
    for (const NavObstacle &obstacle : geometry.obstacles) {
        // Build has already warned about this obstacle, so it is skipped silently here and in
        // CarveObstacles.
        if (!IsValidObstacle(obstacle)) continue;
        const std::array<glm::vec3, 8> corners = BoxCorners(obstacle);
        for (const std::array<int, 4> &face : BoxFaces) {
            // Splits the quad along the diagonal from its first to its third corner. The bottom
            // face {0, 1, 5, 4} gives triangles 0, 1, 5 and 0, 5, 4.
            for (const int index : {face[0], face[1], face[2], face[0], face[2], face[3]}) {
                triangles.insert(triangles.end(), {corners[index].x, corners[index].y, corners[index].z});
            }
        }
    }
    // No usable obstacle is a normal case, not a failure.
    if (triangles.empty()) return true;
    const int triangleCount = static_cast<int>(triangles.size() / 9);
    // With the null area a box face adds solid spans that are not walkable in themselves.
    const std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    // The climb is Recast's merge threshold. Where the tops of overlapping spans lie within it,
    // the merged span keeps the higher area, so floor under a very low box can still count as
    // walkable until CarveObstacles runs.
    return rcRasterizeTriangles(&context, triangles.data(), areas.data(), triangleCount, heightfield,
                                config.walkableClimb);
}

// The box's bottom face as Recast's convex polygon: four corners, x y z each.
std::array<float, 4 * 3> Footprint(const NavObstacle &box) {
    // Recast tests only x and z against this outline. The vertical range is passed separately by
    // the callers, so the corners' y has no effect on what gets marked.
    const std::array<glm::vec3, 8> corners = BoxCorners(box);
    std::array<float, 4 * 3> footprint{};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 &corner = corners[BoxFaces[0][i]];
        footprint[i * 3] = corner.x;
        footprint[i * 3 + 1] = corner.y;
        footprint[i * 3 + 2] = corner.z;
    }
    return footprint;
}

void CarveObstacles(BuildContext &context, const NavMeshGeometry &geometry, const NavMeshBuildSettings &s,
                    rcCompactHeightfield &compact) {
    for (const NavObstacle &obstacle : geometry.obstacles) {
        if (!IsValidObstacle(obstacle)) continue;
        const std::array<float, 4 * 3> footprint = Footprint(obstacle);
        // A surface just under the bottom is covered by the box too, and a span's
        // height is rounded up to the next cell, hence the margins.
        const float bottom = obstacle.center.y - obstacle.halfExtents.y - s.agentMaxClimb;
        // With a centre at y 1, a half height of 1, a climb of 0.5 and cells 0.2 high, surfaces
        // between -0.5 and 2.2 are carved.
        const float top = obstacle.center.y + obstacle.halfExtents.y + s.cellHeight;
        rcMarkConvexPolyArea(&context, footprint.data(), 4, bottom, top, RC_NULL_AREA, compact);
    }
}

// Costed stretches keep their own polygons, so a path query can price them.
void MarkAreas(BuildContext &context, const NavMeshGeometry &geometry, rcCompactHeightfield &compact) {
    // Where boxes overlap, the later one in the list wins, because Recast overwrites any area
    // except null.
    for (const NavArea &area : geometry.areas) {
        // Keeps 0 and 63 out, which Recast uses for unwalkable and plain ground. A box marked 0
        // would cut a hole instead of adding a cost.
        if (area.area < 1 || area.area > NavArea::kMaxArea) continue;
        // An area has the same shape as an obstacle, so it borrows the obstacle's validity test
        // and footprint. Unlike carving, marking uses the box's exact height range, without
        // margins.
        const NavObstacle box{area.center, area.halfExtents, area.yawDegrees};
        if (!IsValidObstacle(box)) continue;
        const std::array<float, 4 * 3> footprint = Footprint(box);
        rcMarkConvexPolyArea(&context, footprint.data(), 4, area.center.y - area.halfExtents.y,
                             area.center.y + area.halfExtents.y, static_cast<unsigned char>(area.area), compact);
    }
}

// ---- Building: polygons ---------------------------------------------------------------

struct PolygonMeshes {
    // CreateTileData still writes the polygon flags into this mesh, and Build reads its bounds
    // once the tile is adopted.
    PolyMeshPtr mesh;
    PolyMeshDetailPtr detail;
};

// Linear Recast pipeline: voxels, filters, compact field, carving, erosion,
// regions, contours, polygons, detail. Intermediate data dies at each return.
bool BuildPolygonMeshes(BuildContext &context, const NavMeshGeometry &geometry, const NavMeshBuildSettings &s,
                        PolygonMeshes &out) {
    const GridConfig config = MakeGridConfig(geometry, s);
    if (config.width <= 0 || config.height <= 0) {
        Log::Error("Navigation mesh: the walkable geometry has no extent on the ground plane");
        return false;
    }
    // Widened before multiplying, so that two large int dimensions cannot overflow and slip under
    // the limit.
    if (static_cast<long long>(config.width) * config.height > MaxGridCells) {
        Log::Error("Navigation mesh: the geometry needs a {} x {} cell grid; raise cellSize", config.width,
                   config.height);
        return false;
    }

    HeightfieldPtr heightfield(rcAllocHeightfield());
    if (!heightfield || !rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.boundsMin,
                                             config.boundsMax, s.cellSize, s.cellHeight)) {
        Log::Error("Navigation mesh: could not create the {} x {} height field", config.width, config.height);
        return false;
    }
    std::vector<unsigned char> areas;
    MarkWalkableTriangles(geometry, s.agentMaxSlope, areas);
    // Floor and obstacles go into the same height field before any filter runs, so the filters see
    // the clearance that boxes take away.
    if (!rcRasterizeTriangles(&context, reinterpret_cast<const float *>(geometry.vertices.data()),
                              static_cast<int>(geometry.vertices.size()), geometry.indices.data(), areas.data(),
                              static_cast<int>(areas.size()), *heightfield, config.walkableClimb) ||
        !RasterizeObstacles(context, geometry, config, *heightfield)) {
        Log::Error("Navigation mesh: rasterising the geometry failed");
        return false;
    }
    // This filter makes low steps within climb height walkable, which can include the top of a low
    // obstacle. It has to come before the next two, or it could bring back spans they have just
    // removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
    // Removes spans beside a drop deeper than the climb, then the next call removes those with too
    // little headroom.
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);

    // The compact field holds the open space above the spans still walkable, with links between
    // neighbours, so filter results must be final by now.
    CompactHeightfieldPtr compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heightfield, *compact)) {
        Log::Error("Navigation mesh: building the compact height field failed");
        return false;
    }
    // The compact field has its own data, so the voxels can go early and lower the peak memory of
    // the remaining steps.
    heightfield.reset();

    // Carving before erosion keeps agents a radius away from obstacles as well as walls.
    CarveObstacles(context, geometry, s, *compact);
    // After carving, because Recast leaves null spans alone and an obstacle inside a costed box
    // therefore stays a hole. Before the regions, because a region does not cross from one area
    // into another, which gives each costed stretch its own polygons.
    MarkAreas(context, geometry, *compact);
    // The order matters: regions grow from the distance field, which has to measure the already
    // eroded area. The region settings are side lengths in cells and are squared into cell counts,
    // so a minimum size of 8 means 64 cells. The border size is 0 because the mesh is a single
    // tile.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, static_cast<int>(s.regionMinSize * s.regionMinSize),
                        static_cast<int>(s.regionMergeSize * s.regionMergeSize))) {
        Log::Error("Navigation mesh: partitioning the walkable area into regions failed");
        return false;
    }

    // The edge length is converted from units to cells: 12 units at a cell size of 0.25 allow 48
    // cells.
    ContourSetPtr contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, s.edgeMaxError,
                                      static_cast<int>(s.edgeMaxLength / s.cellSize), *contours)) {
        Log::Error("Navigation mesh: tracing the region contours failed");
        return false;
    }
    out.mesh.reset(rcAllocPolyMesh());
    if (!out.mesh || !rcBuildPolyMesh(&context, *contours, s.vertsPerPoly, *out.mesh)) {
        Log::Error("Navigation mesh: building the polygons failed");
        return false;
    }
    // Recast does not treat an empty result as an error, yet filters, carving and erosion together
    // can remove all ground. Detour needs at least one polygon.
    if (out.mesh->npolys == 0) {
        Log::Error("Navigation mesh: nothing walkable is left; check that the floor triangles are flatter than "
                   "agentMaxSlope and larger than the agent");
        return false;
    }
    // The setting counts cells: 6 at a cell size of 0.25 samples heights every 1.5 units. Below
    // 0.9 the distance becomes 0, which turns interior sampling off.
    const float sampleDistance = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    out.detail.reset(rcAllocPolyMeshDetail());
    // Reads surface heights from the compact field, which is why that has to live until this step.
    if (!out.detail || !rcBuildPolyMeshDetail(&context, *out.mesh, *compact, sampleDistance,
                                              s.cellHeight * s.detailSampleMaxError, *out.detail)) {
        Log::Error("Navigation mesh: building the detail mesh failed");
        return false;
    }
    return true;
}

// ---- Building: Detour tile ----------------------------------------------------------------

bool CreateTileData(const PolygonMeshes &meshes, const NavMeshBuildSettings &s, unsigned char *&data, int &dataSize) {
    // Writes through to the caller's mesh: Recast allocates the flags but leaves their values to
    // the user.
    rcPolyMesh &mesh = *meshes.mesh;
    // The default query filter rejects polygons without flags.
    for (int i = 0; i < mesh.npolys; ++i) {
        mesh.flags[i] = mesh.areas[i] == RC_NULL_AREA ? 0 : WalkableFlag;
    }
    const rcPolyMeshDetail &detail = *meshes.detail;
    // Zeroed, so the fields not set below, such as the off-mesh connections, count as absent.
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in world units, unlike the cell counts in GridConfig.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;
    // On success Detour has allocated the data with its own allocator, and it belongs to the
    // caller, who passes it to Adopt.
    if (dtCreateNavMeshData(&params, &data, &dataSize)) return true;
    Log::Error("Navigation mesh: Detour rejected the tile ({} vertices, {} polygons; one tile holds fewer than "
               "65535 vertices, raise cellSize)",
               mesh.nverts, mesh.npolys);
    return false;
}

} // namespace

// ---- NavMesh -------------------------------------------------------------------------------

void NavMesh::MeshDeleter::operator()(dtNavMesh *mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery *query) const { dtFreeNavMeshQuery(query); }

// The filter exists from the start, so the area cost methods work before a mesh is built.
NavMesh::NavMesh() : _filter(std::make_unique<dtQueryFilter>()) {}

NavMesh::~NavMesh() {
    // Otherwise Navigation would go on handing out a pointer to a destroyed mesh. Another mesh
    // that is active is left alone.
    if (Navigation::Active() == this) Navigation::SetActive(nullptr);
}

// Leaves the area costs as they are; Build and Load reset those themselves.
void NavMesh::Clear() {
    _query.reset(); // refers to the mesh
    _mesh.reset();
    _boundsMin = _boundsMax = _queryExtents = glm::vec3(0.0f);
}

bool NavMesh::Build(const NavMeshGeometry &geometry, const NavMeshBuildSettings &settings) {
    Clear();
    *_filter = dtQueryFilter(); // a new arena's areas start as plain ground
    // The old mesh is already gone here, so invalid input leaves the object empty rather than
    // unchanged.
    if (!ValidateSettings(settings) || !ValidateGeometry(geometry)) return false;
    for (std::size_t i = 0; i < geometry.obstacles.size(); ++i) {
        if (!IsValidObstacle(geometry.obstacles[i]))
            Log::Warn("Navigation mesh: obstacle {} is skipped; give it finite values and half extents above 0", i);
    }

    BuildContext context;
    PolygonMeshes meshes;
    if (!BuildPolygonMeshes(context, geometry, settings, meshes)) return false;
    unsigned char *data = nullptr;
    int dataSize = 0;
    if (!CreateTileData(meshes, settings, data, dataSize)) return false;

    // Adopt takes over the data whether it succeeds or not, so nothing is freed here.
    if (!Adopt(data, dataSize)) return false;

    const rcPolyMesh &polyMesh = *meshes.mesh;
    // One cell of margin: detail heights may sit slightly outside the voxel bounds.
    const glm::vec3 margin(settings.cellSize, settings.cellHeight, settings.cellSize);
    // Set only after the tile is adopted, so nonzero bounds belong to a usable mesh.
    _boundsMin = glm::vec3(polyMesh.bmin[0], polyMesh.bmin[1], polyMesh.bmin[2]) - margin;
    _boundsMax = glm::vec3(polyMesh.bmax[0], polyMesh.bmax[1], polyMesh.bmax[2]) + margin;
    _queryExtents = settings.queryExtents;
    return true;
}

// Takes ownership of data, which must come from Detour's allocator, on every path. The members
// change only at the end, once both objects are ready.
bool NavMesh::Adopt(unsigned char *data, int dataSize) {
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        Log::Error("Navigation mesh: out of memory for the Detour mesh");
        return false;
    }
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("Navigation mesh: Detour could not load the tile");
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    // The data is not freed by hand here: the mesh owns it by now and releases it when the local
    // pointer goes out of scope.
    if (!query || dtStatusFailed(query->init(mesh.get(), MaxQueryNodes))) {
        Log::Error("Navigation mesh: could not create the query object");
        return false;
    }
    // Moving the pointer does not move the mesh itself, so the address the query was initialised
    // with stays valid.
    _mesh = std::move(mesh);
    _query = std::move(query);
    return true;
}

// ---- Saving and loading ------------------------------------------------------------------

std::string NavMesh::Save() const {
    if (!IsBuilt()) return {};
    // The const cast picks the public getTile; the non-const overload is private in Detour. A mesh
    // initialised from a single tile keeps it at index 0.
    const dtMeshTile *tile = static_cast<const dtNavMesh &>(*_mesh).getTile(0);
    if (tile == nullptr || tile->data == nullptr || tile->dataSize <= 0) return {};
    // The tile does not contain the query extents, and Load gets no build settings, so they are
    // stored beside it with the bounds. Area costs are not saved.
    NavMeshSaved::Extents extents{};
    for (int i = 0; i < 3; ++i) {
        extents.boundsMin[i] = _boundsMin[i];
        extents.boundsMax[i] = _boundsMax[i];
        extents.queryExtents[i] = _queryExtents[i];
    }
    return NavMeshSaved::Write(extents, std::string_view(reinterpret_cast<const char *>(tile->data),
                                                         static_cast<std::size_t>(tile->dataSize)));
}

// On failure the mesh is left empty and the cause is given to the caller in reason.
bool NavMesh::Load(std::string_view bytes, std::string &reason) {
    Clear();
    *_filter = dtQueryFilter();
    NavMeshSaved::Extents extents{};
    std::string_view tile;
    if (!NavMeshSaved::Read(bytes, extents, tile, reason)) return false;
    // Detour keeps the tile in place and frees it with dtFree, so it gets a copy of its own.
    auto *data = static_cast<unsigned char *>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    if (data == nullptr) {
        reason = "out of memory for the tile";
        return false;
    }
    std::memcpy(data, tile.data(), tile.size());
    // Adopt has freed the copy if it fails, so no release is needed here.
    if (!Adopt(data, static_cast<int>(tile.size()))) {
        reason = "Detour refused the tile";
        return false;
    }
    _boundsMin = glm::vec3(extents.boundsMin[0], extents.boundsMin[1], extents.boundsMin[2]);
    _boundsMax = glm::vec3(extents.boundsMax[0], extents.boundsMax[1], extents.boundsMax[2]);
    _queryExtents = glm::vec3(extents.queryExtents[0], extents.queryExtents[1], extents.queryExtents[2]);
    return true;
}

// ---- Queries -------------------------------------------------------------------------------

bool NavMesh::OverlapsBounds(glm::vec3 center, glm::vec3 halfExtents) const {
    const glm::vec3 low = center - halfExtents, high = center + halfExtents;
    // Boxes that only touch count as overlapping.
    return low.x <= _boundsMax.x && high.x >= _boundsMin.x && low.y <= _boundsMax.y && high.y >= _boundsMin.y &&
           low.z <= _boundsMax.z && high.z >= _boundsMin.z;
}

bool NavMesh::SamplePosition(glm::vec3 point, float maxDistance, glm::vec3 &result) const {
    // Written as !(maxDistance >= 0) so that NaN is refused along with negative distances.
    // Infinity is allowed.
    if (!IsBuilt() || !IsFinite(point) || !(maxDistance >= 0.0f)) return false;
    // The search box is cut to the mesh bounds, so any distance (even infinite)
    // gives Detour finite coordinates.
    const glm::vec3 low = glm::max(point - maxDistance, _boundsMin);
    const glm::vec3 high = glm::min(point + maxDistance, _boundsMax);
    // The box misses the mesh. With bounds 0 to 10 on x, a point at 12 and distance 1 give low 11
    // and high 10, so there is nothing to search; distance 3 gives 9 to 10.
    if (low.x > high.x || low.y > high.y || low.z > high.z) return false;
    const glm::vec3 center = (low + high) * 0.5f;
    const glm::vec3 halfExtents = (high - low) * 0.5f;

    // Distances are measured from the caller's point, not from the centre of the cut box, which
    // may lie elsewhere.
    NearestPointQuery nearest(*_query, &point.x);
    _query->queryPolygons(&center.x, &halfExtents.x, &AllAreas(), &nearest);
    // The box reaches further than maxDistance in its corners.
    if (!nearest.Found() || nearest.BestDistanceSqr() > maxDistance * maxDistance) return false;
    // The result is written only on success; otherwise the caller's value is untouched.
    result = nearest.Best();
    return true;
}

bool NavMesh::CalculatePath(glm::vec3 start, glm::vec3 end, std::vector<glm::vec3> &corners) const {
    // Emptied before the checks, so a failed call never leaves an older path behind.
    corners.clear();
    if (!IsBuilt() || !IsFinite(start) || !IsFinite(end)) return false;
    // A cheap rejection of points whose search box cannot reach the mesh, before Detour is asked.
    if (!OverlapsBounds(start, _queryExtents) || !OverlapsBounds(end, _queryExtents)) return false;

    const dtQueryFilter &filter = *_filter;
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 startOnMesh(0.0f), endOnMesh(0.0f);
    // Snaps the point to a polygon within the query extents and leaves the reference 0 when there
    // is none.
    _query->findNearestPoly(&start.x, &_queryExtents.x, &filter, &startRef, &startOnMesh.x);
    _query->findNearestPoly(&end.x, &_queryExtents.x, &filter, &endRef, &endOnMesh.x);
    if (startRef == 0 || endRef == 0) return false;

    int polyCount = 0;
    // The result holds at most MaxPathPolys polygons. A longer route is cut off, and the
    // comparison of its last polygon with endRef below then rejects it.
    const dtStatus pathStatus = _query->findPath(startRef, endRef, &startOnMesh.x, &endOnMesh.x, &filter,
                                                 _pathPolys.data(), &polyCount, MaxPathPolys);
    // A partial path ends at the polygon nearest the goal, which is not a way there.
    if (dtStatusFailed(pathStatus) || dtStatusDetail(pathStatus, DT_PARTIAL_RESULT) || polyCount == 0 ||
        _pathPolys[polyCount - 1] != endRef)
        return false;

    int cornerCount = 0;
    // Pulls the polygon corridor tight into the turning points, beginning with the start and
    // finishing with the end, both as snapped to the mesh.
    const dtStatus cornerStatus =
        _query->findStraightPath(&startOnMesh.x, &endOnMesh.x, _pathPolys.data(), polyCount, _straightPath.data(),
                                 _straightPathFlags.data(), _straightPathPolys.data(), &cornerCount, MaxCorners);
    if (dtStatusFailed(cornerStatus) || cornerCount == 0) return false;

    for (int i = 0; i < cornerCount; ++i) {
        corners.emplace_back(_straightPath[i * 3], _straightPath[i * 3 + 1], _straightPath[i * 3 + 2]);
    }
    return true;
}

void NavMesh::SetAreaCost(int area, float cost) {
    // Invalid values are ignored without a message. Costs below 1 are refused because Detour's
    // search estimates the remaining way by straight-line distance, and cheaper ground would make
    // that too high and could hide the best path.
    if (area < 1 || area > NavArea::kMaxArea || !std::isfinite(cost) || cost < 1.0f) return;
    // At cost 3, crossing 4 units weighs as much as 12 units of plain ground, so a way round that
    // is shorter than 12 is preferred.
    _filter->setAreaCost(area, cost);
}

// Accepts 0 and 63 too, which SetAreaCost refuses, so plain ground can be asked for. Outside the
// table the answer is the neutral cost 1.
float NavMesh::AreaCost(int area) const { return area >= 0 && area < DT_MAX_AREAS ? _filter->getAreaCost(area) : 1.0f; }

void NavMesh::Triangulate(std::vector<glm::vec3> &vertices, std::vector<int> &indices) const {
    vertices.clear();
    indices.clear();
    if (!IsBuilt()) return;
    // Walking the tiles visits every polygon exactly once, unlike a box query,
    // which can report a polygon twice.
    const dtNavMesh &mesh = *_mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile *tile = mesh.getTile(t);
        // A slot without a tile has no header.
        if (tile == nullptr || tile->header == nullptr) continue;
        const dtMeshHeader &header = *tile->header;
        // Polygon indices count from the start of their own tile, so they are shifted by the
        // vertices already written.
        const int tileBase = static_cast<int>(vertices.size());
        for (int v = 0; v < header.vertCount; ++v) {
            const float *p = &tile->verts[v * 3];
            vertices.emplace_back(p[0], p[1], p[2]);
        }
        // Detail vertices follow the tile's polygon vertices in the same output array and need a
        // base of their own.
        const int detailBase = static_cast<int>(vertices.size());
        for (int v = 0; v < header.detailVertCount; ++v) {
            const float *p = &tile->detailVerts[v * 3];
            vertices.emplace_back(p[0], p[1], p[2]);
        }
        for (int p = 0; p < header.polyCount; ++p) {
            const dtPoly &poly = tile->polys[p];
            // An off-mesh connection is a link between two points and has no surface to
            // triangulate.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            const dtPolyDetail &detail = tile->detailMeshes[p];
            for (int k = 0; k < detail.triCount; ++k) {
                // Four bytes per triangle: three vertex indices, then edge flags, which are not
                // used here.
                const unsigned char *triangle = &tile->detailTris[(detail.triBase + k) * 4];
                // Below vertCount a detail index names one of the polygon's own
                // vertices, above it one of the detail vertices.
                for (int j = 0; j < 3; ++j) {
                    const int local = triangle[j];
                    // In a polygon with 4 vertices, local 2 is its own third vertex, while local 5
                    // is the second of its detail vertices: detailBase + vertBase + 1.
                    const int index = local < poly.vertCount
                                          ? tileBase + poly.verts[local]
                                          : detailBase + static_cast<int>(detail.vertBase) + (local - poly.vertCount);
                    indices.push_back(index);
                }
            }
        }
    }
}

} // namespace Engine
