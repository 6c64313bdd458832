#pragma once

#include "bots/BotData.h"
#include "match/GameModeData.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Zindar::Content {

// Reads authored tuning files. A missing or malformed file, or a member of
// the wrong type, is logged with the file and member named; the record's
// constructor default stands in for whatever could not be read.
class TuningLoader {
public:
    static std::string ContentDirectory();
    static std::optional<std::string> ReadText(const std::string &path);
    // The file as a JSON object; none (logged) when unreadable or not an object.
    static std::optional<nlohmann::json> ParseObject(const std::string &path);
    // Reads member `key` into `value` when present and of a fitting type;
    // otherwise `value` keeps its default (a wrong type is logged).
    template <typename T>
    static void Read(const nlohmann::json &object, const char *key, T &value, const std::string &path) {
        auto it = object.find(key);
        if (it == object.end()) return;
        try {
            value = it->get<T>();
        } catch (const nlohmann::json::exception &) {
            Engine::Log::Error("{}: member '{}' has the wrong type; keeping its default", path, key);
        }
    }

    static Quorv::Zindar::Tuning::GameModeData LoadGameModeData(const std::string &path);
    static Quorv::Zindar::Tuning::BotData LoadBotData(const std::string &path);
};

} // namespace Zindar::Content
