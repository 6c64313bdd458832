#include "content/TuningLoader.h"

#include "content/ContentDirectory.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Zindar::Content {

namespace {

using Json = nlohmann::json;
using Quorv::GamedevKit::TimeAndDuration::Duration;

template <typename T> void Read(const Json &object, const char *key, T &value, const std::string &path) {
    TuningLoader::Read(object, key, value, path);
}

std::optional<Json> ParseFile(const std::string &path) { return TuningLoader::ParseObject(path); }

} // namespace

std::string TuningLoader::ContentDirectory() { return ContentDirectory::Find(); }

std::optional<nlohmann::json> TuningLoader::ParseObject(const std::string &path) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) return std::nullopt;
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Log::Error("{}: not a JSON object; using the defaults", path);
        return std::nullopt;
    }
    return json;
}

std::optional<std::string> TuningLoader::ReadText(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Error("{}: cannot be read; using the defaults", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Quorv::Zindar::Tuning::GameModeData TuningLoader::LoadGameModeData(const std::string &path) {
    Quorv::Zindar::Tuning::GameModeData defaults;
    const std::optional<Json> json = ParseFile(path);
    if (!json) return defaults;
    std::vector<float> botCarChances = defaults.BotCarChances();
    float modeSeconds = defaults.ModeDuration().Second() + defaults.ModeDuration().Minute() * 60.0f;
    float spawnInterval = defaults.PickupableSpawnInterval();
    int playerCount = defaults.PlayerCount();
    float respawn = defaults.RespawnDuration();
    int perKill = defaults.CoinRewardPerKill();
    std::vector<int> rewards = defaults.CoinRewards();
    Read(*json, "botCarChances", botCarChances, path);
    Read(*json, "modeDurationSeconds", modeSeconds, path);
    Read(*json, "pickupableSpawnInterval", spawnInterval, path);
    Read(*json, "playerCount", playerCount, path);
    Read(*json, "respawnDuration", respawn, path);
    Read(*json, "coinRewardPerKill", perKill, path);
    Read(*json, "coinRewards", rewards, path);
    if (playerCount < 1) {
        Engine::Log::Error("{}: playerCount must be at least 1; using {}", path, defaults.PlayerCount());
        playerCount = defaults.PlayerCount();
    }
    return {std::move(botCarChances), Duration(modeSeconds), spawnInterval, playerCount, respawn, perKill,
            std::move(rewards)};
}

Quorv::Zindar::Tuning::BotData TuningLoader::LoadBotData(const std::string &path) {
    Quorv::Zindar::Tuning::BotData::Values v;
    const std::optional<Json> json = ParseFile(path);
    if (!json) return Quorv::Zindar::Tuning::BotData(v);
    Read(*json, "arrivalThreshold", v.arrivalThreshold, path);
    Read(*json, "randomRadius", v.randomRadius, path);
    Read(*json, "driftThreshold", v.driftThreshold, path);
    Read(*json, "driftMaxDuration", v.driftMaxDuration, path);
    Read(*json, "driftCooldown", v.driftCooldown, path);
    Read(*json, "skillDetectionRange", v.skillDetectionRange, path);
    Read(*json, "lowHealthThreshold", v.lowHealthThreshold, path);
    return Quorv::Zindar::Tuning::BotData(v);
}

} // namespace Zindar::Content
