#pragma once

namespace Engine {

// Input switches that game code sets; the device backends read them.
class Input {
public:
    static void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }
    static bool MultiTouchEnabled() { return _multiTouchEnabled; }

private:
    static inline bool _multiTouchEnabled = false;
};

} // namespace Engine
