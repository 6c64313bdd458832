#pragma once

#include "engine/core/Behaviour.h"

namespace Quorv::UIKit {

// Hides the canvas on its object before its first frame, then stands aside
// (it disables itself; components are not removed at run time here).
class HideCanvasOnStart : public Engine::Behaviour {
public:
    void Start() override;
};

} // namespace Quorv::UIKit
