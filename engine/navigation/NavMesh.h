#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

// A navigation mesh in one tile, built from an arena's walkable geometry, with
// the queries the game asks of it. Queries allocate nothing beyond growing the
// caller's vector: their scratch buffers are members, so they are not reentrant
// (main thread only).
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh &) = delete;
    NavMesh &operator=(const NavMesh &) = delete;

    // Replaces whatever was built before. On failure the reason is logged and
    // the mesh is left empty (not built), never holding a previous arena.
    bool Build(const NavMeshGeometry &geometry, const NavMeshBuildSettings &settings);
    bool IsBuilt() const { return _query != nullptr; }

    // What a build made, as bytes another NavMesh loads back into a mesh that
    // answers every query alike (same polygons, same references): the Detour
    // tile, the bounds and the query extents. Empty when nothing is built.
    // The bytes are for this machine and this Detour only.
    std::string Save() const;
    // Replaces whatever was built before. Bytes Save did not make (or that do
    // not hold together) are refused with the reason, leaving the mesh empty;
    // area costs start as plain ground, as after a build.
    bool Load(std::string_view bytes, std::string &reason);

    // The nearest point of the mesh within maxDistance (straight-line distance)
    // of point; false when there is none or nothing is built.
    bool SamplePosition(glm::vec3 point, float maxDistance, glm::vec3 &result) const;

    // The corners of the shortest path, start first and end last, both snapped
    // onto the mesh. False, with corners empty, when either end is not near the
    // mesh or no path reaches the end.
    bool CalculatePath(glm::vec3 start, glm::vec3 end, std::vector<glm::vec3> &corners) const;

    // The triangles of the whole mesh (at the height of its detail mesh), each
    // polygon once; both vectors are cleared first.
    void Triangulate(std::vector<glm::vec3> &vertices, std::vector<int> &indices) const;

    // What crossing a unit of `area` (1 … NavArea::kMaxArea) costs paths:
    // at least 1 (plain ground); a build sets every area back to 1. Other
    // areas and costs are ignored.
    void SetAreaCost(int area, float cost);
    float AreaCost(int area) const;

private:
    struct MeshDeleter {
        void operator()(dtNavMesh *mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery *query) const;
    };

    static constexpr int MaxPathPolys = 512;
    // A straight path adds at most one corner per portal crossed, plus its two ends.
    static constexpr int MaxCorners = MaxPathPolys + 2;

    void Clear();
    bool Adopt(unsigned char *data, int dataSize); // takes the tile bytes, dtAlloc'd, in every case
    bool OverlapsBounds(glm::vec3 center, glm::vec3 halfExtents) const;

    std::unique_ptr<dtNavMesh, MeshDeleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
    std::unique_ptr<dtQueryFilter> _filter; // the area costs of path queries
    glm::vec3 _boundsMin{0.0f};
    glm::vec3 _boundsMax{0.0f};
    glm::vec3 _queryExtents{0.0f};

    // Path scratch; polygon references are Detour's 32-bit dtPolyRef.
    mutable std::array<std::uint32_t, MaxPathPolys> _pathPolys{};
    mutable std::array<float, MaxCorners * 3> _straightPath{};
    mutable std::array<unsigned char, MaxCorners> _straightPathFlags{};
    mutable std::array<std::uint32_t, MaxCorners> _straightPathPolys{};
};

} // namespace Engine
