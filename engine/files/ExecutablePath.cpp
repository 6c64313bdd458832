/*
 * Finds the running program through the link Linux keeps at /proc/self/exe; Directory cuts the
 * file name off what File reads, and a failed read gives empty strings.
 */
#include "engine/files/ExecutablePath.h"

#include <filesystem>
#include <system_error>

namespace Engine {

std::string ExecutablePath::File() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.string();
}

std::string ExecutablePath::Directory() {
    const std::string file = File();
    if (file.empty()) return {};
    return std::filesystem::path(file).parent_path().string();
}

} // namespace Engine
