/*
 * Turns each game event into one JSON line and, by the collection state, appends it to the events
 * file, holds it in `_waiting` or drops it. SetAnalyticsCollectionEnabled settles that state and
 * empties the waiting lines, into the file or into nothing. Append makes the folder and tries the
 * file anew for every line, so writing resumes by itself once the cause of a failure is gone.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/LocalClock.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {

// Appends in one write. Opened without waiting and judged by what was opened:
// a named pipe in the file's place would hold the game until a reader came.
bool AppendLine(const std::string &path, const std::string &line, std::string &reason) {
    // O_APPEND puts each write at the file's current end, even if something else has written
    // meanwhile; O_NOCTTY keeps a terminal at this path from becoming the controlling one.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    struct stat info {};
    if (fd < 0) {
        // Kept before stat, which may overwrite errno.
        const int error = errno;
        // a pipe with no reader refuses the open as "no such device"; say what is there instead
        const bool pipe = stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
        reason = pipe ? "it is not a plain file" : std::strerror(error);
        return false;
    }
    bool written = false;
    if (fstat(fd, &info) != 0)
        reason = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        reason = "it is not a plain file";
    else if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        reason = std::strerror(errno);
    else
        written = true;
    // Close can report a write error that came late; it counts only after a good write, so an
    // earlier reason is kept.
    if (close(fd) != 0 && written) {
        reason = std::strerror(errno);
        written = false;
    }
    return written;
}

} // namespace

AnalyticsService::AnalyticsService(std::string eventsFile)
    : _eventsFile(eventsFile.empty() ? DefaultEventsFile(DataFolder::Current()) : std::move(eventsFile)) {}

std::string AnalyticsService::DefaultEventsFile(const std::string &dataFolder) {
    return DataFolder::Join(dataFolder, "analytics.jsonl");
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    const bool fails = _dependencyCheckFails;
    _answers.Post([fails, done = std::move(done)] {
        if (done) done(fails ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
    });
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    _collection = enabled ? Collection::Enabled : Collection::Disabled;
    // Written oldest first, so the file keeps the order of the `seq` numbers.
    if (enabled)
        for (const std::string &line : _waiting) Append(line);
    _waiting.clear();
}

void AnalyticsService::LogEvent(std::string_view name) { LogEvent(name, {}); }

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter> &parameters) {
    if (_collection == Collection::Disabled) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Values are assigned by name, so a repeated parameter keeps its first place and takes its
    // last value.
    for (const Parameter &parameter : parameters)
        std::visit([&](const auto &value) { values[parameter.name] = value; }, parameter.value);
    // The number is taken before the event is queued or dropped: with 1 to 256 waiting, 257 is
    // dropped and the first event logged after switching on is 258, leaving a gap.
    const nlohmann::ordered_json event{
        {"seq", ++_sequence},
        {"time", LocalClock::Format(LocalClock::Now(), LocalClock::Pattern{"%Y-%m-%d", "%H:%M:%S", "AM", "PM"})},
        {"event", std::string(name)},
        {"parameters", values}};
    // a text that is not UTF-8 is written with replacement characters, never thrown at the game
    std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    line.push_back('\n'); // one write per line, so a failed append never leaves half a line to join

    if (_collection == Collection::Enabled) return Append(line);
    if (_waiting.size() >= kMaximumWaitingEvents) {
        if (!_waitingDropLogged) Log::Warn("Analytics collection is not switched on yet; later events are dropped.");
        _waitingDropLogged = true;
        return;
    }
    _waiting.push_back(std::move(line));
}

void AnalyticsService::Append(const std::string &line) {
    std::string reason = "no data folder is known";
    bool written = false;
    if (!_eventsFile.empty()) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::path(_eventsFile).parent_path();
        // The error is not checked: if the folder is missing, the open in AppendLine fails and
        // gives the reason.
        if (!folder.empty()) std::filesystem::create_directories(folder, error);
        written = AppendLine(_eventsFile, line, reason);
    }
    if (written) {
        // Cleared by a success, so the next run of failures is logged once again.
        _failing = false;
        return;
    }
    if (!_failing)
        Log::Warn("Analytics events cannot be written to '{}' ({}); they are dropped until it works again.",
                  _eventsFile, reason);
    _failing = true;
}

} // namespace Engine
