/*
 * Turns the stored graphics preferences into engine settings and reroutes the arena's picture to
 * match. LoadPreferences applies the post-processing switch and then the level. SetQualityLevel
 * chooses between drawing straight out and drawing into a scaled texture, which is created on
 * first need and then kept. Each accepted level also schedules a background refit.
 */
#include "fx/GraphicsManager.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiScreen.h"
#include "fx/CameraController.h"
#include "kit/Routines.h"

namespace Quorv::Zindar::Managers {

// Constructor and destructor are defined here, where RenderTexture is complete: the header only
// declares it, and the unique_ptr member needs the full type to delete it.
GraphicsManager::GraphicsManager() = default;
GraphicsManager::~GraphicsManager() = default;

void GraphicsManager::Awake() {
    // The object is kept across scene changes only when Register succeeds.
    if (!Register()) return;
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void GraphicsManager::Start() {
    // the pace is the target's alone
    Engine::QualitySettings::SetTargetFrameRate(TargetFrameRate);
    Engine::QualitySettings::SetVSyncCount(0);
}

// The camera is not touched here: at the world's end it may already be gone.
void GraphicsManager::OnDestroy() { Singleton<GraphicsManager>::OnDestroy(); }

bool GraphicsManager::PostProcessEnabled() const {
    return _authored.postProcessingObject && _authored.postProcessingObject->ActiveSelf();
}

void GraphicsManager::SetPostProcessEnabled(bool enabled) {
    if (_authored.postProcessingObject) _authored.postProcessingObject->SetActive(enabled);
}

void GraphicsManager::SetQualityLevel(int quality) {
    if (quality < 0 || quality >= Engine::QualitySettings::kLevelCount) return;
    Engine::QualitySettings::SetQualityLevel(quality);
    if (quality < HalfResolutionLevels) {
        if (!_scaledTexture) {
            // sized once, from the screen as it is now, in whole pixels
            const glm::vec2 screen = Engine::UiScreen::WindowSize();
            // The cast and the integer division both round down: a 1367 by 769 window gives a 683
            // by 384 target.
            const int width = static_cast<int>(screen.x) / 2;
            const int height = static_cast<int>(screen.y) / 2;
            _scaledTexture = std::make_unique<Engine::RenderTexture>(width, height);
            _scaledTexture->SetStandsForScreen(true);
        }
        if (_camera) _camera->SetRenderTexture(_scaledTexture.get());
        if (_authored.mainCanvas) _authored.mainCanvas->GetGameObject()->SetActive(true);
        if (_authored.mainRawImage) _authored.mainRawImage->SetRenderTexture(_scaledTexture.get());
    } else {
        // The texture is detached but not freed, so a later return to a low level reuses it at its
        // first size.
        if (_camera) _camera->SetRenderTexture(nullptr);
        if (_authored.mainRawImage) _authored.mainRawImage->SetRenderTexture(nullptr);
        if (_authored.mainCanvas) _authored.mainCanvas->GetGameObject()->SetActive(false);
    }
    // the menu's background fits the new output once it is in place
    StartRoutine(GamedevKit::Utils::Routines::DoActionAfter([this] { RefitBackground(); }, 1, nullptr));
}

void GraphicsManager::RefitBackground() {
    // Counted even with no camera set, so the number tells refits run, not backgrounds changed.
    ++_refitCount;
    if (_camera) _camera->FitBackground();
}

void GraphicsManager::LoadPreferences() {
    const DataManager *data = DataManager::Instance();
    if (!data) {
        Engine::Log::Warn("GraphicsManager: no DataManager; the graphics stay as they are");
        return;
    }
    const Game::UserPreferences preferences = data->Preferences();
    SetPostProcessEnabled(preferences.postProcessEnabled);
    SetQualityLevel(preferences.qualityLevel);
}

} // namespace Quorv::Zindar::Managers
