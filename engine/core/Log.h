#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Log {

// Plain diagnostic lines. Game code logs through here, never through the
// logging library directly, so tests can silence or capture the output.
void Info(std::string_view line);
void Warn(std::string_view line);
void Error(std::string_view line);

template <typename... Args> void Info(fmt::format_string<Args...> f, Args &&...args) {
    Info(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
}
template <typename... Args> void Warn(fmt::format_string<Args...> f, Args &&...args) {
    Warn(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
}
template <typename... Args> void Error(fmt::format_string<Args...> f, Args &&...args) {
    Error(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
}

// Lines go to standard error, never to standard output (a headless run's
// report), each as one line: control characters show as spaces. Quiet, as headless runs are, drops the information lines and
// shows each distinct warning or error once, up to kMostQuietLines of them
// and then one line saying the rest are left out, so a fault repeated every
// match or every frame cannot flood the terminal.
constexpr int kMostQuietLines = 100;
void SetQuiet(bool quiet);
// Silent shows nothing at all (fuzzers feed broken input by the million).
void SetSilent(bool silent);

// Called just before a line is shown, so a status line drawn on the same
// terminal can be erased first; none by default.
void SetBeforeShown(std::function<void()> hook);

// Tests read back what was logged, whatever is shown.
void SetCapture(bool capture);
const std::string &Captured();
void ClearCaptured();

} // namespace Engine::Log
