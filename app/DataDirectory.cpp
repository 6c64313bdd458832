/*
 * Passes the default and preparation of the data folder on to Engine::DataFolder, and adds the
 * claim on it: lock first, then clear the leftovers of interrupted saves. The order matters,
 * because without the lock those files may belong to a copy that is still writing.
 */
#include "app/DataDirectory.h"

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/FolderLock.h"
#include "engine/files/WholeFile.h"

#include <fmt/format.h>

#include <vector>

namespace Zindar::App {

namespace {

// The documents the game replaces whole in the data folder.
const std::vector<std::string> &Documents() {
    static const std::vector<std::string> names{"savedata.sav", "preferences.sav", "play.sav"};
    return names;
}

} // namespace

std::string DataDirectory::Default() { return Engine::DataFolder::Default(); }

bool DataDirectory::Prepare(const std::string &dir, std::string &reason) {
    return Engine::DataFolder::Prepare(dir, reason);
}

// True does not mean locked: an empty folder returns with the lock untouched, and a lock that is
// unavailable also counts as success.
bool DataDirectory::Claim(const std::string &dir, Engine::FolderLock &lock, std::string &error) {
    if (dir.empty()) return true;
    std::string reason;
    // Held alone goes on to the clean-up below; the other two results return from inside the
    // switch.
    switch (lock.Take(dir, reason)) {
    case Engine::FolderLock::Result::Held:
        break;
    case Engine::FolderLock::Result::InUse:
        error = fmt::format("the data folder {} is in use by another copy of the game ({}); close that one, or "
                            "give another folder with --data-dir DIR",
                            dir, reason);
        return false;
    case Engine::FolderLock::Result::Unavailable:
        Engine::Log::Warn("The data folder {} cannot be locked ({}); a second copy of the game on it would not be "
                          "stopped",
                          dir, reason);
        return true; // unguarded, the temporary files stay: one may be another copy's write in progress
    }
    Engine::WholeFile::RemoveLeftovers(dir, Documents());
    return true;
}

} // namespace Zindar::App
