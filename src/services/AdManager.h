#pragma once

#include "engine/services/AdRequest.h"
#include "engine/services/AdService.h"
#include "kit/Singleton.h"

#include <memory>
#include <string_view>

namespace Engine {
class BannerView;
class InterstitialAd;
} // namespace Engine

namespace Quorv::Zindar::AdsIntegration {

// The game's one banner and one interstitial. Registers as the single
// instance when created and survives scene changes; a banner or interstitial
// lives until the next request of its kind replaces it.
class AdManager : public GamedevKit::Core::Singleton<AdManager> {
public:
    using AdSize = Engine::AdService::Size;
    using AdPosition = Engine::AdService::Position;

    AdManager();
    ~AdManager() override;

    static std::string_view BannerAdUnitId();
    static std::string_view InterstitialAdUnitId();

    void Awake() override;
    void OnDestroy() override;

    bool BannerIsActive() const { return _bannerIsActive; }
    void RequestBanner(AdSize adSize, AdPosition adPosition);
    void ShowBanner(AdPosition adPosition);
    void HideBanner();
    void RequestInterstitial();
    void ShowInterstitial();

    // For the interface that draws the house ads.
    const Engine::BannerView *Banner() const { return _bannerAd.get(); }
    Engine::InterstitialAd *Interstitial() const { return _interstitialAd.get(); }

private:
    static Engine::AdRequest CreateAdRequest();

    std::unique_ptr<Engine::BannerView> _bannerAd;
    bool _bannerIsActive = false;
    std::unique_ptr<Engine::InterstitialAd> _interstitialAd;
};

} // namespace Quorv::Zindar::AdsIntegration
