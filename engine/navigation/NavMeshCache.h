#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class NavMesh;
struct NavMeshBuildSettings;
struct NavMeshGeometry;

// Built navigation meshes, kept so an arena's mesh is built once: in memory
// for the process (the next arena load of any world) and as a file in the
// cache folder (the next start, a tournament's workers). Both are keyed by a
// hash of the geometry, the settings and the format, so a change of any
// makes a new build. A cached file that is stale, short, damaged or
// unreadable is built again and rewritten (one log line); a folder that
// cannot be written only means no file (one warning per process).
class NavMeshCache {
public:
    // Fills `mesh` as NavMesh::Build would, from the cache when it can.
    static bool Build(NavMesh &mesh, const NavMeshGeometry &geometry, const NavMeshBuildSettings &settings);

    // What a cached mesh is filed under.
    static std::uint64_t Key(const NavMeshGeometry &geometry, const NavMeshBuildSettings &settings);
    // The file of `key` in `folder`.
    static std::string PathOf(const std::string &folder, std::uint64_t key);

    // Tests: the meshes this process built (not loaded) through the cache,
    // and dropping the ones in memory (and the warning already given).
    static int BuildsForTesting();
    static void ForgetForTesting();
};

} // namespace Engine
