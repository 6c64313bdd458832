#pragma once

// What the document readers' targets share: a text parsed as the game
// parses a save or preferences file, none where it is no JSON object.
#include "kit/Serializer.h"

#include <optional>
#include <stdexcept>
#include <string>

// `repaired` as the game's reader sets it (see Serializer::ToDictionary).
inline std::optional<Quorv::GamedevKit::IO::Serializer::Dictionary> ParseDocument(const std::string &text,
                                                                                  bool &repaired) {
    try {
        return Quorv::GamedevKit::IO::Serializer::ToDictionary(text, repaired);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

inline std::optional<Quorv::GamedevKit::IO::Serializer::Dictionary> ParseDocument(const std::string &text) {
    bool repaired = false;
    return ParseDocument(text, repaired);
}
