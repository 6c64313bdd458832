/*
 * Layers authored bot records over a base BotData. Each load copies the base's values and reads
 * the record onto the copy, so the base stays as it was. Enum values index the name tables, and
 * those names serve printing, parsing and finding a level's record in its file.
 */
#include "content/DifficultyTuning.h"

#include "content/TuningLoader.h"
#include "content/TuningReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Zindar::Content {

using Quorv::Zindar::Tuning::BotData;

namespace {
// Kept in the order of Level's enumerators, since Name and TryParse cast between index and enum:
// "hard" is index 2, Level::Hard. A new level also needs the loop bound in TryParse raised.
constexpr const char *kLevelNames[] = {"easy", "normal", "hard"};
constexpr const char *kModelNames[] = {"bot", "newcomer"};
} // namespace

const char *DifficultyTuning::Name(Level level) { return kLevelNames[static_cast<int>(level)]; }

const char *DifficultyTuning::Name(UserModel model) { return kModelNames[static_cast<int>(model)]; }

bool DifficultyTuning::TryParse(std::string_view text, Level &level) {
    // The match is exact and case-sensitive; without one, `level` keeps its old value.
    for (int i = 0; i < 3; ++i)
        if (text == kLevelNames[i]) {
            level = static_cast<Level>(i);
            return true;
        }
    return false;
}

bool DifficultyTuning::TryParse(std::string_view text, UserModel &model) {
    for (int i = 0; i < 2; ++i)
        if (text == kModelNames[i]) {
            model = static_cast<UserModel>(i);
            return true;
        }
    return false;
}

BotData DifficultyTuning::LoadLevel(const std::string &path, Level level, const BotData &base) {
    const std::optional<nlohmann::json> json = TuningLoader::ParseObject(path);
    if (!json) return base;
    const TuningReader file(*json, path);
    const std::optional<TuningReader> record = file.Child(Name(level));
    if (!record) {
        Engine::Log::Error("{}: no record '{}'; the {} level plays with the bots' own tuning", path, Name(level),
                           Name(level));
        return base;
    }
    BotData::Values values = base.AllValues();
    TuningLoader::ReadBotValues(*record, values);
    return BotData(values);
}

BotData DifficultyTuning::LoadNewcomer(const std::string &path, const BotData &base) {
    const std::optional<nlohmann::json> json = TuningLoader::ParseObject(path);
    if (!json) return base;
    BotData::Values values = base.AllValues();
    // The file's top object is itself the record, so no child is looked up as in LoadLevel.
    TuningLoader::ReadBotValues(TuningReader(*json, path), values);
    return BotData(values);
}

} // namespace Zindar::Content
