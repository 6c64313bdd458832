#pragma once

#include "ui/CustomButton.h"

namespace Engine {
class AudioClip;
}

namespace Quorv::Zindar::UI {

// A button that clicks audibly: every click it takes plays its sound as a
// non-positional effect.
class AudibleButton : public CustomButton {
public:
    void Awake() override; // the click sound hears the button from here on

    // null: silent
    void SetOnClickSound(const Engine::AudioClip *clip) { _onClickSound = clip; }
    const Engine::AudioClip *OnClickSound() const { return _onClickSound; }

    // Plays the sound when the button takes input at this moment.
    void OnClick();

private:
    const Engine::AudioClip *_onClickSound = nullptr;
};

} // namespace Quorv::Zindar::UI
