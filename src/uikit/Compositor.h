#pragma once

#include "engine/core/Behaviour.h"

namespace Quorv::UIKit {

// Base of the screen compositors, which play several tweeners together.
class Compositor : public Engine::Behaviour {
public:
    bool IsInterruptable() const { return _isInterruptable; }
    void SetIsInterruptable(bool isInterruptable) { _isInterruptable = isInterruptable; } // authored

private:
    bool _isInterruptable = false;
};

} // namespace Quorv::UIKit
