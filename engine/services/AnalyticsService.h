#pragma once

#include "engine/services/PendingAnswers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// Usage events, kept on this machine: each event is one JSON line appended to
// the events file (nothing leaves the machine):
//   {"seq":3,"time":"2024-03-14 17:05:09","event":"earn_virtual_currency",
//    "parameters":{"virtual_currency_name":"Coins","value":120}}
// parameters in the order given, "seq" counting the events of this run from 1.
// Logging never fails the game: an event that cannot be written is dropped,
// and the first failure of a run of failures is logged.
//
// Collection starts undecided: events wait (at most kMaximumWaitingEvents)
// until collection is switched on, when they are written in order, or off,
// when they are dropped.
class AnalyticsService {
public:
    static constexpr int kDefaultAnswerFrames = 6;
    static constexpr std::size_t kMaximumWaitingEvents = 256;

    // The service's predefined event names.
    static constexpr const char *kEventSignUp = "sign_up";
    static constexpr const char *kEventLevelStart = "level_start";
    static constexpr const char *kEventLevelEnd = "level_end";
    static constexpr const char *kEventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char *kEventSpendVirtualCurrency = "spend_virtual_currency";

    struct Parameter {
        Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
        Parameter(std::string name, const char *value) : name(std::move(name)), value(std::string(value)) {}
        Parameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
        // a plain 0 would otherwise read as a null text
        Parameter(std::string name, int value) : name(std::move(name)), value(std::int64_t{value}) {}
        std::string name;
        std::variant<std::string, std::int64_t> value;
    };

    enum class DependencyStatus { Available, UnavailableOther };

    explicit AnalyticsService(std::string eventsFile);

    void SetEventsFile(std::string path) { _eventsFile = std::move(path); }
    const std::string &EventsFile() const { return _eventsFile; }
    // "<data folder>/analytics.jsonl"
    static std::string DefaultEventsFile(const std::string &dataFolder);

    // Answers on a later Update.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    void SetAnalyticsCollectionEnabled(bool enabled);

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, const std::vector<Parameter> &parameters);
    std::uint64_t EventsLogged() const { return _sequence; }

    // ---- switches for tests
    void SetDependencyCheckFails(bool fails) { _dependencyCheckFails = fails; }
    void SetAnswerFrames(int frames) { _answers.SetDelayFrames(frames); }

    void Update() { _answers.Update(); }

private:
    enum class Collection { Undecided, Enabled, Disabled };

    void Append(const std::string &line);

    std::string _eventsFile;
    Collection _collection = Collection::Undecided;
    std::vector<std::string> _waiting;
    std::uint64_t _sequence = 0;
    bool _failing = false; // the last append failed; logged once
    bool _waitingDropLogged = false;
    bool _dependencyCheckFails = false;
    PendingAnswers _answers{kDefaultAnswerFrames};
};

} // namespace Engine
