/*
 * Loads a JSON document in two stages, text first and then a dictionary, and saves text back. A
 * failure at either stage goes through the same set-aside step and comes out as an empty optional,
 * so callers see one outcome for a missing and a damaged file. The origin made at the start of a
 * read travels with the data; member readers pass it back in for log lines and for the repair
 * test.
 */
#include "data/DocumentFile.h"

#include "engine/core/Log.h"
#include "engine/files/WholeFile.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

namespace Quorv::Zindar::Game {

namespace {

using GamedevKit::DataStructures::DynamicValue;
using GamedevKit::IO::Serializer;

constexpr std::size_t kShownText = 40; // a long text is cut in log lines

// Sets a damaged document aside so the next write cannot destroy what the user had.
void SetAside(const std::string &path, const std::string &label, const std::string &reason) {
    const std::string aside = path + ".bad";
    std::string moveReason;
    if (Engine::WholeFile::Move(path, aside, moveReason)) {
        Engine::Log::Warn("{} is not a readable JSON object ({}); it is kept as '{}' and the defaults are used", label,
                          reason, aside);
    } else {
        Engine::Log::Warn("{} is not a readable JSON object ({}) and could not be set aside ({}); the defaults "
                          "are used",
                          label, reason, moveReason);
    }
}

} // namespace

std::string DocumentFile::Label(std::string_view kind, const std::string &path) {
    return fmt::format("{} '{}'", kind, path);
}

std::optional<DocumentFile::Loaded> DocumentFile::Read(const std::string &path, std::string_view kind) {
    if (!Engine::WholeFile::Exists(path)) return std::nullopt; // the first start
    Origin origin{Label(kind, path), false};
    std::string text, reason;
    // This call and ToDictionary below both get origin.repaired, so a replacement made at either
    // stage can reach WasRepaired later.
    if (!Serializer::Read(path, text, origin.repaired, reason)) {
        SetAside(path, origin.label, reason);
        return std::nullopt;
    }
    try {
        Dictionary data = Serializer::ToDictionary(text, origin.repaired);
        return Loaded{std::move(data), std::move(origin)};
    } catch (const std::invalid_argument &error) {
        SetAside(path, origin.label, error.what());
        return std::nullopt;
    }
}

bool DocumentFile::Write(const std::string &path, const std::string &text, std::string_view kind) {
    std::string reason;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path and needs no folder. If making the folder fails,
    // the write is not tried and reason holds the folder's failure.
    if ((folder.empty() || Serializer::CreateDirectory(folder, reason)) && Serializer::Write(path, text, reason))
        return true;
    Engine::Log::Error("{} could not be written ({}); the game goes on with what it holds in memory", Label(kind, path),
                       reason);
    return false;
}

void DocumentFile::Complain(const Origin &origin, std::string_view key, std::string_view problem,
                            std::string_view fallback) {
    Engine::Log::Warn("{}: \"{}\" {}; using {}", origin.label, key, problem, fallback);
}

std::string DocumentFile::Describe(const DynamicValue &value) {
    const std::string_view kind = value.KindName();
    if (kind == "none") return "null";
    if (kind == "sequence" || kind == "text array") return "a list";
    if (kind == "text") {
        const std::string text = value.As<std::string>();
        // The limit counts bytes, not characters. When a two-byte character fills bytes 39 and 40,
        // the cut steps back from 40 to 39 and drops it whole, so no half character reaches the
        // log.
        if (text.size() <= kShownText) return fmt::format("the text \"{}\"", text);
        // cut on a character boundary
        std::size_t cut = kShownText;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        return fmt::format("the text \"{}…\"", text.substr(0, cut));
    }
    try {
        return value.ToText();
    } catch (const std::invalid_argument &) {
        return "an object";
    }
}

// Both tests are needed: an intact document may hold a U+FFFD of its own, and a repair may have
// touched another member than this one.
bool DocumentFile::WasRepaired(const Origin &origin, std::string_view text) {
    return origin.repaired && text.find("\xEF\xBF\xBD") != std::string_view::npos;
}

} // namespace Quorv::Zindar::Game
