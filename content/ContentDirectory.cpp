#include "content/ContentDirectory.h"

#include "engine/core/World.h"
#include "engine/files/ExecutablePath.h"

#include <filesystem>
#include <system_error>

namespace Zindar::Content {

namespace {

// what a world keeps of the folder it was pointed at
struct Setting {
    static constexpr bool kCarriedAcrossWorlds = true;
    std::string dir;
};

std::string &Override() { return Engine::World::Local<Setting>().dir; }

// Files without which no match can be set up; the rest fall back to defaults.
constexpr const char *kRequired[] = {"tuning/game_mode.json", "arenas/arena.json", "bot_names.txt"};

} // namespace

void ContentDirectory::SetOverride(const std::string &dir) { Override() = dir; }

std::vector<std::string> ContentDirectory::Candidates() {
    std::vector<std::string> dirs;
    const std::string exe = Engine::ExecutablePath::Directory();
    if (!exe.empty()) {
        const std::filesystem::path here(exe);
        dirs.push_back((here / "content").string());               // beside the program
        dirs.push_back((here.parent_path() / "content").string()); // build tree: build/<target>/../content
#ifdef ZINDAR_INSTALLED_CONTENT_FROM_BIN
        dirs.push_back((here / ZINDAR_INSTALLED_CONTENT_FROM_BIN).lexically_normal().string()); // install tree
#endif
    }
    return dirs;
}

bool ContentDirectory::Holds(const std::string &dir) {
    if (dir.empty()) return false;
    std::error_code error;
    for (const char *file : kRequired)
        if (!std::filesystem::is_regular_file(std::filesystem::path(dir) / file, error)) return false;
    return true;
}

std::string ContentDirectory::Find() {
    if (!Override().empty()) return Override();
    // the search runs once for the process: the executable and its tree do not
    // move while it runs
    static const std::string found = [] {
        for (const std::string &dir : Candidates())
            if (Holds(dir)) return dir;
        return std::string();
    }();
    return found;
}

} // namespace Zindar::Content
