/*
 * Checks a web address and hands it to the desktop's opener as a separate process. Open first asks
 * IsOpenable, then passes a two-element argument list either to the launcher stored by SetLauncher
 * or, when that is empty, to Spawn. Both report failure through a false result and a reason
 * string, which Open logs.
 */
#include "engine/files/WebBrowser.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace Engine {

namespace {

// Counts bytes of the whole address, scheme included: 8192 pass, 8193 are refused.
constexpr std::size_t kLongestAddress = 8192;

// Only `text` is folded to lower case, so `prefix` must already be lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool Spawn(const std::vector<std::string> &arguments, std::string &reason) {
    std::vector<char *> argv;
    // The pointers borrow the strings in `arguments`, which must stay unchanged until the spawn
    // call returns; the cast only satisfies its signature.
    for (const std::string &argument : arguments) argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted here.
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        reason = std::strerror(error);
        return false;
    }
    // The opener returns at once or runs as long as the browser; either way
    // someone must collect it, and the game's loop must not wait.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

WebBrowser::Launcher &CurrentLauncher() {
    static WebBrowser::Launcher launcher;
    return launcher;
}

} // namespace

bool WebBrowser::IsOpenable(std::string_view address) {
    std::string_view rest;
    if (StartsWithIgnoringCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithIgnoringCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    if (rest.empty() || address.size() > kLongestAddress) return false;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned byte matters: where char is signed, UTF-8 bytes from 0x80 up would be
        // negative and be refused as control characters.
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool WebBrowser::Open(std::string_view address) {
    if (!IsOpenable(address)) {
        const std::string_view shown = address.substr(0, 120);
        std::string printable;
        // A line break in a refused address becomes '?', so it cannot split the log entry.
        for (const char c : shown) printable.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
        Log::Warn("Not opening '{}' in the browser: only http:// and https:// addresses without spaces or control "
                  "characters are opened",
                  printable);
        return false;
    }
    const std::vector<std::string> arguments = {"xdg-open", std::string(address)};
    std::string reason;
    const Launcher &launcher = CurrentLauncher();
    const bool started = launcher ? launcher(arguments, reason) : Spawn(arguments, reason);
    if (!started) Log::Warn("Cannot open '{}' in the browser: xdg-open did not start: {}", address, reason);
    return started;
}

void WebBrowser::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

} // namespace Engine
