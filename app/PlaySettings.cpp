/*
 * Keeps the player's difficulty and hint choice between runs as one small JSON object. Load first
 * settles a default from whether the folder holds a save document, then lets each usable member of
 * the file replace its part of that default, so one bad member does not cost the other. Save
 * writes the text ToJson builds and reports a failure both in the log and by its result.
 */
#include "app/PlaySettings.h"

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/WholeFile.h"

#include <nlohmann/json.hpp>

namespace Zindar::App {

using Content::DifficultyTuning;

namespace {
constexpr std::size_t kLargestFile = 4096; // a few members; anything larger is not ours
} // namespace

PlaySettings PlaySettings::Load(const std::string &folder) {
    const std::string path = Engine::DataFolder::Join(folder, kFileName);
    const PlaySettings fallback = Engine::WholeFile::Exists(Engine::DataFolder::Join(folder, kSaveDataFileName))
                                      ? ForReturningPlayer()
                                      : ForNewPlayer();
    std::string bytes, reason;
    Engine::WholeFile::Refusal refusal = Engine::WholeFile::Refusal::None;
    if (!Engine::WholeFile::Read(path, bytes, reason, kLargestFile, Engine::WholeFile::ByteOrderMark::Skip, &refusal)) {
        // A missing file is normal on a first run, so it goes unlogged. Any other refusal is
        // logged, and both end in the fallback.
        if (refusal != Engine::WholeFile::Refusal::Missing)
            Engine::Log::Error("Play settings '{}' cannot be read ({}); using the difficulty {} and {}", path, reason,
                               DifficultyTuning::Name(fallback.difficulty),
                               fallback.hintsDone ? "no hints" : "the first match's hints");
        return fallback;
    }
    // The false turns exceptions off, so broken text gives a discarded value. An array or a bare
    // number parses without error, which is why the object test follows.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Log::Error("Play settings '{}' is not a JSON object; using the difficulty {} and {}", path,
                           DifficultyTuning::Name(fallback.difficulty),
                           fallback.hintsDone ? "no hints" : "the first match's hints");
        return fallback;
    }
    // Starting from the fallback means a member absent from the file keeps its default without a
    // message.
    PlaySettings settings = fallback;
    if (const auto it = json.find("difficulty"); it != json.end()) {
        // The type is tested first because get throws on a value that is not a string.
        if (!it->is_string() || !DifficultyTuning::TryParse(it->get<std::string>(), settings.difficulty))
            Engine::Log::Error("Play settings '{}': \"difficulty\" is {}, not one of {}; using {}", path, it->dump(),
                               DifficultyTuning::LevelNames(), DifficultyTuning::Name(fallback.difficulty));
    }
    if (const auto it = json.find("hintsDone"); it != json.end()) {
        if (it->is_boolean())
            settings.hintsDone = it->get<bool>();
        else
            Engine::Log::Error("Play settings '{}': \"hintsDone\" is {}, not true or false; using {}", path, it->dump(),
                               fallback.hintsDone ? "true" : "false");
    }
    return settings;
}

bool PlaySettings::Save(const std::string &folder) const {
    const std::string path = Engine::DataFolder::Join(folder, kFileName);
    std::string reason;
    if (Engine::WholeFile::Write(path, ToJson(), reason)) return true;
    Engine::Log::Error("Play settings '{}' cannot be written ({}); the choice holds for this run only", path, reason);
    return false;
}

std::string PlaySettings::ToJson() const {
    // The ordered type writes members in the order they are set here.
    nlohmann::ordered_json json;
    json["difficulty"] = DifficultyTuning::Name(difficulty);
    json["hintsDone"] = hintsDone;
    return json.dump();
}

} // namespace Zindar::App
