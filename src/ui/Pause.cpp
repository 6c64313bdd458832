#include "ui/Pause.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/GameManager.h"
#include "ui/Settings.h"
#include "ui/UIManager.h"

namespace Quorv::Zindar::Windows {

void Pause::SetNeighbourButtons(Engine::RectTransform *above, Engine::RectTransform *below) {
    _above = above;
    _below = below;
    // Show computes from these stored places and not from the current ones, so repeated shows do
    // not add up. Call this while the buttons stand at their authored positions.
    if (_above) _aboveAt = _above->AnchoredPosition();
    if (_below) _belowAt = _below->AnchoredPosition();
}

void Pause::Show() {
    const Managers::UIManager *ui = Managers::UIManager::Instance();
    const bool settings = ui && ui->HasSettingsWindow();
    if (_settingsButton) _settingsButton->SetActive(settings);
    if (_above && _below) {
        // without settings the two close up round its place, no gap between them
        const glm::vec2 middle = (_aboveAt + _belowAt) * 0.5f;
        _above->SetAnchoredPosition(settings ? _aboveAt : (_aboveAt + middle) * 0.5f);
        _below->SetAnchoredPosition(settings ? _belowAt : (_belowAt + middle) * 0.5f);
    }
    Window::Show();
}

void Pause::OnResumeButtonClicked() {
    // back to play through the back key with the settings still open over
    // the pause: they close first, so what was changed is saved
    if (Windows::Settings *settings = GetWorld().FindObjectOfType<Windows::Settings>(); settings && settings->Shown())
        settings->Hide();
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) manager->Resume();
    Hide();
}

void Pause::OnQuitButtonClicked() {
    Managers::UIManager *ui = Managers::UIManager::Instance();
    if (!ui) return;
    ui->ShowYesNoWindow(
        "Confirm", "Are you sure?",
        [this] {
            Hide();
            if (Managers::GameManager *manager = Managers::GameManager::Instance()) manager->LoadMainMenuScene();
        },
        nullptr);
}

void Pause::OnSettingsButtonClicked() {
    Managers::UIManager *ui = Managers::UIManager::Instance();
    if (!ui) return;
    if (Window *settings = ui->SettingsWindow()) settings->Show();
}

} // namespace Quorv::Zindar::Windows
