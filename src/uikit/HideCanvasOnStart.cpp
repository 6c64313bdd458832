/*
 * Switches the object's canvas off in Start, if it has one, then disables itself.
 */
#include "uikit/HideCanvasOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Quorv::UIKit {

void HideCanvasOnStart::Start() {
    if (auto *canvas = GetGameObject()->GetComponent<Engine::Canvas>()) canvas->SetEnabled(false);
    SetEnabled(false);
}

} // namespace Quorv::UIKit
