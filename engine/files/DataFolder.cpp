/*
 * Chooses the folder for the player's files and tests that a folder can be written to. The chosen
 * path lives in the world's local store, so SetCurrent and Current act on whichever world
 * World::Local answers for, and an empty path makes Current work out Default again. Prepare stands
 * apart: it checks the folder it is given and does not make it the current one.
 */
#include "engine/files/DataFolder.h"

#include "engine/core/World.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string Home() {
    if (const char *home = std::getenv("HOME"); home && *home) return home;
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// what a world keeps of the folder it was pointed at
struct Setting {
    static constexpr bool kCarriedAcrossWorlds = true;
    std::string dir;
};

std::string &CurrentSetting() { return World::Local<Setting>().dir; }

} // namespace

std::string DataFolder::Default() {
    // a relative XDG_DATA_HOME is invalid and ignored
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "zindar").string();
    const std::string home = Home();
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "share" / "zindar").string();
}

bool DataFolder::Prepare(const std::string &dir, std::string &reason) {
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    if (fs::exists(status) && !fs::is_directory(status)) {
        reason = "it is a file, not a folder";
        return false;
    }
    // create_directories also returns false without an error when the folder is there already, for
    // instance made by another process since the check, so only a set error counts as failure.
    if (!fs::exists(status) && !fs::create_directories(dir, error) && error) {
        reason = fmt::format("cannot create it: {}", std::strerror(error.value()));
        return false;
    }
    // The process id keeps two processes probing the same folder from using one name; O_EXCL then
    // makes sure the file removed below is one this call made.
    const std::string probe = (fs::path(dir) / fmt::format(".zindar-write-check-{}", getpid())).string();
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = fmt::format("cannot write in it: {}", std::strerror(errno));
        return false;
    }
    close(fd);
    if (unlink(probe.c_str()) != 0) {
        reason = fmt::format("cannot remove a file from it: {}", std::strerror(errno));
        return false;
    }
    return true;
}

void DataFolder::SetCurrent(std::string dir) { CurrentSetting() = std::move(dir); }

std::string DataFolder::Current() {
    const std::string &set = CurrentSetting();
    return set.empty() ? Default() : set;
}

std::string DataFolder::Join(const std::string &folder, const std::string &file) {
    if (folder.empty()) return file;
    return (fs::path(folder) / file).string();
}

} // namespace Engine
