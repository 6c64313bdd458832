#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace Engine {
class Text;
}

namespace Quorv::Zindar::UI {

// The match clock. The label is rewritten only when the shown minute or
// whole second changes.
class Timer : public Engine::Behaviour {
public:
    void Update() override;

    void SetTimerText(Engine::Text *text) { _timerText = text; } // authored

private:
    Engine::Text *_timerText = nullptr;
    std::int32_t _lastMinute = 0;
    std::int32_t _lastSecond = 0;
};

} // namespace Quorv::Zindar::UI
