#pragma once

#include "kit/Serializer.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorv::GamedevKit::DataStructures {
class DynamicValue;
}

namespace Quorv::Zindar::Game {

// How the player's documents are read and written, and what happens when one
// is damaged.
//
// A document that cannot be taken as a JSON object at all (unreadable, not a
// plain file such as a named pipe, which is never waited on, larger than
// Serializer::kDocumentLimit, not JSON, cut short, nested too deep, not an
// object) is renamed to its name plus ".bad", replacing an older one, before
// anything can write over it, and logged once; the read then answers none, as
// for a first start, so the caller's defaults stand. A document that parses is
// read member by member (UserDataDocument, UserPreferencesDocument): a member
// that cannot be used takes its default with one log line naming the file and
// the member, and the others are still read. Bytes that are not UTF-8, and
// escapes of half a surrogate pair, are replaced while reading; a text member
// that held some counts as unusable.
class DocumentFile {
public:
    using Dictionary = GamedevKit::IO::Serializer::Dictionary;

    // Where a parsed document came from, for log lines.
    struct Origin {
        std::string label;     // "Save data '/home/a/.local/share/zindar/savedata.sav'"
        bool repaired = false; // bytes that were not UTF-8 (or lone surrogate escapes) were replaced
    };

    struct Loaded {
        Dictionary data;
        Origin origin;
    };

    // None when there is no file (quietly) or it is damaged (logged, set
    // aside). `kind` names the document in log lines: "Save data".
    static std::optional<Loaded> Read(const std::string &path, std::string_view kind);

    // Writes the text atomically, making the folder first when missing. A
    // failure is logged with its reason and answers false; the old file stays.
    static bool Write(const std::string &path, const std::string &text, std::string_view kind);

    static std::string Label(std::string_view kind, const std::string &path);

    // Logs `<label>: "<key>" <problem>; using <fallback>`.
    static void Complain(const Origin &origin, std::string_view key, std::string_view problem,
                         std::string_view fallback);
    // A stored value as a log line shows it: the text "abc", 12, true, null, a list, an object.
    static std::string Describe(const GamedevKit::DataStructures::DynamicValue &value);
    // Whether the text came out of a repair (it holds U+FFFD and the document had bytes replaced).
    static bool WasRepaired(const Origin &origin, std::string_view text);
};

} // namespace Quorv::Zindar::Game
