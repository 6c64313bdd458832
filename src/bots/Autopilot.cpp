/*
 * While a match is running, lends the pawn of player 0 to a private Bot and lets that bot's tree
 * steer it. The driver is made on first need and kept across lives.
 */
#include "bots/Autopilot.h"

#include "bots/BotData.h"
#include "match/GameManager.h"

namespace Quorv::Zindar::Players {

void Autopilot::Update() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    if (!manager || manager->CurrentState() != Managers::GameManager::State::Game || manager->PlayerCount() == 0)
        return;
    Player *user = manager->GetPlayer(0);
    if (!user || user->CurrentState() != Player::State::Alive || !user->CurrentPawn()) return;
    if (!_driver) _driver = std::make_unique<Bot>(0, user->Nickname(), nullptr, _data);
    // Must come before the destination pick and the tree, which both read the pawn from the
    // driver.
    _driver->SetCurrentPawn(user->CurrentPawn());
    if (user->CurrentPawn() != _lastPawn) {
        // a new life: a fresh random destination, as a bot's spawn gives
        _lastPawn = user->CurrentPawn();
        _driver->SetRandomDestination(_driver->Data()->RandomRadius());
    }
    _driver->Update();
}

} // namespace Quorv::Zindar::Players
