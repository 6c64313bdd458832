// Every test process keeps the player's files (and the game's cache) in a folder of its own, so no
// test reads or writes the data of whoever runs the tests.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string g_home;

void RemoveHome() {
    std::error_code ignored;
    if (!g_home.empty()) std::filesystem::remove_all(g_home, ignored);
}

const bool kPrivateHome = [] {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "zindar-tests-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    g_home = pattern;
    setenv("XDG_DATA_HOME", g_home.c_str(), 1);
    setenv("XDG_CACHE_HOME", g_home.c_str(), 1);
    std::atexit(RemoveHome);
    return true;
}();

} // namespace
