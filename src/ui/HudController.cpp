/*
 * Passes match events on to the kill count, kill feed and minimap, skipping a part that was not
 * set, and turns Escape into pause or resume. Pausing goes through the game manager, whose state
 * decides what the next press does. Awake has to find the canvas before Show and Hide have an
 * effect.
 */
#include "ui/HudController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/Key.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "ui/Killfeed.h"
#include "ui/Minimap.h"
#include "ui/Pause.h"

#include <string>

namespace Quorv::Zindar::UI {

void HUDController::Awake() { _canvas = GetGameObject()->GetComponent<Engine::Canvas>(); }

void HUDController::Update() {
    if (!Engine::Input::State().KeyPressed(Engine::Key::Escape)) return;
    // one key both ways: a second pause would stack a second window
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    if (manager && manager->Paused()) {
        if (Windows::Pause *open = GetWorld().FindObjectOfType<Windows::Pause>()) open->OnResumeButtonClicked();
        // Returns even when no Pause window was found, so the press then does nothing rather than
        // pausing again.
        return;
    }
    OnPauseButtonClicked();
}

void HUDController::Show() {
    if (_canvas) _canvas->SetEnabled(true);
}

void HUDController::Hide() {
    // Only the canvas is switched off, so Escape is still handled while the HUD is hidden.
    if (_canvas) _canvas->SetEnabled(false);
}

void HUDController::SetKillCount(int count) {
    if (_killCountText) _killCountText->SetText(std::to_string(count));
}

void HUDController::ReserveKillfeed(int participants, float respawnSeconds) {
    if (_killfeed) _killfeed->Reserve(participants, respawnSeconds);
}

void HUDController::AddKillfeed(const std::string &killerNickname, const std::string &victimNickname,
                                Game::Damage::Source source) {
    if (_killfeed) _killfeed->Add(killerNickname, victimNickname, source);
}

void HUDController::SetMinimapTexture(Engine::RenderTexture *texture) {
    if (_minimap) _minimap->SetTargetTexture(texture);
}

void HUDController::OnPauseButtonClicked() {
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) manager->Pause();
}

void HUDController::Despawn() {
    // Cleared before the HUD goes back to the pool, so that its next use does not start with old
    // entries.
    if (_killfeed) _killfeed->Clear();
    if (Id() >= 0) Pooling::PoolObject::Despawn();
}

} // namespace Quorv::Zindar::UI
