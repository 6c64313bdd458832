/*
 * Fills a mesh from the first source that works: bytes held in memory, then a file in the cache
 * folder, then a real build. All three share one 64-bit key hashed from the inputs, and whatever a
 * slower source yields is handed to the faster ones. The mesh travels between them as the string
 * NavMesh::Save makes and NavMesh::Load takes back. The state shared by the static methods sits
 * behind one mutex, which is held for short steps only and not while building, loading or writing.
 */
#include "engine/navigation/NavMeshCache.h"

#include "engine/core/Log.h"
#include "engine/files/CacheFolder.h"
#include "engine/files/WholeFile.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshCacheFile.h"
#include "engine/navigation/NavMeshGeometry.h"

#include <DetourNavMesh.h>
#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <type_traits>

namespace Engine {

namespace {

constexpr std::size_t kLargestFile = 256u << 20; // bytes; one tile is far smaller
// The map is emptied just before an insert that finds 16 entries, so it holds at most 16 and the
// newest one survives.
constexpr std::size_t kMostInMemory = 16;        // arenas; past it the memory starts afresh

// The lock guards the three fields below it; hold it for every read or write of them.
struct Memory {
    std::mutex lock;
    std::map<std::uint64_t, std::shared_ptr<const std::string>> saved;
    int builds = 0;
    bool warned = false; // about a folder that cannot keep files
};

// A function-local static is built on the first call, and the language makes that first call safe
// between threads.
Memory &Kept() {
    static Memory memory;
    return memory;
}

// Hands out a shared pointer rather than a reference, so the bytes outlive the lock and stay valid
// even if Remember empties the map meanwhile.
std::shared_ptr<const std::string> Recall(std::uint64_t key) {
    Memory &memory = Kept();
    const std::lock_guard guard(memory.lock);
    const auto found = memory.saved.find(key);
    return found == memory.saved.end() ? nullptr : found->second;
}

void Remember(std::uint64_t key, std::shared_ptr<const std::string> saved) {
    Memory &memory = Kept();
    const std::lock_guard guard(memory.lock);
    if (memory.saved.size() >= kMostInMemory) memory.saved.clear();
    memory.saved[key] = std::move(saved);
}

// Hashes values as their bytes; every field is written out, so padding never counts.
class KeyHash {
public:
    // Each value continues from the hash so far, so the order of the Add calls is part of the key.
    // Floats count by their bits: 0.0 and -0.0 give different keys, which costs an extra build but
    // not a wrong mesh.
    template <typename T> void Add(const T &value) {
        static_assert(std::is_arithmetic_v<T>);
        _hash = NavMeshCacheFile::Hash(std::string_view(reinterpret_cast<const char *>(&value), sizeof value), _hash);
    }
    void Add(glm::vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = NavMeshCacheFile::kHashStart;
};

// Reads the cached file: false with `problem` set when one is there but
// cannot be used; false with `problem` empty when there is none.
bool LoadFile(NavMesh &mesh, const std::string &path, std::uint64_t key, std::string &problem,
              std::shared_ptr<const std::string> &saved) {
    // nothing there, even when the folder is not one: a cold cache, not a fault
    if (!WholeFile::Exists(path)) return false;
    std::string bytes, reason;
    WholeFile::Refusal refusal = WholeFile::Refusal::None;
    if (!WholeFile::Read(path, bytes, reason, kLargestFile, WholeFile::ByteOrderMark::Keep, &refusal)) {
        // A file that vanished between the Exists check and this read counts as a cold cache, so
        // no problem is reported.
        if (refusal != WholeFile::Refusal::Missing) problem = reason;
        return false;
    }
    std::string_view payload;
    // Unpack goes first, so Load sees only a payload whose key, length and checksum already
    // matched.
    if (!NavMeshCacheFile::Unpack(bytes, key, payload, reason) || !mesh.Load(payload, reason)) {
        problem = reason;
        return false;
    }
    // The payload is a view into the local bytes, so it has to be copied to outlive this call.
    saved = std::make_shared<const std::string>(payload);
    return true;
}

// Writes the file, making its folder first; false with the reason.
bool WriteFile(const std::string &folder, const std::string &path, std::uint64_t key, const std::string &saved,
               std::string &reason) {
    // With an error code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        reason = fmt::format("cannot make the folder: {}", error.message());
        return false;
    }
    return WholeFile::Write(path, NavMeshCacheFile::Pack(key, saved), reason);
}

} // namespace

// Any input that changes the built mesh has to be added here, otherwise an old mesh would be
// served for new input. Changing the order of the additions changes every key, which only makes
// existing files unused.
std::uint64_t NavMeshCache::Key(const NavMeshGeometry &geometry, const NavMeshBuildSettings &s) {
    KeyHash hash;
    // a new layout of the file, of Detour's tile or of our saved mesh is a new key too
    hash.Add(NavMeshCacheFile::kVersion);
    hash.Add(DT_NAVMESH_VERSION);
    hash.Add(sizeof(dtPoly));
    hash.Add(sizeof(dtMeshHeader));
    for (const float value :
         {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.regionMinSize,
          s.regionMergeSize, s.edgeMaxLength, s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError})
        hash.Add(value);
    hash.Add(s.vertsPerPoly);
    hash.Add(s.queryExtents);
    // Each array's length goes in before its elements, so values cannot pass from the end of one
    // array to the start of the next and still give the same byte stream.
    hash.Add(geometry.vertices.size());
    for (const glm::vec3 &v : geometry.vertices) hash.Add(v);
    hash.Add(geometry.indices.size());
    for (const int i : geometry.indices) hash.Add(i);
    hash.Add(geometry.obstacles.size());
    for (const NavObstacle &o : geometry.obstacles) {
        hash.Add(o.center);
        hash.Add(o.halfExtents);
        hash.Add(o.yawDegrees);
    }
    hash.Add(geometry.areas.size());
    for (const NavArea &a : geometry.areas) {
        hash.Add(a.center);
        hash.Add(a.halfExtents);
        hash.Add(a.yawDegrees);
        hash.Add(a.area);
    }
    return hash.Value();
}

// The key is padded to 16 hex digits: key 255 gives navmesh-00000000000000ff.bin.
std::string NavMeshCache::PathOf(const std::string &folder, std::uint64_t key) {
    return (std::filesystem::path(folder) / fmt::format("navmesh-{:016x}.bin", key)).string();
}

bool NavMeshCache::Build(NavMesh &mesh, const NavMeshGeometry &geometry, const NavMeshBuildSettings &settings) {
    const std::uint64_t key = Key(geometry, settings);
    std::string reason;
    if (const std::shared_ptr<const std::string> saved = Recall(key)) {
        // A failed Load leaves the mesh empty, so falling through to the file or the build starts
        // clean, and Remember later replaces the bad entry under the same key.
        if (mesh.Load(*saved, reason)) return true;
        Log::Warn("Navigation mesh: the one kept in memory did not load ({}); building it again", reason);
    }

    const std::string folder = CacheFolder::Current();
    // An empty path stands for having no cache folder and turns off both the file read and the
    // file write below.
    const std::string path = folder.empty() ? std::string() : PathOf(folder, key);
    std::string problem;
    if (!path.empty()) {
        std::shared_ptr<const std::string> saved;
        if (LoadFile(mesh, path, key, problem, saved)) {
            Remember(key, std::move(saved));
            return true;
        }
    }

    // A failed build is not remembered, so the next call with the same input tries again.
    if (!mesh.Build(geometry, settings)) return false;
    {
        // The inner scope frees the lock before Remember takes it again; std::mutex is not
        // recursive, so holding on would deadlock.
        Memory &memory = Kept();
        const std::lock_guard guard(memory.lock);
        ++memory.builds;
    }
    auto saved = std::make_shared<const std::string>(mesh.Save());
    if (path.empty()) {
        Remember(key, std::move(saved));
        return true;
    }
    // The file is written before the next line moves the pointer away, since the write still reads
    // through it.
    const bool written = WriteFile(folder, path, key, *saved, reason);
    Remember(key, std::move(saved));
    if (!problem.empty()) {
        if (written)
            Log::Warn("Navigation mesh: the cached '{}' was not used ({}); built it again and rewrote it", path,
                      problem);
        else
            Log::Warn("Navigation mesh: the cached '{}' was not used ({}); built it again, but cannot rewrite it: {}",
                      path, problem, reason);
        return true;
    }
    // A folder that cannot be written would fail again for each arena, so the flag limits this
    // message to one; the mesh itself is built and the call still succeeds.
    if (!written) {
        Memory &memory = Kept();
        const std::lock_guard guard(memory.lock);
        if (!memory.warned)
            Log::Warn("Navigation mesh: cannot keep built meshes in '{}' ({}); each start builds them again", folder,
                      reason);
        memory.warned = true;
    }
    return true;
}

int NavMeshCache::BuildsForTesting() {
    Memory &memory = Kept();
    const std::lock_guard guard(memory.lock);
    return memory.builds;
}

// Leaves the build count and the files on disk alone, so a test compares counts before and after,
// and the next Build can still load from a file.
void NavMeshCache::ForgetForTesting() {
    Memory &memory = Kept();
    const std::lock_guard guard(memory.lock);
    memory.saved.clear();
    memory.warned = false;
}

} // namespace Engine
