/*
 * Compares the local save document with the answer of a cloud read and returns which copy wins.
 * The checks run from the coarsest to the finest: read status, empty text, JSON form, then the two
 * save times. Each check returns as soon as it settles the outcome, so the times are compared only
 * for a cloud copy that is a JSON object.
 */
#include "services/CloudSaveMerge.h"

#include "engine/core/Log.h"
#include "engine/files/LocalClock.h"
#include "engine/services/SavedGameStatus.h"
#include "services/PlayService.h"

#include <nlohmann/json.hpp>

namespace Quorv::Zindar::Managers {

namespace {

using Engine::LocalClock;

// An unreadable time is taken as never saved, so it never beats a dated copy.
LocalClock::DateTime TimeOf(const std::string &text, const char *whose) {
    // An empty text is normal for a game never saved, so it is replaced before parsing and causes
    // no warning.
    const std::string &readable = text.empty() ? LocalClock::NeverSaved() : text;
    LocalClock::DateTime time{};
    if (!LocalClock::TryParse(readable, time)) {
        Engine::Log::Warn("The {} save time '{}' cannot be read; it counts as never saved.", whose, readable);
        return LocalClock::DateTime{};
    }
    return time;
}

} // namespace

CloudSaveMerge::Decision CloudSaveMerge::Decide(const std::string &localJson, const std::string &localTimeSaved,
                                                int status, const std::string &cloudText) {
    Decision decision;
    decision.statusText = PlayService::ToString(status);
    if (status != static_cast<int>(Engine::SavedGameStatus::Success)) {
        decision.outcome = Outcome::ReadFailed;
        return decision;
    }
    // Set early because three of the four remaining outcomes upload the local document; TakeCloud
    // clears it again.
    decision.upload = localJson;
    if (cloudText.empty()) {
        decision.outcome = Outcome::UploadLocal;
        return decision;
    }

    // With exceptions turned off, malformed text gives a discarded value. That is not an object
    // either, so the next check catches both cases.
    const nlohmann::json cloud = nlohmann::json::parse(cloudText, nullptr, false);
    if (!cloud.is_object()) {
        Engine::Log::Warn("The cloud save is not a JSON object; the local save replaces it.");
        decision.outcome = Outcome::RepairCloud;
        return decision;
    }
    // Stays in force when the key is missing or holds something other than a text.
    std::string cloudTimeSaved = LocalClock::NeverSaved();
    if (const auto found = cloud.find("TimeSaved"); found != cloud.end()) {
        if (found->is_string())
            cloudTimeSaved = found->get<std::string>();
        else
            Engine::Log::Warn("The cloud save's \"TimeSaved\" is not a text; it counts as never saved.");
    }

    // Two copies without a time compare equal, so the local one is kept.
    if (TimeOf(localTimeSaved, "local") >= TimeOf(cloudTimeSaved, "cloud")) {
        decision.outcome = Outcome::KeepLocal;
        return decision;
    }
    decision.outcome = Outcome::TakeCloud;
    decision.upload.clear();
    decision.cloudText = cloudText;
    return decision;
}

const char *CloudSaveMerge::ToString(Outcome outcome) {
    switch (outcome) {
    case Outcome::ReadFailed: return "ReadFailed";
    case Outcome::UploadLocal: return "UploadLocal";
    case Outcome::KeepLocal: return "KeepLocal";
    case Outcome::TakeCloud: return "TakeCloud";
    case Outcome::RepairCloud: return "RepairCloud";
    }
    // Reached only by a value outside the enumeration.
    return "ReadFailed";
}

} // namespace Quorv::Zindar::Managers
