/*
 * Runs the main menu's carousel over the car library. Each step goes through SetCurrentIndex,
 * which spawns the car on the pedestal, applies its locked or unlocked look and refreshes the shop
 * button; for an owned car that refresh also hands the car to the user's player. The unlock flags
 * are rebuilt from the save data in Start and after a purchase, and a step reads them by library
 * index. Coin changes arrive through RefreshShopButton, and the event before the menu unloads
 * despawns the shown car.
 */
#include "ui/CarSelection.h"

#include "combat/Car.h"
#include "combat/CarLibrary.h"
#include "combat/MaterialEditor.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "services/AnalyticsManager.h"
#include "ui/CustomButton.h"
#include "ui/ShopButton.h"
#include "ui/StatusPanel.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorv::Zindar::UI {

namespace {

// Null for a null car, so callers can pass an empty library slot or an absent current car and test
// only the result.
Game::MaterialEditor *EditorOf(const Game::Car *car) {
    return car ? car->GetGameObject()->GetComponent<Game::MaterialEditor>() : nullptr;
}

// Zero without a data manager, so a car with a price above zero then shows as one the user cannot
// buy.
std::int32_t Balance() {
    const Managers::DataManager *data = Managers::DataManager::Instance();
    return data ? data->Coins() : 0;
}

} // namespace

// ---------------------------------------------------------------- lifecycle

void CarSelection::OnEnable() {
    if (Managers::GameManager *manager = Managers::GameManager::Instance())
        manager->onBeforeMainMenuUnloadEvent.Subscribe(this, &CarSelection::DespawnCurrentCar);
    if (Managers::DataManager *data = Managers::DataManager::Instance())
        data->onCoinsChangedEvent.Subscribe(this, &CarSelection::RefreshShopButton);
    else
        Engine::Log::Error("CarSelection: no DataManager; every car shows as locked and nothing can be bought");
}

void CarSelection::Start() {
    GetUnlockedCars();
    // An empty library leaves -1 here, and SetCurrentIndex then refuses every index.
    _maxIndex = LibrarySize() - 1;
    if (_maxIndex < 0) {
        Engine::Log::Error("CarSelection: the car library is empty; the carousel shows nothing");
        return;
    }
    SetCurrentIndex(0);
}

void CarSelection::OnDisable() {
    if (Managers::GameManager *manager = Managers::GameManager::Instance())
        manager->onBeforeMainMenuUnloadEvent.Unsubscribe(this, &CarSelection::DespawnCurrentCar);
    if (Managers::DataManager *data = Managers::DataManager::Instance())
        data->onCoinsChangedEvent.Unsubscribe(this, &CarSelection::RefreshShopButton);
    Cleanup();
}

void CarSelection::Cleanup() {
    // a locked car's darkening lands on the materials every copy of that car shares
    if (_authored.pedestalMaterialEditor) _authored.pedestalMaterialEditor->ResetMaterials();
    for (int i = 0; i < LibrarySize(); ++i)
        if (Game::MaterialEditor *editor = EditorOf(LibraryCar(i))) editor->ResetMaterials();
    if (Game::MaterialEditor *editor = EditorOf(_currentCar)) editor->ResetMaterials();
}

// Reached from both ShowCar and the menu's unload event; clearing the pointer keeps a second call
// from despawning the same car again.
void CarSelection::DespawnCurrentCar() {
    if (!_currentCar) return;
    _currentCar->Despawn();
    _currentCar = nullptr;
}

// ---------------------------------------------------------------- the library

int CarSelection::LibrarySize() const {
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    const Tuning::CarLibrary *library = manager ? manager->CarLibrary() : nullptr;
    return library ? static_cast<int>(library->Cars().size()) : 0;
}

Game::Car *CarSelection::LibraryCar(int index) const {
    if (index < 0 || index >= LibrarySize()) return nullptr;
    // The range check also proves that the manager and its library exist, because LibrarySize is 0
    // without them.
    return Managers::GameManager::Instance()->CarLibrary()->Cars()[static_cast<std::size_t>(index)];
}

void CarSelection::GetUnlockedCars() {
    const int size = LibrarySize();
    // Every car starts out locked at the library's size, so a missing data manager or unlock list
    // leaves all flags false while the indices still match the library.
    _unlockedCars.assign(static_cast<std::size_t>(size), false);
    const Managers::DataManager *data = Managers::DataManager::Instance();
    if (!data) return;
    const Game::UserData saved = data->UserData();
    if (!saved.carUnlocks) return;
    for (int i = 0; i < size; ++i) {
        const Game::Car *car = LibraryCar(i);
        if (!car) continue;
        const auto &guid = car->Data().Guid();
        // Ownership is matched by guid and not by position, so reordering the library does not
        // change which cars are owned.
        _unlockedCars[static_cast<std::size_t>(i)] =
            std::find(saved.carUnlocks->begin(), saved.carUnlocks->end(), guid) != saved.carUnlocks->end();
    }
}

// ---------------------------------------------------------------- carousel

void CarSelection::SetCurrentIndex(int index) {
    // Stepping past an end arrives here as -1 or _maxIndex + 1 and changes nothing.
    if (index < 0 || index > _maxIndex) return;
    // Both arrows come on first, because the previous step may have switched one off at an end.
    if (_authored.nextCarButton) _authored.nextCarButton->SetInteractable(true);
    if (_authored.previousCarButton) _authored.previousCarButton->SetInteractable(true);
    _currentIndex = index;
    // The car has to be spawned before SetUnlocked, which darkens or restores whatever _currentCar
    // points to.
    ShowCar(index);
    SetUnlocked(_unlockedCars[static_cast<std::size_t>(index)]);
    RefreshShopButton(Balance());
    if (index == _maxIndex) {
        if (_authored.nextCarButton) _authored.nextCarButton->SetInteractable(false);
    } else if (index == 0) {
        if (_authored.previousCarButton) _authored.previousCarButton->SetInteractable(false);
    }
}

void CarSelection::OnNextButtonClicked() { SetCurrentIndex(_currentIndex + 1); }

void CarSelection::OnPreviousButtonClicked() { SetCurrentIndex(_currentIndex - 1); }

void CarSelection::ShowCar(int index) {
    // The old car goes before the new one is looked up, so an empty library slot leaves the
    // pedestal bare.
    DespawnCurrentCar();
    Game::Car *carTemplate = LibraryCar(index);
    if (!carTemplate) return;
    _currentCar = carTemplate->Spawn<Game::Car>(_authored.pedestal);
    if (_currentCar) _currentCar->ResetLocalTransform(); // standing on the pedestal, facing its way
    const Tuning::CarData &data = carTemplate->Data();
    if (_authored.carNameText) _authored.carNameText->SetText(data.Name());
    if (_authored.statusPanel) _authored.statusPanel->SetStatsValue(data.GetStat());
}

void CarSelection::SetUnlocked(bool unlocked) {
    if (_authored.lockIcon) _authored.lockIcon->SetActive(!unlocked);
    if (_authored.playButton) _authored.playButton->SetInteractable(unlocked);
    // The car and the pedestal change together, so the whole display reads as locked or owned.
    for (Game::MaterialEditor *editor : {EditorOf(_currentCar), _authored.pedestalMaterialEditor}) {
        if (!editor) continue;
        if (unlocked)
            editor->ResetMaterials();
        else
            editor->SetDisabled();
    }
}

void CarSelection::RefreshShopButton(std::int32_t coins) {
    // The coin event can arrive before Start has filled the flags; the index 0 is then out of
    // range and the call is ignored.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_unlockedCars.size())) return;
    if (_unlockedCars[static_cast<std::size_t>(_currentIndex)]) {
        if (_authored.shopButton) _authored.shopButton->SetUnlocked();
        // This is where looking at an owned car selects it. It also runs on a coin change, which
        // is how a car just bought becomes the user's car.
        SetPlayerCar(_currentIndex);
        return;
    }
    const Game::Car *car = LibraryCar(_currentIndex);
    if (!car || !_authored.shopButton) return;
    const int price = car->Data().Price();
    // The balance may equal the price: with a price of 500, 500 coins can buy the car and 499
    // cannot.
    if (coins < price)
        _authored.shopButton->SetCannotBuy(price);
    else
        _authored.shopButton->SetCanBuy(price);
}

void CarSelection::SetPlayerCar(int index) {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    Players::Player *user = manager ? manager->GetPlayer(0) : nullptr;
    // Gives the player the library's template, not the copy on the pedestal, which is despawned at
    // the next step or when the menu unloads.
    if (user) user->SetCar(LibraryCar(index));
}

// ---------------------------------------------------------------- purchase

void CarSelection::OnBuyButtonClicked() {
    const Game::Car *car = LibraryCar(_currentIndex);
    Managers::UIManager *ui = Managers::UIManager::Instance();
    if (!car || !ui) return;
    const std::string message = fmt::format("Buy {} for {}?", car->Data().Name(), car->Data().Price());
    ui->ShowYesNoWindow(
        PurchaseTitle, message, [this] { BuyCar(); }, nullptr);
}

void CarSelection::BuyCar() {
    Managers::DataManager *data = Managers::DataManager::Instance();
    const Game::Car *car = LibraryCar(_currentIndex);
    if (!data || !car) return;
    const Tuning::CarData &bought = car->Data();
    data->UnlockCar(bought.Guid());
    // The flags must be current before SetCoins, whose event runs RefreshShopButton: with the old
    // flags the button would still show a price and the car would not be handed to the player.
    GetUnlockedCars();
    data->SetCoins(data->Coins() - bought.Price()); // the coin label and the shop button hear it
    // Written after both the unlock and the payment, so the save holds the two together.
    data->WriteSaveData();
    Managers::AnalyticsManager::LogCarPurchase(bought.Name(), bought.Price());
    // The coin event refreshes only the shop button; the lock icon, play button and materials
    // change here.
    SetUnlocked(true);
}

} // namespace Quorv::Zindar::UI
