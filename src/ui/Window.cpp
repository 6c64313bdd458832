/*
 * Shows and hides a window through its canvas and fits its background to the screen. Awake looks
 * the canvas up once; without one, Show and Hide leave the display alone and Shown stays false,
 * but Hide still returns a pooled window.
 */
#include "ui/Window.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "kit/Extensions.h"

namespace Quorv::Zindar::Windows {

void Window::Awake() {
    _canvas = GetGameObject()->GetComponent<Engine::Canvas>();
    if (!_canvas)
        Engine::Log::Error("Window '{}' has no Canvas on its object; it cannot show", GetGameObject()->Name());
}

void Window::Show() {
    if (_canvas) _canvas->SetEnabled(true);
}

void Window::Hide() {
    if (_canvas) _canvas->SetEnabled(false);
    if (Id() >= 0) Pooling::PoolObject::Despawn();
}

bool Window::Shown() const { return _canvas && _canvas->Enabled() && IsActiveAndEnabled(); }

void Window::FitBackground() {
    const auto *canvasRect = GetGameObject()->GetComponent<Engine::RectTransform>();
    if (!_background || !canvasRect) {
        Engine::Log::Warn("Window '{}': no background to fit; it keeps its size", GetGameObject()->Name());
        return;
    }
    // A 1080 by 1920 screen gives 0.56, cut to 0: portrait. 1920 by 1080 gives 1, and so does a
    // square: landscape. The height test comes first to avoid dividing by zero.
    const glm::vec2 screen = Engine::UiScreen::WindowSize();
    // the whole-number quotient is 0 only for a screen narrower than tall
    const bool portrait = screen.y > 0.0f && static_cast<int>(screen.x / screen.y) == 0;
    GamedevKit::Extensions::FitToRect(*_background, portrait, *canvasRect);
}

} // namespace Quorv::Zindar::Windows
