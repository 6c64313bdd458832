/*
 * Applies view settings to the arena camera and the interface camera together, and fits the
 * background picture to its canvas. References may be null, and each method skips the work that
 * needs a missing one.
 */
#include "fx/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "kit/Extensions.h"

namespace Quorv::Zindar::Game {

void CameraController::Awake() { _camera = GetGameObject()->GetComponent<Engine::Camera>(); }

void CameraController::SyncFov() {
    if (_camera && _authored.uiCamera) _authored.uiCamera->SetFieldOfView(_camera->FieldOfView());
}

void CameraController::SetBackground(bool enabled) {
    if (_authored.backgroundCanvasRect) _authored.backgroundCanvasRect->GetGameObject()->SetActive(enabled);
}

void CameraController::SetRenderTexture(Engine::RenderTexture *renderTexture) {
    if (_camera) _camera->SetTargetTexture(renderTexture);
    if (_authored.uiCamera) _authored.uiCamera->SetTargetTexture(renderTexture);
}

void CameraController::FitBackground() {
    if (!_camera || !_authored.background || !_authored.backgroundCanvasRect) return;
    // An aspect of exactly 1 counts as wide: 1920 by 1080 passes true, 1080 by 1920 passes false.
    GamedevKit::Extensions::FitToRect(*_authored.background, _camera->Aspect() >= 1.0f,
                                      *_authored.backgroundCanvasRect);
}

} // namespace Quorv::Zindar::Game
