/*
 * Forwards both calls unchanged to Engine::DataFolder, so the results and the reason text come
 * from there.
 */
#include "app/DataDirectory.h"

#include "engine/files/DataFolder.h"

namespace Zindar::App {

std::string DataDirectory::Default() { return Engine::DataFolder::Default(); }

bool DataDirectory::Prepare(const std::string &dir, std::string &reason) {
    return Engine::DataFolder::Prepare(dir, reason);
}

} // namespace Zindar::App
