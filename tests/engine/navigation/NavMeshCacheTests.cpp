/*
 * Checks that a navigation mesh is built once for a given geometry and settings and is afterwards
 * served from memory or from a file. Each fixture test points the cache at a scratch folder, takes
 * meshes through Obtain, which counts builds, and compares their saved bytes with those of a mesh
 * built without the cache. Forgetting the memory stands for a new process: the next request has to
 * find the file or build again. Folder, memory and log capture are shared by the whole process, so
 * SetUp and TearDown both reset them. The last test covers how the default folder follows from
 * environment variables.
 */
#include "engine/core/Log.h"
#include "engine/files/CacheFolder.h"
#include "engine/files/WholeFile.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshCacheFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::NavMesh;
using Engine::NavMeshBuildSettings;
using Engine::NavMeshCache;
using Engine::NavMeshGeometry;

// Calls with the same wallX give equal geometry and so the same key; another wallX moves the wall
// and makes it another mesh.
NavMeshGeometry Arena(float wallX = 0.0f) {
    NavMeshGeometry geometry;
    geometry.AddQuad({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20});
    geometry.AddObstacle({wallX, 1, 0}, {1, 1, 12});
    geometry.AddArea({-10, 0, -10}, {4, 1, 4}, 0.0f, 2);
    return geometry;
}

// The read's result is dropped and callers judge the bytes alone. There is no size limit and a
// byte order mark is kept, because cache files are binary and must come back unchanged.
std::string ReadAll(const fs::path &path) {
    std::string bytes, reason;
    Engine::WholeFile::Read(path.string(), bytes, reason, Engine::WholeFile::kNoLimit,
                            Engine::WholeFile::ByteOrderMark::Keep);
    return bytes;
}

// The temporary stream closes at the end of the statement, so the bytes are in the file when this
// returns.
void WriteAll(const fs::path &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Counts line ends, so a message counts once its newline is written.
int Lines(const std::string &text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class NavMeshCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetCapture(true);
        Engine::Log::ClearCaptured();
        Engine::CacheFolder::SetCurrent(_folder.string());
        // Meshes kept by an earlier test would otherwise be served here and the build counts would
        // be too low.
        NavMeshCache::ForgetForTesting();
        // Built directly, not through the cache, so that the reference cannot share a mistake with
        // it.
        NavMesh reference;
        ASSERT_TRUE(reference.Build(_geometry, NavMeshBuildSettings{}));
        _reference = reference.Save();
    }
    void TearDown() override {
        Engine::CacheFolder::SetCurrent("");
        NavMeshCache::ForgetForTesting();
        Engine::Log::SetCapture(false);
        Engine::Log::ClearCaptured();
    }

    // Builds through the cache; answers how many builds that took.
    int Obtain(NavMesh &mesh, const NavMeshGeometry &geometry) {
        // The counter runs on across tests, so just the difference over this one call is
        // meaningful.
        const int before = NavMeshCache::BuildsForTesting();
        EXPECT_TRUE(NavMeshCache::Build(mesh, geometry, NavMeshBuildSettings{}));
        return NavMeshCache::BuildsForTesting() - before;
    }
    int Obtain(NavMesh &mesh) { return Obtain(mesh, _geometry); }

    fs::path File() const { return NavMeshCache::PathOf(_folder.string(), NavMeshCache::Key(_geometry, {})); }
    // Good means that the file unpacks under the expected key and that its payload equals the
    // reference. The payload is a view, so the bytes are kept in a named variable until the
    // comparison is done.
    bool FileIsGood() const {
        std::string_view payload;
        std::string reason;
        const std::string bytes = ReadAll(File());
        return Engine::NavMeshCacheFile::Unpack(bytes, NavMeshCache::Key(_geometry, {}), payload, reason) &&
               payload == _reference;
    }

    Zindar::Testing::ScratchFolder _scratch;
    // Initialised from _scratch, which must therefore stay declared above it. The folder is not
    // created here: the cache has to make it.
    fs::path _folder = _scratch.path / "cache" / "zindar";
    NavMeshGeometry _geometry = Arena();
    std::string _reference; // a plain build's saved bytes
};

TEST_F(NavMeshCacheTest, AMeshIsBuiltOnceThenComesFromMemoryAndFromTheFile) {
    NavMesh first, second, third;
    EXPECT_EQ(Obtain(first), 1) << "a cold cache builds";
    EXPECT_TRUE(FileIsGood()) << "and keeps the mesh in its folder, made for it";
    EXPECT_EQ(Obtain(second), 0) << "the process keeps it in memory";
    NavMeshCache::ForgetForTesting();
    EXPECT_EQ(Obtain(third), 0) << "a new process finds the file";
    for (const NavMesh *mesh : {&first, &second, &third}) EXPECT_EQ(mesh->Save(), _reference);
    EXPECT_EQ(Engine::Log::Captured(), "") << "nothing to say when all is well";

    // The third request put the mesh back into memory, so losing the file now costs no build.
    fs::remove(File());
    NavMesh fourth;
    EXPECT_EQ(Obtain(fourth), 0) << "memory serves without the file";
}

TEST_F(NavMeshCacheTest, OtherGeometryOrSettingsAreOtherMeshes) {
    const std::uint64_t key = NavMeshCache::Key(_geometry, {});
    NavMeshGeometry moved = _geometry, otherArea = _geometry, noArea = _geometry;
    // Each variant changes one input, and even a shift of 0.001 in one vertex must give another
    // key.
    moved.vertices[0].x += 0.001f;
    otherArea.areas[0].area = 3;
    noArea.areas.clear();
    NavMeshBuildSettings finer, reach;
    finer.cellSize = 0.25f;
    // This setting concerns queries, yet it must change the key like the others.
    reach.queryExtents.y = 5.0f;
    EXPECT_NE(NavMeshCache::Key(moved, {}), key);
    EXPECT_NE(NavMeshCache::Key(otherArea, {}), key);
    EXPECT_NE(NavMeshCache::Key(noArea, {}), key);
    EXPECT_NE(NavMeshCache::Key(Arena(5.0f), {}), key);
    EXPECT_NE(NavMeshCache::Key(_geometry, finer), key);
    EXPECT_NE(NavMeshCache::Key(_geometry, reach), key);
    // Equal geometry made afresh must give the same key, or a new process would never find the
    // file.
    EXPECT_EQ(NavMeshCache::Key(Arena(), {}), key);

    NavMesh mesh, other;
    EXPECT_EQ(Obtain(mesh), 1);
    EXPECT_EQ(Obtain(other, Arena(5.0f)), 1) << "a moved wall is built, not taken from the cache";
    EXPECT_NE(other.Save(), _reference);
}

TEST_F(NavMeshCacheTest, AFileThatCannotBeTrustedIsBuiltAgainWithOneLine) {
    // Makes a damage function that turns over one bit of one byte, so the byte is sure to change.
    // An offset past the end is pulled back to the last byte, which is how -1, the largest size_t,
    // reaches it. The file must not be empty, or size() - 1 would wrap round.
    auto flip = [](std::size_t offset) {
        return [offset](const fs::path &path) {
            std::string bytes = ReadAll(path);
            const std::size_t at = std::min(offset, bytes.size() - 1);
            bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
            WriteAll(path, bytes);
        };
    };
    // The offsets of the flips follow the file's header: magic at 0, version at 8, key at 16. For
    // each case the cache must build again, log one line and leave a good file wherever it can.
    struct Case {
        const char *what;
        std::function<void(const fs::path &)> damage;
        bool rewritten; // whether the file can be put right
    } cases[] = {
        {"empty", [](const fs::path &path) { WriteAll(path, ""); }, true},
        {"cut short", [](const fs::path &path) { WriteAll(path, ReadAll(path).substr(0, 1000)); }, true},
        {"header only", [](const fs::path &path) { WriteAll(path, ReadAll(path).substr(0, 40)); }, true},
        {"a byte flipped in the mesh", flip(5000), true},
        {"the last byte flipped", flip(static_cast<std::size_t>(-1)), true},
        {"wrong magic", flip(0), true},
        {"wrong version", flip(8), true},
        {"wrong key", flip(16), true},
        {"a folder in its place",
         [](const fs::path &path) {
             fs::remove(path);
             // A plain file cannot simply replace a folder, so the mesh is built but the file
             // stays unusable.
             fs::create_directory(path);
         },
         false},
        {"a named pipe in its place",
         [](const fs::path &path) {
             fs::remove(path);
             // Opening a pipe for reading waits for a writer, and there is none here, so a cache
             // that opened it like a normal file would hang the test.
             ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        NavMesh warm;
        Obtain(warm); // writes the file, if it is not there yet
        // Without this the damaged file would not be looked at, since memory would answer first.
        NavMeshCache::ForgetForTesting();
        c.damage(File());
        Engine::Log::ClearCaptured();

        NavMesh mesh;
        EXPECT_EQ(Obtain(mesh), 1) << "built again";
        EXPECT_EQ(mesh.Save(), _reference);
        EXPECT_EQ(Lines(Engine::Log::Captured()), 1) << Engine::Log::Captured();
        EXPECT_NE(Engine::Log::Captured().find(File().string()), std::string::npos) << "the line names the file";
        EXPECT_EQ(FileIsGood(), c.rewritten);

        std::error_code ignored;
        // remove_all also clears away the folder case, and the error code overload keeps a failure
        // from throwing. With file and memory both gone, the next round's first Obtain builds and
        // writes a fresh file.
        fs::remove_all(File(), ignored);
        NavMeshCache::ForgetForTesting();
    }
}

TEST_F(NavMeshCacheTest, AFolderThatCannotBeWrittenOnlyMeansNoFileAndOneWarning) {
    const fs::path locked = _scratch.path / "locked";
    fs::create_directories(locked);
    // Without the owner's write right nothing can be created inside this folder.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path aFile = _scratch.path / "a-file";
    // A folder cannot be made below a plain file, which gives a second way to fail that also holds
    // for the superuser.
    WriteAll(aFile, "not a folder");
    for (const fs::path &folder : {locked / "zindar", aFile / "zindar"}) {
        SCOPED_TRACE(folder.string());
        if (folder.parent_path() == locked && geteuid() == 0) continue; // rights do not stop the superuser
        Engine::CacheFolder::SetCurrent(folder.string());
        NavMeshCache::ForgetForTesting();
        Engine::Log::ClearCaptured();
        NavMesh mesh, moved, again;
        EXPECT_EQ(Obtain(mesh), 1);
        EXPECT_EQ(mesh.Save(), _reference) << "the game goes on with a built mesh";
        EXPECT_EQ(Obtain(moved, Arena(5.0f)), 1);
        EXPECT_EQ(Obtain(again), 0) << "memory still serves";
        // Two meshes were built and neither could be stored, yet one line is all the log may hold:
        // the warning is not repeated for each mesh.
        EXPECT_EQ(Lines(Engine::Log::Captured()), 1) << Engine::Log::Captured();
        EXPECT_FALSE(fs::exists(folder));
    }
}

TEST(CacheFolder, TheDefaultFollowsTheEnvironment) {
    const char *oldXdg = std::getenv("XDG_CACHE_HOME");
    const char *oldHome = std::getenv("HOME");
    // The values are copied at once because setenv may invalidate what getenv returned. Later the
    // old pointers serve just to tell whether a variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("XDG_CACHE_HOME", "/srv/cache", 1);
    EXPECT_EQ(Engine::CacheFolder::Default(), "/srv/cache/zindar");
    setenv("XDG_CACHE_HOME", "relative", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(Engine::CacheFolder::Default(), "/home/someone/.cache/zindar") << "a relative one is ignored";
    unsetenv("XDG_CACHE_HOME");
    // With no folder chosen, Current must give the same answer as Default, here from HOME.
    EXPECT_EQ(Engine::CacheFolder::Current(), "/home/someone/.cache/zindar");
    Engine::CacheFolder::SetCurrent("/tmp/elsewhere");
    EXPECT_EQ(Engine::CacheFolder::Current(), "/tmp/elsewhere");
    Engine::CacheFolder::SetCurrent("");
    // A variable that was absent is removed again instead of being left set to nothing, as the two
    // are not the same to other readers.
    oldXdg ? setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

} // namespace
