/*
 * Settles which folder the game reads its content from: a given folder is checked and then set as
 * the override, while an empty one is accepted when ContentDirectory's own search finds something.
 */
#include "app/ContentCheck.h"

#include "content/ContentDirectory.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace Zindar::App {

using Content::ContentDirectory;

namespace {
constexpr const char *kExpected = "expected tuning/, arenas/, bot_names.txt";
} // namespace

bool ContentCheck::Apply(const std::string &dir, std::string &message) {
    if (dir.empty()) {
        if (!ContentDirectory::Find().empty()) return true;
        message = NotFoundMessage(ContentDirectory::Candidates());
        return false;
    }
    // With an error_code the query answers false on a failure instead of throwing, so an
    // unreadable path ends in the same message as a missing folder.
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        message = fmt::format("no game content in {}: no such folder ({})", dir, kExpected);
        return false;
    }
    if (!ContentDirectory::Holds(dir)) {
        message = fmt::format("no game content in {} ({})", dir, kExpected);
        return false;
    }
    // Set only after both checks, so a rejected folder leaves the override untouched.
    ContentDirectory::SetOverride(dir);
    return true;
}

std::string ContentCheck::NotFoundMessage(const std::vector<std::string> &searched) {
    std::string text = fmt::format("no game content found ({}); searched:", kExpected);
    if (searched.empty()) text += " nothing (the program's own folder is unknown)";
    for (const std::string &dir : searched) text += "\n  " + dir;
    text += "\nGive its folder with --content-dir DIR.";
    return text;
}

} // namespace Zindar::App
