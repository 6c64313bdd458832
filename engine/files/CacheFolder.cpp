/*
 * Names the folder for rebuildable files: an override string shared by the whole process and
 * guarded by one mutex or, while that string is empty, a path worked out afresh from the
 * environment.
 */
#include "engine/files/CacheFolder.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::mutex g_lock;
std::string g_current;

std::string Home() {
    if (const char *home = std::getenv("HOME"); home && *home) return home;
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

} // namespace

std::string CacheFolder::Default() {
    // a relative XDG_CACHE_HOME is invalid and ignored
    if (const char *xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "zindar").string();
    const std::string home = Home();
    if (home.empty()) return {};
    return (fs::path(home) / ".cache" / "zindar").string();
}

void CacheFolder::SetCurrent(std::string dir) {
    const std::lock_guard guard(g_lock);
    g_current = std::move(dir);
}

std::string CacheFolder::Current() {
    {
        const std::lock_guard guard(g_lock);
        // Returned by value, so the copy is made before the guard lets go and a later SetCurrent
        // cannot change it.
        if (!g_current.empty()) return g_current;
    }
    return Default();
}

} // namespace Engine
