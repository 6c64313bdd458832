/*
 * Requests, shows and hides the game's banner and interstitial through the online services' ad
 * service. Requesting and showing are separate steps: a request creates the ad and starts loading
 * it, and a later call puts it on screen. Each operation checks for its ad or for the service
 * first, so calls out of order or without services do nothing beyond a warning.
 */
#include "services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/OnlineServices.h"
#include "services/BuildSettings.h"

#include <string>

namespace Quorv::Zindar::AdsIntegration {

namespace {

Engine::AdService *Ads() {
    Engine::OnlineServices *services = Engine::OnlineServices::CurrentOrNull();
    // Static, so the missing services are reported once and not at each request.
    static bool logged = false;
    if (!services && !logged) {
        Engine::Log::Warn("AdManager: no online services are running; no advertisement is shown.");
        logged = true;
    }
    return services ? &services->Ads() : nullptr;
}

} // namespace

// Defaulted here and not in the header, because the unique_ptr members need the complete ad types
// to delete them.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

std::string_view AdManager::BannerAdUnitId() { return BuildSettings::BannerAdUnitId(); }
std::string_view AdManager::InterstitialAdUnitId() { return BuildSettings::InterstitialAdUnitId(); }

void AdManager::Awake() {
    if (!Register()) return;
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

// The ads are released before the base class does its own teardown.
void AdManager::OnDestroy() {
    _bannerAd.reset();
    _interstitialAd.reset();
    Singleton<AdManager>::OnDestroy();
}

Engine::AdRequest AdManager::CreateAdRequest() { return Engine::AdRequest{}; }

void AdManager::RequestBanner(AdSize adSize, AdPosition adPosition) {
    // Dropped before the service check, so a request without services leaves no banner at all.
    _bannerAd.reset();
    Engine::AdService *ads = Ads();
    if (!ads) return;
    _bannerAd = ads->CreateBanner(std::string(BannerAdUnitId()), adSize, adPosition);
    _bannerAd->LoadAd(CreateAdRequest());
}

void AdManager::ShowBanner(AdPosition adPosition) {
    if (!_bannerAd) {
        Engine::Log::Warn("AdManager: ShowBanner before RequestBanner; nothing to show.");
        return;
    }
    _bannerAd->SetPosition(adPosition);
    _bannerAd->Show();
    _bannerIsActive = true;
}

void AdManager::HideBanner() {
    if (!_bannerAd) return;
    _bannerAd->Hide();
    _bannerIsActive = false;
}

void AdManager::RequestInterstitial() {
    _interstitialAd.reset();
    Engine::AdService *ads = Ads();
    if (!ads) return;
    _interstitialAd = ads->CreateInterstitial(std::string(InterstitialAdUnitId()));
    _interstitialAd->LoadAd(CreateAdRequest());
}

void AdManager::ShowInterstitial() {
    // An interstitial that is still loading is skipped, not queued: the caller has to ask again.
    if (_interstitialAd && _interstitialAd->IsLoaded()) _interstitialAd->Show();
}

} // namespace Quorv::Zindar::AdsIntegration
