#pragma once

#include <fmt/format.h>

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

// Lines go to standard error by default; the headless runner keeps standard
// output for its report.
void SetQuiet(bool quiet);

// Tests read back what was logged.
void SetCapture(bool capture);
const std::string &Captured();
void ClearCaptured();

} // namespace Engine::Log
