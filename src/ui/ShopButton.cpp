/*
 * Draws one of three shop states on the button. Each public setter picks press permission, coin
 * visibility, text and colour, and SetButtonValues applies all four together, so nothing of the
 * former state is left behind.
 */
#include "ui/ShopButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Quorv::Zindar::UI {

void ShopButton::Awake() {
    _button = GetGameObject()->GetComponent<Engine::Button>();
    _image = GetGameObject()->GetComponent<Engine::Image>();
    // Only logged: the setters check each part, so a missing one is skipped.
    if (!_button || !_image)
        Engine::Log::Error("ShopButton '{}' needs a Button and an Image on its object; it shows only its text",
                           GetGameObject()->Name());
}

void ShopButton::SetCanBuy(int price) { SetButtonValues(true, true, fmt::format("{}", price), _canBuyColor); }

void ShopButton::SetCannotBuy(int price) { SetButtonValues(false, true, fmt::format("{}", price), _cannotBuyColor); }

void ShopButton::SetUnlocked() { SetButtonValues(false, false, UnlockedText, _unlockedColor); }

void ShopButton::SetButtonValues(bool interactable, bool isCoinVisible, const std::string &text,
                                 glm::vec4 buttonColor) {
    if (_button) _button->SetInteractable(interactable);
    // Switches the icon's whole object, not just its image.
    if (_coinIcon) _coinIcon->GetGameObject()->SetActive(isCoinVisible);
    if (_priceText) _priceText->SetText(text);
    if (_image) _image->SetColor(buttonColor);
}

} // namespace Quorv::Zindar::UI
