/*
 * Turns JSON tuning files into game mode and bot records. A file's text is read, parsed and
 * required to be an object, and its members are then read by name, each with its allowed range,
 * over values that start as the record's defaults. A failure on the way is logged where it happens
 * and passed up as an empty optional, which the loaders answer with a record of defaults, so their
 * callers get a usable record either way.
 */
#include "content/TuningLoader.h"

#include "content/ContentDirectory.h"
#include "content/TuningReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Zindar::Content {

namespace {

using Json = nlohmann::json;
using Quorv::GamedevKit::TimeAndDuration::Duration;

// Far below the float limit of about 3.4e38: even a thousand weights at this cap add up to only
// 1e9.
constexpr float kMostWeight = 1.0e6f;

std::optional<Json> ParseFile(const std::string &path) { return TuningLoader::ParseObject(path); }

} // namespace

std::string TuningLoader::ContentDirectory() { return ContentDirectory::Find(); }

// Accepts only an object at the top level: a file holding [1, 2] parses well but is still refused,
// because members are looked up by name.
std::optional<nlohmann::json> TuningLoader::ParseObject(const std::string &path) {
    const std::optional<std::string> text = ReadText(path);
    // No message here, since ReadText has already logged the failure.
    if (!text) return std::nullopt;
    Json json;
    try {
        json = Json::parse(*text);
    } catch (const Json::exception &e) {
        // The parser's own words say where the file went wrong: a missing comma, a number like 1e400.
        Engine::Log::Error("{}: not a JSON object ({}); using the defaults", path, e.what());
        return std::nullopt;
    }
    if (!json.is_object()) {
        Engine::Log::Error("{}: not a JSON object; using the defaults", path);
        return std::nullopt;
    }
    return json;
}

// Binary mode keeps the bytes as they are in the file. An empty file gives an empty string and not
// an empty optional; ParseObject then reports it as a parse error.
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

// The record is built in one go from all its values, so each is first copied from a default record
// and then overwritten by what the file holds.
Quorv::Zindar::Tuning::GameModeData TuningLoader::LoadGameModeData(const std::string &path) {
    Quorv::Zindar::Tuning::GameModeData defaults;
    const std::optional<Json> json = ParseFile(path);
    if (!json) return defaults;
    std::vector<float> botCarChances = defaults.BotCarChances();
    // The default duration is stored in parts while the file gives plain seconds: 2 minutes and 30
    // seconds become 30 + 2 * 60 = 150.
    float modeSeconds = defaults.ModeDuration().Second() + defaults.ModeDuration().Minute() * 60.0f;
    float spawnInterval = defaults.PickupableSpawnInterval();
    int playerCount = defaults.PlayerCount();
    float respawn = defaults.RespawnDuration();
    int perKill = defaults.CoinRewardPerKill();
    std::vector<int> rewards = defaults.CoinRewards();
    const TuningReader in(*json, path);
    // weights; a negative one breaks the draw, and their sum must stay finite
    in.Read("botCarChances", botCarChances, FloatRange::From(0.0f, kMostWeight));
    in.Read("modeDurationSeconds", modeSeconds,
            FloatRange{0.0f, 36000.0f, true}); // ten hours at most, as the command line
    in.Read("pickupableSpawnInterval", spawnInterval, FloatRange::AtLeast(0.0f));
    in.Read("playerCount", playerCount, IntRange::From(1, 1000)); // the user is one of them
    in.Read("respawnDuration", respawn, FloatRange::AtLeast(0.0f));
    // a match's coins (a reward for each kill and one for the place) stay far from overflowing
    in.Read("coinRewardPerKill", perKill, IntRange::From(0, kMostCoinReward));
    // At this cap a 32-bit int still has room for 2147 rewards added together.
    in.Read("coinRewards", rewards, IntRange::From(0, kMostCoinReward));
    // The arguments go by position, and several neighbours convert to one another, so a swapped
    // pair would compile without an error.
    return {std::move(botCarChances), Duration(modeSeconds), spawnInterval, playerCount, respawn, perKill,
            std::move(rewards)};
}

Quorv::Zindar::Tuning::BotData TuningLoader::LoadBotData(const std::string &path) {
    Quorv::Zindar::Tuning::BotData::Values v;
    const std::optional<Json> json = ParseFile(path);
    if (!json) return Quorv::Zindar::Tuning::BotData(v);
    ReadBotValues(TuningReader(*json, path), v);
    return Quorv::Zindar::Tuning::BotData(v);
}

// Writes into the caller's values and does not reset them, so calls can be layered, with a later
// file changing only the members it holds.
void TuningLoader::ReadBotValues(const TuningReader &in, Quorv::Zindar::Tuning::BotData::Values &v) {
    // Distances, durations, angles and a health level: none makes sense below 0.
    const FloatRange notNegative = FloatRange::AtLeast(0.0f);
    in.Read("arrivalThreshold", v.arrivalThreshold, notNegative);
    in.Read("randomRadius", v.randomRadius, notNegative);
    in.Read("driftThreshold", v.driftThreshold, notNegative);
    in.Read("driftMaxDuration", v.driftMaxDuration, notNegative);
    in.Read("driftCooldown", v.driftCooldown, notNegative);
    in.Read("skillDetectionRange", v.skillDetectionRange, notNegative);
    in.Read("lowHealthThreshold", v.lowHealthThreshold, notNegative);
    in.Read("reactionTime", v.reactionTime, notNegative);
    in.Read("detectionRange", v.detectionRange, notNegative);
    in.Read("aimError", v.aimError, FloatRange::From(0.0f, 180.0f));
    // Zero is refused here as well, unlike the durations above, which may be 0.
    in.Read("aimErrorInterval", v.aimErrorInterval, FloatRange::Above(0.0f));
    in.Read("skillDelay", v.skillDelay, notNegative);
    in.Read("drift", v.drift);
}

} // namespace Zindar::Content
