/*
 * Joins a mesh's extents and its Detour tile into one string, and on the way back proves the tile
 * consistent before anyone uses it. Read copies out the extents, then CheckTile works out from the
 * header's counts where each array must start and walks the arrays against those counts. The order
 * matters: the size check comes before any array is touched, because the later reads rely on it
 * for their bounds.
 */
#include "engine/navigation/NavMeshSaved.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace Engine {

namespace {

// Copies instead of casting, since the bytes may not be aligned for T. Nothing is checked here:
// offset + sizeof(T) must lie within the bytes.
template <typename T> T CopyAt(std::string_view bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

bool AllFinite(const float *values, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

// Rounds up to a multiple of four, so 10 becomes 12. dtAlign4 works on int, so the size has to fit
// one; the item limit in MakeLayout sees to that.
std::size_t Aligned(std::size_t size) { return static_cast<std::size_t>(dtAlign4(static_cast<int>(size))); }

// Where each array of a tile starts, in the order Detour lays them out.
struct TileLayout {
    std::size_t verts, polys, detailMeshes, detailVerts, detailTris, bvTree, end;
};

// Each array starts where the one before it ends, rounded up, so the order of these sums must
// match Detour's own. Links and off-mesh connections are counted only to place what follows them.
// Returns false, with the layout untouched, on a negative or huge count.
bool MakeLayout(const dtMeshHeader &h, TileLayout &layout) {
    constexpr int kMostItems = 1 << 24; // far above a tile's limits, so the sums below cannot overflow
    for (const int count : {h.vertCount, h.polyCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                            h.detailTriCount, h.bvNodeCount, h.offMeshConCount})
        if (count < 0 || count > kMostItems) return false;
    auto size = [](std::size_t item, int count) { return Aligned(item * static_cast<std::size_t>(count)); };
    layout.verts = Aligned(sizeof(dtMeshHeader));
    layout.polys = layout.verts + size(sizeof(float) * 3, h.vertCount);
    const std::size_t links = layout.polys + size(sizeof(dtPoly), h.polyCount);
    layout.detailMeshes = links + size(sizeof(dtLink), h.maxLinkCount);
    layout.detailVerts = layout.detailMeshes + size(sizeof(dtPolyDetail), h.detailMeshCount);
    layout.detailTris = layout.detailVerts + size(sizeof(float) * 3, h.detailVertCount);
    layout.bvTree = layout.detailTris + size(4, h.detailTriCount);
    const std::size_t offMesh = layout.bvTree + size(sizeof(dtBVNode), h.bvNodeCount);
    layout.end = offMesh + size(sizeof(dtOffMeshConnection), h.offMeshConCount);
    return true;
}

// Every index the queries follow: polygon corners and neighbours, detail
// ranges and triangles, and the bounding-volume tree's leaves and skips.
const char *CheckTile(std::string_view tile) {
    if (tile.size() < sizeof(dtMeshHeader)) return "the tile is shorter than its header";
    const auto header = CopyAt<dtMeshHeader>(tile, 0);
    if (header.magic != DT_NAVMESH_MAGIC) return "the tile is not a Detour tile";
    if (header.version != DT_NAVMESH_VERSION) return "the tile is of another Detour version";
    TileLayout layout{};
    // The size must match exactly, so both a cut-off tile and one with extra bytes are refused.
    // From here on, any index below its count can be read without a further size check.
    if (!MakeLayout(header, layout) || layout.end != tile.size()) return "the tile's counts do not match its size";
    // the game makes no off-mesh links, nor more detail meshes than polygons
    if (header.offMeshConCount != 0 || header.detailMeshCount != header.polyCount || header.polyCount == 0)
        return "the tile holds parts the game never makes";
    if (!AllFinite(header.bmin, 3) || !AllFinite(header.bmax, 3)) return "the tile's bounds are not finite";
    for (int v = 0; v < header.vertCount; ++v) {
        const auto vertex = CopyAt<std::array<float, 3>>(tile, layout.verts + v * sizeof(float) * 3);
        if (!AllFinite(vertex.data(), 3)) return "a vertex is not finite";
    }
    // Relies on the equal polygon and detail mesh counts checked above, as p indexes both arrays.
    for (int p = 0; p < header.polyCount; ++p) {
        const auto poly = CopyAt<dtPoly>(tile, layout.polys + p * sizeof(dtPoly));
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) return "a polygon has too few or many corners";
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= header.vertCount) return "a polygon's corner is outside the vertices";
            // Neighbours are stored one higher than their index, with 0 for none: 5 means polygon
            // 4. DT_EXT_LINK marks a border edge that names no polygon, so the range test skips
            // it.
            const unsigned short neighbour = poly.neis[j];
            if (neighbour != 0 && !(neighbour & DT_EXT_LINK) && neighbour - 1 >= header.polyCount)
                return "a polygon's neighbour is outside the polygons";
        }
        const auto detail = CopyAt<dtPolyDetail>(tile, layout.detailMeshes + p * sizeof(dtPolyDetail));
        // Summed in 64 bits, because a large 32-bit base plus a count could wrap round to a small
        // number and pass.
        if (static_cast<long long>(detail.vertBase) + detail.vertCount > header.detailVertCount ||
            static_cast<long long>(detail.triBase) + detail.triCount > header.detailTriCount)
            return "a detail mesh reaches outside its arrays";
        for (int k = 0; k < detail.triCount; ++k) {
            // A triangle takes four bytes, three corners and then flags, so only the first three
            // are checked. Corners number the polygon's own vertices first and its detail vertices
            // after them: with 4 and 2, valid values are 0 to 5.
            const std::size_t at = layout.detailTris + (detail.triBase + k) * 4;
            for (int j = 0; j < 3; ++j)
                if (static_cast<unsigned char>(tile[at + j]) >= poly.vertCount + detail.vertCount)
                    return "a detail triangle's corner is outside its vertices";
        }
    }
    for (int n = 0; n < header.bvNodeCount; ++n) {
        const auto node = CopyAt<dtBVNode>(tile, layout.bvTree + n * sizeof(dtBVNode));
        // A node with i of zero or more is a leaf naming a polygon. A negative i is the distance
        // to skip ahead: node 3 with -4 goes on to node 7, which is allowed with exactly 7 nodes,
        // as that is the end of the walk.
        if (node.i >= 0 ? node.i >= header.polyCount : n - static_cast<long long>(node.i) > header.bvNodeCount)
            return "the bounding-volume tree points outside itself";
    }
    return nullptr;
}

} // namespace

// The tile begins right after the nine floats of Extents, and Read expects it at that same offset.
std::string NavMeshSaved::Write(const Extents &extents, std::string_view tile) {
    std::string bytes(sizeof(Extents), '\0');
    std::memcpy(bytes.data(), &extents, sizeof(Extents));
    bytes.append(tile);
    return bytes;
}

bool NavMeshSaved::Read(std::string_view bytes, Extents &extents, std::string_view &tile, std::string &reason) {
    if (bytes.size() < sizeof(Extents)) {
        reason = fmt::format("{} bytes is too short for a saved mesh", bytes.size());
        return false;
    }
    const auto read = CopyAt<Extents>(bytes, 0);
    if (!AllFinite(read.boundsMin, 3) || !AllFinite(read.boundsMax, 3) || !AllFinite(read.queryExtents, 3)) {
        reason = "the mesh's extents are not finite";
        return false;
    }
    const std::string_view rest = bytes.substr(sizeof(Extents));
    if (const char *problem = CheckTile(rest)) {
        reason = problem;
        return false;
    }
    // The outputs are assigned only after every check has passed, so a refusal leaves the caller's
    // values as they were.
    extents = read;
    tile = rest;
    return true;
}

} // namespace Engine
