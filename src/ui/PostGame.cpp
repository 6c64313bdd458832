#include "ui/PostGame.h"

#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/services/InterstitialAd.h"
#include "match/GameManager.h"
#include "match/MatchSeams.h"
#include "match/Player.h"
#include "services/AdManager.h"
#include "ui/DefaultButton.h"
#include "ui/Leaderboards.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

#include <cstdint>

namespace Quorv::Zindar::Windows {

namespace {

Engine::InterstitialAd *HouseAd() {
    AdsIntegration::AdManager *ads = AdsIntegration::AdManager::Instance();
    return ads ? ads->Interstitial() : nullptr;
}

} // namespace

void PostGame::InitializeLeaderboards(const std::vector<Players::Player *> &players) {
    if (_leaderboards) _leaderboards->Initialize(players);
}

void PostGame::Show() {
    // a pooled window comes back from an earlier match with its last state
    _reward = Reward::Offered;
    _adOpened = false;
    // twice nothing is nothing: no ad for it
    Managers::GameManager *manager = Managers::GameManager::Instance();
    const Players::Player *user = manager ? manager->GetPlayer(0) : nullptr;
    if (_twiceRewardButton) _twiceRewardButton->SetInteractable(user && user->CoinsEarned() > 0);
    Window::Show();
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
    if (_reward == Reward::Watching) return; // the ad covers the window; a key must not leave under it
    Hide();
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) manager->ReloadGame();
}

void PostGame::OnTwiceRewardButtonClicked() {
    if (_reward != Reward::Offered) return;
    Managers::GameManager *manager = Managers::GameManager::Instance();
    const Players::Player *user = manager ? manager->GetPlayer(0) : nullptr;
    if (!user || user->CoinsEarned() <= 0) return; // the button is off then; a key must not get round it
    AdsIntegration::AdManager *ads = AdsIntegration::AdManager::Instance();
    if (!ads) {
        OfferAgain();
        return;
    }
    if (_twiceRewardButton) _twiceRewardButton->SetInteractable(false);
    _adOpened = false;
    Engine::InterstitialAd *ad = ads->Interstitial();
    if (ad && ad->IsLoaded()) {
        WatchAd();
        return;
    }
    // the match's ad was shown already, or has not come: fetch one
    _reward = Reward::Loading;
    ads->RequestInterstitial();
}

void PostGame::WatchAd() {
    _reward = Reward::Watching;
    if (AdsIntegration::AdManager *ads = AdsIntegration::AdManager::Instance()) ads->ShowInterstitial();
}

void PostGame::Update() {
    if (_reward == Reward::Loading) {
        Engine::InterstitialAd *ad = HouseAd();
        if (ad && ad->IsLoaded())
            WatchAd();
        else if (!ad || !ad->LastError().empty())
            OfferAgain();
        return;
    }
    if (_reward != Reward::Watching) return;
    Engine::InterstitialAd *ad = HouseAd();
    if (ad && ad->IsOpen()) {
        _adOpened = true;
        return;
    }
    // closed by the player (or taken away by a new request): the reward is earned
    if (_adOpened)
        GiveTwiceReward();
    else
        OfferAgain(); // it never opened
}

void PostGame::GiveTwiceReward() {
    _reward = Reward::Given;
    Managers::GameManager *manager = Managers::GameManager::Instance();
    Players::Player *user = manager ? manager->GetPlayer(0) : nullptr;
    if (!user) return;
    user->SetCoinsEarned(Game::UserData::ClampCoins(std::int64_t{2} * user->CoinsEarned()));
    Engine::Log::Info("{}", TwiceRewardMessage);
    if (Managers::UIManager *ui = Managers::UIManager::Instance())
        ui->ShowMessageWindow(TwiceRewardTitle,
                              fmt::format("{}\nCoins of this match: {}", TwiceRewardMessage, user->CoinsEarned()));
}

void PostGame::OfferAgain() {
    _reward = Reward::Offered;
    _adOpened = false;
    if (_twiceRewardButton) _twiceRewardButton->SetInteractable(true); // only offered with coins to double
    Engine::Log::Info("2x reward: no ad could be shown; the offer stands");
    if (Managers::UIManager *ui = Managers::UIManager::Instance()) ui->ShowMessageWindow(TwiceRewardTitle, NoAdMessage);
}

void PostGame::OnQuitButtonClicked() {
    if (_reward == Reward::Watching) return;
    Hide();
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) manager->LoadMainMenuScene();
}

} // namespace Quorv::Zindar::Windows
