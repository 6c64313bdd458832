#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quorv::Zindar::UI {

// The car shop's price and buy button: the price with a coin while the car
// is for sale (pressable only when the balance covers it), "UNLOCKED" once
// it is owned.
class ShopButton : public Engine::Behaviour {
public:
    static constexpr const char *UnlockedText = "UNLOCKED";

    void Awake() override; // finds the button and the image on its object

    void SetCanBuy(int price);
    void SetCannotBuy(int price);
    void SetUnlocked();

    // authored
    void SetParts(Engine::Text *priceText, Engine::Image *coinIcon) {
        _priceText = priceText;
        _coinIcon = coinIcon;
    }
    void SetColors(glm::vec4 unlockedColor, glm::vec4 canBuyColor, glm::vec4 cannotBuyColor) {
        _unlockedColor = unlockedColor;
        _canBuyColor = canBuyColor;
        _cannotBuyColor = cannotBuyColor;
    }

    Engine::Button *GetButton() const { return _button; }
    Engine::Text *PriceText() const { return _priceText; }
    Engine::Image *CoinIcon() const { return _coinIcon; }
    Engine::Image *GetImage() const { return _image; }
    glm::vec4 UnlockedColor() const { return _unlockedColor; }
    glm::vec4 CanBuyColor() const { return _canBuyColor; }
    glm::vec4 CannotBuyColor() const { return _cannotBuyColor; }

private:
    void SetButtonValues(bool interactable, bool isCoinVisible, const std::string &text, glm::vec4 buttonColor);

    Engine::Text *_priceText = nullptr;
    Engine::Image *_coinIcon = nullptr;
    glm::vec4 _unlockedColor{1.0f};
    glm::vec4 _canBuyColor{1.0f};
    glm::vec4 _cannotBuyColor{1.0f};
    Engine::Button *_button = nullptr;
    Engine::Image *_image = nullptr;
};

} // namespace Quorv::Zindar::UI
