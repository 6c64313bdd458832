/*
 * Sends each line through Write, which first copies it to the capture buffer if capture is on,
 * then prints it to standard error unless quiet mode holds it back. One shared State keeps both
 * switches, the buffer and the logger.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace Engine::Log {

namespace {

struct State {
    bool quiet = false;
    bool capture = false;
    std::string captured;
    std::shared_ptr<spdlog::logger> logger;
};

State &GetState() {
    // Built on first use, so logging also works from other files' static initialisers.
    static State state;
    if (!state.logger) {
        state.logger = std::make_shared<spdlog::logger>("zindar", std::make_shared<spdlog::sinks::stderr_sink_st>());
        state.logger->set_pattern("[%l] %v");
    }
    return state;
}

void Write(spdlog::level::level_enum level, std::string_view line) {
    State &state = GetState();
    if (state.capture) {
        state.captured.append(line);
        state.captured.push_back('\n');
    }
    // Tested after the capture, so silenced lines are still captured; errors print even when
    // quiet.
    if (state.quiet && level < spdlog::level::err) return;
    // The line goes in as an argument, so braces in it are not read as format fields.
    state.logger->log(level, "{}", line);
}

} // namespace

void Info(std::string_view line) { Write(spdlog::level::info, line); }
void Warn(std::string_view line) { Write(spdlog::level::warn, line); }
void Error(std::string_view line) { Write(spdlog::level::err, line); }
void SetQuiet(bool quiet) { GetState().quiet = quiet; }
void SetCapture(bool capture) { GetState().capture = capture; }
const std::string &Captured() { return GetState().captured; }
void ClearCaptured() { GetState().captured.clear(); }

} // namespace Engine::Log
