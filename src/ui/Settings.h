#pragma once

#include "ui/Window.h"

#include <string_view>

namespace Quorv::Zindar::UI {
class AudioControl;
class GraphicControl;
} // namespace Quorv::Zindar::UI

namespace Quorv::Zindar::Windows {

// The settings window: music and effects volumes with their switches, the
// graphics quality and post-processing, and the privacy policy. Every change
// takes effect at once; the preferences document is written once, when the
// window closes. Opened from the main menu and from the pause window.
class Settings : public Window {
public:
    // The published privacy policy, a setting of the build.
    static std::string_view PrivacyPolicyUrl();

    void SetControls(UI::AudioControl *music, UI::AudioControl *effects, UI::GraphicControl *graphic) {
        _musicControl = music;
        _effectsControl = effects;
        _graphicControl = graphic;
    } // authored

    void Awake() override;  // the window's, then the volumes go to the mix
    void Show() override;   // shows, then the stored preferences fill the controls
    void Hide() override;   // hides, then the controls' values are written
    void Update() override; // the back key closes it

    // Bound to the buttons where the window is laid out.
    void OnCloseButtonClicked();
    void OnPrivacyPolicyButtonClicked();

    UI::AudioControl *MusicControl() const { return _musicControl; }
    UI::AudioControl *EffectsControl() const { return _effectsControl; }
    UI::GraphicControl *Graphic() const { return _graphicControl; }

private:
    void LoadData();
    void SaveData();

    UI::AudioControl *_musicControl = nullptr;
    UI::AudioControl *_effectsControl = nullptr;
    UI::GraphicControl *_graphicControl = nullptr;
};

} // namespace Quorv::Zindar::Windows
