#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Opens a web address in the user's browser through the desktop's opener
// (xdg-open), started directly with an argument vector: no shell ever sees
// the address, so nothing in it is run. Only http:// and https:// addresses
// without control characters or spaces are opened; anything else is refused
// with a log line.
class WebBrowser {
public:
    // Starts `arguments` (the program first, looked up on PATH) without
    // waiting for it; false with the reason when it cannot be started.
    using Launcher = std::function<bool(const std::vector<std::string> &arguments, std::string &reason)>;

    // True when the opener was started; false (logged) for a refused address
    // or an opener that could not be started.
    static bool Open(std::string_view address);

    // Whether `address` is one Open passes on.
    static bool IsOpenable(std::string_view address);

    // Tests put a recorder here so no browser is launched; an empty function
    // goes back to starting processes.
    static void SetLauncher(Launcher launcher);
};

} // namespace Engine
