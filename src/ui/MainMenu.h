#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/TextLayout.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
class Text;
} // namespace Engine

namespace Quorv::Zindar::UI {

class CarSelection;

// The screen between matches: the user's nickname and coins, kept up to
// date while the menu is on, and the play, settings and nickname-edit
// actions. The car shop sits on the same object.
class MainMenu : public Engine::Behaviour {
public:
    static constexpr float SidePanelsWidth = 600.0f; // interface units the car area leaves to the panels

    void Awake() override;     // finds the car selection and its own rectangle
    void Start() override;     // the car area takes the width the side panels leave
    void OnEnable() override;  // hears the nickname and the coins, then refreshes
    void OnDisable() override; // stops hearing them

    void RefreshData();

    // Bound to the buttons where the menu is laid out.
    void OnEditNicknameClicked();
    void OnPlayButtonClicked();
    void OnSettingsButtonClicked();

    // authored; the coins label's font size is the largest it is drawn at
    void SetParts(Engine::Text *nicknameText, Engine::Text *coinsText, Engine::RectTransform *carSelectionRect);
    // Shown only while the game has a settings window.
    void SetSettingsButton(Engine::GameObject *button) { _settingsButton = button; }

    Engine::Text *NicknameText() const { return _nicknameText; }
    Engine::Text *CoinsText() const { return _coinsText; }
    Engine::RectTransform *CarSelectionRect() const { return _carSelectionRect; }
    CarSelection *GetCarSelection() const { return _carSelection; }

private:
    void UpdateNicknamePanel(const std::string &nickname);
    void UpdateCoinsPanel(std::int32_t coins);
    // A balance wider than its box at the authored size is drawn smaller, so
    // every allowed balance shows whole on one line.
    void FitCoinsText();

    Engine::Text *_nicknameText = nullptr;
    Engine::Text *_coinsText = nullptr;
    float _coinsFontSize = 0.0f;      // authored
    Engine::TextLayout _coinsMeasure; // kept, so measuring a balance again allocates nothing
    Engine::RectTransform *_carSelectionRect = nullptr;
    CarSelection *_carSelection = nullptr;
    Engine::RectTransform *_rectTransform = nullptr;
    Engine::GameObject *_settingsButton = nullptr;
};

} // namespace Quorv::Zindar::UI
