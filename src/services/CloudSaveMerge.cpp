/*
 * Weighs the local save document against the answer of a cloud read and settles which one wins or
 * how they are joined. The checks run in a fixed order: read status, empty cloud text, damage,
 * save times, owned cars. The first three can end the decision before the local document is parsed
 * at all. Apart from log lines nothing is changed here; the result travels back in the Decision.
 */
#include "services/CloudSaveMerge.h"

#include "data/DataManager.h"
#include "data/DocumentFile.h"
#include "data/UserData.h"
#include "data/UserDataDocument.h"
#include "engine/core/Log.h"
#include "engine/services/SavedGameStatus.h"
#include "kit/Serializer.h"
#include "services/PlayService.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace Quorv::Zindar::Managers {

namespace {

using Engine::LocalClock;
using GamedevKit::Core::SerializableGuid;
using GamedevKit::IO::Serializer;

// Closes the log lines about a damaged cloud copy; "it" is that cloud copy.
constexpr const char *kRepairs = "the local save stays and replaces it";

// Counts seconds from 1970-01-01 on the fields as they stand, with no time zone applied, so the
// result only serves to compare two local times. 2 January 1970, 01:00:00 gives 1 * 86400 + 3600 =
// 90000. The 64-bit day count matters: a 32-bit product would overflow after day 24855, in January
// 2038.
std::int64_t SecondsOf(const LocalClock::DateTime &time) {
    const std::chrono::year_month_day date{std::chrono::year(time.year),
                                           std::chrono::month(static_cast<unsigned>(time.month)),
                                           std::chrono::day(static_cast<unsigned>(time.day))};
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return days * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
}

bool TooFarAhead(const LocalClock::DateTime &time, const LocalClock::DateTime &now) {
    // A time exactly 86400 seconds ahead still passes; 86401 does not.
    return SecondsOf(time) > SecondsOf(now) + CloudSaveMerge::kFutureSeconds;
}

// An unreadable time, or one too far ahead, is taken as never saved, so it never beats a dated copy.
LocalClock::DateTime LocalTimeOf(const std::string &text, const LocalClock::DateTime &now) {
    // An empty time is swapped for the clock's never-saved text first, so it takes the same
    // parsing path as a stored one.
    const std::string &readable = text.empty() ? LocalClock::NeverSaved() : text;
    LocalClock::DateTime time{};
    if (!LocalClock::TryParse(readable, time)) {
        Engine::Log::Warn("The local save time '{}' cannot be read; it counts as never saved.", readable);
        return LocalClock::DateTime{};
    }
    if (TooFarAhead(time, now)) {
        Engine::Log::Warn("The local save time '{}' is more than a day ahead of the clock; it counts as never saved.",
                          readable);
        return LocalClock::DateTime{};
    }
    return time;
}

std::string Joined(const std::vector<const char *> &keys) {
    std::string text;
    // The separator goes in front of a key unless the text is still empty, so keys a and b give
    // "a", "b" and no keys give empty text.
    for (const char *key : keys) text += fmt::format("{}\"{}\"", text.empty() ? "" : ", ", key);
    return text;
}

// The cloud copy as save data, or none with one log line when it is damaged.
std::optional<Game::UserData> ReadCloud(const std::string &cloudText, const LocalClock::DateTime &now) {
    Game::DocumentFile::Origin origin{Game::DocumentFile::Label("Cloud save", DataManager::SaveDataFileName), false};
    Serializer::Dictionary document;
    try {
        // Both conversions share one try, so a std::invalid_argument from either rejects the copy
        // in the same way. The repaired flag set up in origin is handed to both and then goes on
        // to the document reader.
        document = Serializer::ToDictionary(Serializer::ToJson(cloudText, origin.repaired), origin.repaired);
    } catch (const std::invalid_argument &error) {
        Engine::Log::Warn("{} is not a JSON object ({}); {}.", origin.label, error.what(), kRepairs);
        return std::nullopt;
    }
    // Asked of the raw document, before it is turned into save data, where an absent member could
    // look like a default one.
    if (const std::vector<const char *> missing = Game::UserDataDocument::MissingMembers(document); !missing.empty()) {
        Engine::Log::Warn("{} lacks {}; {}.", origin.label, Joined(missing), kRepairs);
        return std::nullopt;
    }
    std::vector<std::string> problems;
    // The reader collects what it could not use instead of stopping at the first problem. A single
    // entry rejects the whole copy, so a partly readable cloud save never takes part in a merge,
    // and the log line names all of them.
    Game::UserData cloud = Game::UserDataDocument::Read(document, {}, origin, &problems);
    if (!problems.empty()) {
        std::string all;
        for (const std::string &problem : problems) all += (all.empty() ? "" : "; ") + problem;
        Engine::Log::Warn("{} is damaged: {}; {}.", origin.label, all, kRepairs);
        return std::nullopt;
    }
    LocalClock::DateTime saved{};
    LocalClock::TryParse(cloud.timeSaved, saved); // the reader has checked that it reads
    if (TooFarAhead(saved, now)) {
        Engine::Log::Warn("{} is dated {}, more than a day in the future; {}.", origin.label, cloud.timeSaved,
                          kRepairs);
        return std::nullopt;
    }
    return cloud;
}

// The local document as save data; it is the game's own text, so nothing is expected to be wrong with it.
Game::UserData ReadLocal(const std::string &localJson) {
    const Game::DocumentFile::Origin origin{"Local save", false};
    std::vector<std::string> ignored;
    try {
        return Game::UserDataDocument::Read(Serializer::ToDictionary(localJson), {}, origin, &ignored);
    } catch (const std::invalid_argument &) {
        // Text that cannot be parsed counts as default save data, which lets the comparison of
        // cars go on.
        return Game::UserData{};
    }
}

} // namespace

CloudSaveMerge::Decision CloudSaveMerge::Decide(const std::string &localJson, const std::string &localTimeSaved,
                                                int status, const std::string &cloudText,
                                                const LocalClock::DateTime &now) {
    Decision decision;
    decision.statusText = PlayService::ToString(status);
    if (status != static_cast<int>(Engine::SavedGameStatus::Success)) {
        decision.outcome = Outcome::ReadFailed;
        return decision;
    }
    // Set before the remaining checks because UploadLocal, RepairCloud and KeepLocal all send the
    // local text as it is. TakeCloud clears it and Merge overwrites it further down.
    decision.upload = localJson;
    if (cloudText.empty()) {
        decision.outcome = Outcome::UploadLocal;
        return decision;
    }
    const std::optional<Game::UserData> cloud = ReadCloud(cloudText, now);
    if (!cloud) {
        decision.outcome = Outcome::RepairCloud;
        return decision;
    }

    LocalClock::DateTime cloudTime{};
    LocalClock::TryParse(cloud->timeSaved, cloudTime);
    // With local 10:00 and cloud 10:05 the cloud wins; with 10:00 on both sides the strict
    // comparison leaves the local copy as winner.
    const bool cloudWins = LocalTimeOf(localTimeSaved, now) < cloudTime;
    const Game::UserData local = ReadLocal(localJson);
    const Game::UserData &newer = cloudWins ? *cloud : local;
    const Game::UserData &other = cloudWins ? local : *cloud;

    // A copy of the list, since carUnlocks is reached through a pointer: appending to the newer
    // save's own list would also change the size it is compared with below.
    auto cars = std::make_shared<Game::UserData::CarList>(*newer.carUnlocks);
    std::unordered_set<SerializableGuid> owned(cars->begin(), cars->end());
    // Keeps the newer copy's order and appends only cars not seen yet, so a car listed twice in
    // the other copy is added once. Newer A, B and other B, C give A, B, C.
    for (const SerializableGuid &car : *other.carUnlocks)
        if (owned.insert(car).second) cars->push_back(car);
    // The list only grows, so an equal size means the newer copy already owned every car and can
    // be used whole. In the example above 3 differs from 2, and the code goes on to the merge.
    if (cars->size() == newer.carUnlocks->size()) {
        decision.outcome = cloudWins ? Outcome::TakeCloud : Outcome::KeepLocal;
        if (cloudWins) {
            decision.upload.clear();
            decision.localText = cloudText;
        }
        return decision;
    }

    Game::UserData merged;
    merged.nickname = newer.nickname;
    merged.coins = newer.coins;
    merged.carUnlocks = cars;
    // The newer copy's own time is kept, not the current one, so merging does not make the
    // document look more recent than the save it came from.
    merged.timeSaved = newer.timeSaved;
    Engine::Log::Info("The {} save is newer; {} car(s) only the {} save owned are kept in both.",
                      cloudWins ? "cloud" : "local", cars->size() - newer.carUnlocks->size(),
                      cloudWins ? "local" : "cloud");
    decision.outcome = Outcome::Merge;
    decision.localText = Game::UserDataDocument::ToJson(merged);
    // The same text goes both ways, so the two sides end up with an identical document.
    decision.upload = decision.localText;
    return decision;
}

const char *CloudSaveMerge::ToString(Outcome outcome) {
    switch (outcome) {
    case Outcome::ReadFailed:
        return "ReadFailed";
    case Outcome::UploadLocal:
        return "UploadLocal";
    case Outcome::KeepLocal:
        return "KeepLocal";
    case Outcome::TakeCloud:
        return "TakeCloud";
    case Outcome::RepairCloud:
        return "RepairCloud";
    case Outcome::Merge:
        return "Merge";
    }
    // Reached only by a value outside the enum. With no default case in the switch, a compiler can
    // warn when a new outcome is not handled.
    return "ReadFailed";
}

} // namespace Quorv::Zindar::Managers
