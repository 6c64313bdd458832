/*
 * Closes a finished match: retry and quit both go through Hide, which settles coins and save, and
 * only then ask the manager for the next screen.
 */
#include "ui/PostGame.h"

#include "engine/core/Log.h"
#include "match/GameManager.h"
#include "match/MatchSeams.h"
#include "ui/Leaderboards.h"

namespace Quorv::Zindar::Windows {

void PostGame::InitializeLeaderboards(const std::vector<Players::Player *> &players) {
    if (_leaderboards) _leaderboards->Initialize(players);
}

void PostGame::Hide() {
    Window::Hide();
    if (_leaderboards) _leaderboards->Clear();
    Managers::GameManager *manager = Managers::GameManager::Instance();
    if (!manager) return;
    // Credited before the write below, so the save can include the new coins.
    manager->EarnCoins();
    // The seam is optional; an empty one skips the write.
    if (const auto &write = manager->Seams().writeSaveData) write();
}

void PostGame::OnRetryButtonClicked() {
    Hide();
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) manager->ReloadGame();
}

void PostGame::OnTwiceRewardButtonClicked() { Engine::Log::Info("{}", TwiceRewardMessage); }

void PostGame::OnQuitButtonClicked() {
    Hide();
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) manager->LoadMainMenuScene();
}

} // namespace Quorv::Zindar::Windows
