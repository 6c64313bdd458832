#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class Text;
class Transform;
} // namespace Engine
namespace Quorv::Zindar::Game {
class Car;
class MaterialEditor;
} // namespace Quorv::Zindar::Game

namespace Quorv::Zindar::UI {

class CustomButton;
class ShopButton;
class StatusPanel;

// The car carousel of the main menu: one library car at a time on the
// pedestal, with its name, stats and price. Looking at an owned car makes it
// the user's car for the next match; a locked car is shown darkened, with a
// lock, and can be bought when the balance covers its price. The carousel
// stops at both ends.
class CarSelection : public Engine::Behaviour {
public:
    static constexpr const char *PurchaseTitle = "Confirm Purchase";

    struct Authored {
        Engine::Text *carNameText = nullptr;
        Engine::Transform *pedestal = nullptr; // the shown car is attached here
        StatusPanel *statusPanel = nullptr;
        CustomButton *nextCarButton = nullptr;
        CustomButton *previousCarButton = nullptr;
        CustomButton *playButton = nullptr;
        ShopButton *shopButton = nullptr;
        Engine::GameObject *lockIcon = nullptr;
        Game::MaterialEditor *pedestalMaterialEditor = nullptr;
    };
    void SetAuthored(const Authored &authored) { _authored = authored; }
    const Authored &GetAuthored() const { return _authored; }

    void OnEnable() override;  // hears the menu's unload and the coins
    void Start() override;     // shows the first library car
    void OnDisable() override; // stops hearing; restores every darkened material

    // Bound to the carousel and buy buttons where the menu is laid out.
    void OnNextButtonClicked();
    void OnPreviousButtonClicked();
    void OnBuyButtonClicked();
    // One flag per library car, from the save data's unlock list.
    void GetUnlockedCars();

    int CurrentIndex() const { return _currentIndex; } // into the car library
    Game::Car *CurrentCar() const { return _currentCar; }
    const std::vector<bool> &UnlockedCars() const { return _unlockedCars; }

private:
    // The carousel step; an index outside the library does nothing.
    void SetCurrentIndex(int index);
    void BuyCar();
    void Cleanup();
    void DespawnCurrentCar();
    void RefreshShopButton(std::int32_t coins);
    void SetPlayerCar(int index);
    void ShowCar(int index);
    void SetUnlocked(bool unlocked);
    Game::Car *LibraryCar(int index) const;
    int LibrarySize() const;

    Authored _authored;
    Game::Car *_currentCar = nullptr;
    int _currentIndex = 0;
    int _maxIndex = -1;
    std::vector<bool> _unlockedCars;
};

} // namespace Quorv::Zindar::UI
