#pragma once

#include "bots/BotData.h"
#include "match/GameModeData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Zindar::Content {

class TuningReader;

// Reads authored tuning files. A missing or malformed file, or a member of
// the wrong type or out of its range, is logged with the file and member
// named; the record's constructor default stands in for whatever could not
// be read. Members are read through TuningReader.
class TuningLoader {
public:
    // The most coins one reward of the game mode gives (a kill, a place).
    static constexpr int kMostCoinReward = 1000000;

    static std::string ContentDirectory();
    static std::optional<std::string> ReadText(const std::string &path);
    // The file as a JSON object; none (logged) when unreadable or not an object.
    static std::optional<nlohmann::json> ParseObject(const std::string &path);
    static Quorv::Zindar::Tuning::GameModeData LoadGameModeData(const std::string &path);
    static Quorv::Zindar::Tuning::BotData LoadBotData(const std::string &path);
    // The bot members `in` holds, over the values passed in (a level's record reads over bot.json's).
    static void ReadBotValues(const TuningReader &in, Quorv::Zindar::Tuning::BotData::Values &values);
};

} // namespace Zindar::Content
