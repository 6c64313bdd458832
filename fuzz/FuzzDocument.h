#pragma once

// What the document readers' targets share: a text parsed as the game
// parses a save or preferences file, none where it is no JSON object.
#include "kit/Serializer.h"

#include <optional>
#include <stdexcept>
#include <string>

inline std::optional<Quorv::GamedevKit::IO::Serializer::Dictionary> ParseDocument(const std::string &text) {
    try {
        return Quorv::GamedevKit::IO::Serializer::ToDictionary(text);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}
