#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

namespace Engine::Log {

namespace {

struct State {
    bool quiet = false;
    bool silent = false;
    bool capture = false;
    bool quietFull = false; // the line saying the rest are left out is shown
    std::string captured;
    std::unordered_set<std::size_t> shown; // hashes of the lines shown while quiet
    std::function<void()> beforeShown;
    std::shared_ptr<spdlog::logger> logger;
};

State &GetState() {
    static State state;
    if (!state.logger) {
        state.logger = std::make_shared<spdlog::logger>("zindar", std::make_shared<spdlog::sinks::stderr_sink_st>());
        state.logger->set_pattern("[%l] %v");
        state.logger->flush_on(spdlog::level::info); // a line is whole on the terminal before the run goes on
    }
    return state;
}

// Whether a quiet run shows the line: once per text, and only so many.
bool ShownWhileQuiet(State &state, spdlog::level::level_enum level, std::string_view line) {
    if (level < spdlog::level::warn) return false;
    const std::size_t key = std::hash<std::string_view>{}(line);
    if (state.shown.contains(key)) return false;
    if (state.shown.size() >= static_cast<std::size_t>(kMostQuietLines)) {
        if (!state.quietFull) {
            if (state.beforeShown) state.beforeShown();
            state.logger->log(spdlog::level::warn, "{} different warnings shown; the rest are left out",
                              kMostQuietLines);
        }
        state.quietFull = true;
        return false;
    }
    state.shown.insert(key);
    return true;
}

bool IsControl(char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7f'; }

void Write(spdlog::level::level_enum level, std::string_view line) {
    State &state = GetState();
    if (state.capture) {
        state.captured.append(line);
        state.captured.push_back('\n');
    }
    if (state.silent) return;
    if (state.quiet && !ShownWhileQuiet(state, level, line)) return;
    if (state.beforeShown) state.beforeShown();
    if (std::none_of(line.begin(), line.end(), IsControl)) {
        state.logger->log(level, "{}", line);
        return;
    }
    // a value quoted from a damaged file may hold line breaks or escapes: one line, drawn plainly
    std::string shown(line);
    std::replace_if(shown.begin(), shown.end(), IsControl, ' ');
    state.logger->log(level, "{}", shown);
}

} // namespace

void Info(std::string_view line) { Write(spdlog::level::info, line); }
void Warn(std::string_view line) { Write(spdlog::level::warn, line); }
void Error(std::string_view line) { Write(spdlog::level::err, line); }

void SetQuiet(bool quiet) {
    State &state = GetState();
    if (quiet && !state.quiet) {
        state.shown.clear();
        state.quietFull = false;
    }
    state.quiet = quiet;
}

void SetSilent(bool silent) { GetState().silent = silent; }
void SetBeforeShown(std::function<void()> hook) { GetState().beforeShown = std::move(hook); }
void SetCapture(bool capture) { GetState().capture = capture; }
const std::string &Captured() { return GetState().captured; }
void ClearCaptured() { GetState().captured.clear(); }

} // namespace Engine::Log
