/*
 * Moves the user's preferences between the data manager and the window's controls. Showing the
 * window copies the stored values into the controls, and hiding it copies them back and writes
 * them out. In between, a volume change goes straight to the audio manager without passing through
 * the stored preferences. A control that was not set is skipped in both directions.
 */
#include "ui/Settings.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/files/WebBrowser.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/Key.h"
#include "fx/AudioManager.h"
#include "services/BuildSettings.h"
#include "ui/AudioControl.h"
#include "ui/GraphicControl.h"

namespace Quorv::Zindar::Windows {

std::string_view Settings::PrivacyPolicyUrl() { return BuildSettings::PrivacyPolicyUrl(); }

void Settings::Awake() {
    Window::Awake();
    // The callbacks capture nothing and look the audio manager up at each change, so they hold no
    // pointer to it and do nothing when there is none.
    if (_musicControl)
        _musicControl->SetOnValueChanged([](float volume) {
            if (Managers::AudioManager *audio = Managers::AudioManager::Instance()) audio->SetMusic(volume);
        });
    if (_effectsControl)
        _effectsControl->SetOnValueChanged([](float volume) {
            if (Managers::AudioManager *audio = Managers::AudioManager::Instance()) audio->SetEffects(volume);
        });
}

void Settings::Show() {
    Window::Show();
    LoadData();
}

void Settings::Hide() {
    Window::Hide();
    SaveData();
}

void Settings::Update() {
    // The shown check keeps Escape from hiding, and so saving, a window that is already closed.
    if (Shown() && Engine::Input::State().KeyPressed(Engine::Key::Escape)) Hide();
}

void Settings::OnCloseButtonClicked() { Hide(); }

void Settings::OnPrivacyPolicyButtonClicked() { Engine::WebBrowser::Open(PrivacyPolicyUrl()); }

void Settings::LoadData() {
    const Managers::DataManager *data = Managers::DataManager::Instance();
    if (!data) {
        Engine::Log::Warn("Settings: no DataManager; the controls keep what they show");
        return;
    }
    const Game::UserPreferences preferences = data->Preferences();
    if (_musicControl) _musicControl->SetValue(preferences.musicVolume);
    if (_effectsControl) _effectsControl->SetValue(preferences.effectsVolume);
    if (_graphicControl) {
        _graphicControl->SetPostProcessEnabled(preferences.postProcessEnabled);
        _graphicControl->SetQualityLevel(preferences.qualityLevel);
    }
}

void Settings::SaveData() {
    Managers::DataManager *data = Managers::DataManager::Instance();
    if (!data) {
        Engine::Log::Warn("Settings: no DataManager; the settings are not saved");
        return;
    }
    // Starts from the stored preferences, not from defaults, so the value behind an absent control
    // is written back unchanged.
    Game::UserPreferences preferences = data->Preferences();
    if (_musicControl) preferences.musicVolume = _musicControl->Value();
    if (_effectsControl) preferences.effectsVolume = _effectsControl->Value();
    if (_graphicControl) {
        preferences.postProcessEnabled = _graphicControl->PostProcessEnabled();
        preferences.qualityLevel = _graphicControl->QualityLevel();
    }
    // The write takes no values of its own, so the new ones must be handed to the manager first.
    data->SetPreferences(preferences);
    data->WritePreferences();
}

} // namespace Quorv::Zindar::Windows
