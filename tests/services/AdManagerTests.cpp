/*
 * Follows banners and interstitials from request through loading to showing and closing, using the
 * ad service that ServicesTestContext provides. A request starts a load, running world frames lets
 * it finish, and the tests then look at what the service has on screen. A recorder subscribed to
 * the service's events lets them compare the whole sequence of steps. The last test checks the
 * build settings alone and needs no services.
 */
#include "engine/core/World.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/OnlineServicesUpdater.h"
#include "services/AdManager.h"
#include "services/BuildSettings.h"
#include "services/ServicesTestContext.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quorv::Zindar::AdsIntegration;
using Engine::AdService;
using Zindar::Testing::ServicesTestContext;

namespace {

struct AdRecorder {
    std::vector<std::pair<AdService::Format, AdService::EventKind>> events;
    void On(AdService::Format format, AdService::EventKind kind) { events.emplace_back(format, kind); }
};

struct AdManagerFixture : ServicesTestContext {
    AdRecorder recorder; // first: the world's banner raises into it as the world ends
    Engine::World world;
    AdManager *ads = nullptr;

    void SetUp() override {
        // The base SetUp runs first because services is used right after it. The recorder
        // subscribes before the AdManager exists, so it misses none of its events.
        ServicesTestContext::SetUp();
        // Two ads, so that two banners in a row can be told apart by their creative.
        services->Ads().SetHouseAds({"Jeep", "Buggy"});
        services->Ads().Events().Subscribe(&recorder, &AdRecorder::On);
        Engine::GameObject *object = world.CreateGameObject("AdManager");
        object->AddComponent<Engine::OnlineServicesUpdater>();
        ads = object->AddComponent<AdManager>();
        world.RunFrames(1);
    }
    // Null while no banner is on screen, also when one is loaded but hidden.
    const Engine::BannerView *Shown() const { return services->Ads().ShownBanner(); }
};

} // namespace

TEST_F(AdManagerFixture, TheMenuBannerShowsAtTheTopAndPausingMovesItToTheBottom) {
    ads->RequestBanner(AdService::Size::Banner(), AdService::Position::Top);
    ASSERT_NE(ads->Banner(), nullptr);
    EXPECT_EQ(ads->Banner()->UnitId(), Quorv::Zindar::BuildSettings::BannerAdUnitId());
    EXPECT_EQ(ads->Banner()->Size(), AdService::Size::Banner());
    world.RunFrames(kFrames);
    ASSERT_NE(Shown(), nullptr) << "a loaded banner shows itself";
    EXPECT_EQ(Shown()->Position(), AdService::Position::Top);
    EXPECT_FALSE(ads->BannerIsActive()) << "only ShowBanner makes it active";

    ads->HideBanner(); // the player taps play
    EXPECT_EQ(Shown(), nullptr);
    ads->ShowBanner(AdService::Position::Bottom); // pause
    EXPECT_TRUE(ads->BannerIsActive());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Position(), AdService::Position::Bottom);
    ads->HideBanner(); // resume
    EXPECT_FALSE(ads->BannerIsActive());
    EXPECT_EQ(Shown(), nullptr);

    using Kind = AdService::EventKind;
    std::vector<Kind> kinds;
    for (const auto &event : recorder.events) kinds.push_back(event.second);
    // One load serves both showings: hiding keeps the banner, and ShowBanner brings it back
    // without a new request. Moving it to the bottom raises no event of its own.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::LoadRequested, Kind::Loaded, Kind::Shown, Kind::Hidden, Kind::Shown,
                                        Kind::Hidden}));
}

TEST_F(AdManagerFixture, ASecondRequestReplacesTheBanner) {
    ads->RequestBanner(AdService::Size::Banner(), AdService::Position::Top);
    world.RunFrames(kFrames);
    // Copied, because the next request replaces the banner it comes from.
    const std::string first = Shown()->Creative();
    ads->RequestBanner(AdService::Size::Banner(), AdService::Position::Bottom);
    // Checked before any frame runs: the old banner goes at the request itself, not when its
    // successor has loaded.
    EXPECT_EQ(Shown(), nullptr) << "the first banner is still on screen";
    world.RunFrames(kFrames);
    ASSERT_EQ(Shown(), ads->Banner());
    EXPECT_EQ(Shown()->Position(), AdService::Position::Bottom);
    EXPECT_NE(Shown()->Creative(), first) << "the house ads take turns";
}

TEST_F(AdManagerFixture, HidingOrShowingWithoutABannerIsHarmless) {
    ads->HideBanner();
    // Nothing was requested, so there is no banner to show, and the active flag must stay false as
    // well.
    ads->ShowBanner(AdService::Position::Bottom);
    EXPECT_FALSE(ads->BannerIsActive());
    ads->ShowInterstitial();
    EXPECT_EQ(services->Ads().OpenInterstitial(), nullptr);
}

TEST_F(AdManagerFixture, TheInterstitialOpensOnlyOnceLoadedAndClosesWhenDismissed) {
    ads->RequestInterstitial();
    ASSERT_NE(ads->Interstitial(), nullptr);
    EXPECT_EQ(ads->Interstitial()->UnitId(), Quorv::Zindar::BuildSettings::InterstitialAdUnitId());
    ads->ShowInterstitial();
    EXPECT_EQ(services->Ads().OpenInterstitial(), nullptr) << "shown before it loaded";

    world.RunFrames(kFrames);
    ads->ShowInterstitial();
    ASSERT_NE(services->Ads().OpenInterstitial(), nullptr);
    // Stands for the player dismissing the ad.
    services->Ads().OpenInterstitial()->Close();
    EXPECT_EQ(services->Ads().OpenInterstitial(), nullptr);
    ads->ShowInterstitial();
    EXPECT_EQ(services->Ads().OpenInterstitial(), nullptr) << "an interstitial is shown once per request";

    using Kind = AdService::EventKind;
    std::vector<Kind> kinds;
    for (const auto &event : recorder.events) kinds.push_back(event.second);
    // ShowInterstitial was called three times but Shown appears once: the calls before loading and
    // after closing leave no event.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::LoadRequested, Kind::Loaded, Kind::Shown, Kind::Closed}));
}

TEST_F(AdManagerFixture, AFailedInterstitialLoadIsSkipped) {
    // Set before the request, so that this load is the one that fails.
    services->Ads().SetLoadFails(AdService::Format::Interstitial, true);
    ads->RequestInterstitial();
    world.RunFrames(kFrames);
    // The interstitial object remains after the failure and carries the error, yet showing it
    // opens nothing.
    EXPECT_FALSE(ads->Interstitial()->LastError().empty());
    ads->ShowInterstitial();
    EXPECT_EQ(services->Ads().OpenInterstitial(), nullptr);
}

TEST(BuildSettings, TheAdUnitsAndPolicyAddressAreSet) {
    EXPECT_FALSE(Quorv::Zindar::BuildSettings::BannerAdUnitId().empty());
    EXPECT_FALSE(Quorv::Zindar::BuildSettings::InterstitialAdUnitId().empty());
    // The two units must differ, which catches one identifier being used for both formats.
    EXPECT_NE(Quorv::Zindar::BuildSettings::BannerAdUnitId(), Quorv::Zindar::BuildSettings::InterstitialAdUnitId());
    EXPECT_TRUE(Quorv::Zindar::BuildSettings::PrivacyPolicyUrl().starts_with("https://"));
}
