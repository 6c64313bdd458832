#include "ui/Pause.h"

#include "engine/core/GameObject.h"
#include "match/GameManager.h"
#include "ui/UIManager.h"

namespace Quorv::Zindar::Windows {

void Pause::Show() {
    const Managers::UIManager *ui = Managers::UIManager::Instance();
    if (_settingsButton)
        _settingsButton->SetActive(ui && ui->HasSettingsWindow());
    Window::Show();
}

void Pause::OnResumeButtonClicked() {
    if (Managers::GameManager *manager = Managers::GameManager::Instance())
        manager->Resume();
    Hide();
}

void Pause::OnQuitButtonClicked() {
    Managers::UIManager *ui = Managers::UIManager::Instance();
    if (!ui)
        return;
    ui->ShowYesNoWindow(
        "Confirm", "Are you sure?",
        [this] {
            Hide();
            if (Managers::GameManager *manager = Managers::GameManager::Instance())
                manager->LoadMainMenuScene();
        },
        nullptr);
}

void Pause::OnSettingsButtonClicked() {
    Managers::UIManager *ui = Managers::UIManager::Instance();
    if (!ui)
        return;
    if (Window *settings = ui->SettingsWindow())
        settings->Show();
}

} // namespace Quorv::Zindar::Windows
