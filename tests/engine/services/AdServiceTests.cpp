/*
 * Steps the ad service by hand, one Update per frame, and checks which ad is on screen and which
 * events come out, in order. LoadAd only files a request; the answer arrives after a set number of
 * updates, two in the fixture. A recorder subscribed to the service keeps the events of both
 * formats in one list, and most tests end by comparing the history of one format. The test owns
 * the ads, so destroying one is also a way to take it off the screen.
 */
#include "engine/services/AdService.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Kind = AdService::EventKind;
using Format = AdService::Format;

struct Recorder {
    std::vector<std::pair<Format, Kind>> events;
    void On(Format format, Kind kind) { events.emplace_back(format, kind); }
};

struct AdFixture : ::testing::Test {
    AdService ads;
    Recorder recorder;

    void SetUp() override {
        ads.SetAnswerFrames(2);
        // A load needs at least one name here to succeed; the first banner is expected to carry
        // the first name.
        ads.SetHouseAds({"Jeep", "Buggy"});
        ads.Events().Subscribe(&recorder, &Recorder::On);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) ads.Update();
    }
    // Filters by format and keeps the order of arrival, so events of the other format in between
    // don't matter.
    std::vector<Kind> Kinds(Format format) const {
        std::vector<Kind> kinds;
        for (const auto &[f, k] : recorder.events)
            if (f == format) kinds.push_back(k);
        return kinds;
    }
};

} // namespace

TEST_F(AdFixture, ABannerShowsItselfOnceLoadedAndHidesAndShowsWhereAsked) {
    auto banner = ads.CreateBanner("unit", AdService::Size::Banner(), AdService::Position::Top);
    banner->LoadAd({});
    // One of the two frames: the answer is not due yet.
    Run(1);
    EXPECT_EQ(ads.ShownBanner(), nullptr) << "shown before it loaded";
    Run(1);
    ASSERT_EQ(ads.ShownBanner(), banner.get());
    EXPECT_EQ(ads.ShownBanner()->Position(), AdService::Position::Top);
    EXPECT_EQ(ads.ShownBanner()->Creative(), "Jeep");

    banner->Hide();
    EXPECT_EQ(ads.ShownBanner(), nullptr);
    // Moved while off screen; the new place has to hold when the banner is shown again.
    banner->SetPosition(AdService::Position::Bottom);
    banner->Show();
    ASSERT_EQ(ads.ShownBanner(), banner.get());
    EXPECT_EQ(ads.ShownBanner()->Position(), AdService::Position::Bottom);
    banner->Show(); // already on screen: no second event
    banner.reset();
    EXPECT_EQ(ads.ShownBanner(), nullptr);

    // The first Shown comes from the load itself and the first Hidden from Hide; the second pair
    // comes from the first call to Show and from destroying the banner.
    EXPECT_EQ(Kinds(Format::Banner), (std::vector<Kind>{Kind::LoadRequested, Kind::Loaded, Kind::Shown, Kind::Hidden,
                                                        Kind::Shown, Kind::Hidden}));
}

TEST_F(AdFixture, ABannerHiddenBeforeItLoadsStaysHidden) {
    auto banner = ads.CreateBanner("unit", AdService::Size::Banner(), AdService::Position::Top);
    banner->LoadAd({});
    // Cancels the showing that would follow the load, but not the load itself.
    banner->Hide();
    Run(2);
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_EQ(ads.ShownBanner(), nullptr);
    EXPECT_EQ(Kinds(Format::Banner), (std::vector<Kind>{Kind::LoadRequested, Kind::Loaded}));
}

TEST_F(AdFixture, LoadsFailForTheSwitchAnEmptyUnitOrNothingToAdvertise) {
    struct Case {
        const char *meaning;
        bool switchedOff;
        std::string unitId;
        std::vector<std::string> houseAds;
    };
    // Each case spoils one condition and keeps the other two good, so a failure has a single
    // cause.
    const Case cases[] = {
        {"the network does not answer", true, "unit", {"Jeep"}},
        {"no unit identifier", false, "", {"Jeep"}},
        {"no house advertisement", false, "unit", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        // The service and the recorder are shared by the cases, so the events, switches and house
        // ads are set anew each time.
        recorder.events.clear();
        ads.SetLoadFails(Format::Banner, c.switchedOff);
        ads.SetLoadFails(Format::Interstitial, c.switchedOff);
        ads.SetHouseAds(c.houseAds);
        auto banner = ads.CreateBanner(c.unitId, AdService::Size::Banner(), AdService::Position::Top);
        auto interstitial = ads.CreateInterstitial(c.unitId);
        banner->LoadAd({});
        interstitial->LoadAd({});
        Run(2);
        EXPECT_FALSE(banner->IsLoaded());
        EXPECT_FALSE(banner->LastError().empty());
        EXPECT_EQ(ads.ShownBanner(), nullptr);
        // Showing an ad that failed to load must do nothing; the list below would reveal a stray
        // Shown.
        interstitial->Show();
        EXPECT_FALSE(interstitial->IsOpen());
        EXPECT_EQ(Kinds(Format::Banner), (std::vector<Kind>{Kind::LoadRequested, Kind::FailedToLoad}));
        EXPECT_EQ(Kinds(Format::Interstitial), (std::vector<Kind>{Kind::LoadRequested, Kind::FailedToLoad}));
    }
}

TEST_F(AdFixture, AnInterstitialOpensOnceLoadedAndClosesWhenDismissed) {
    auto interstitial = ads.CreateInterstitial("unit");
    interstitial->LoadAd({});
    // An early Show is not remembered: if it were, the ad would open on loading and no longer
    // count as loaded below.
    interstitial->Show();
    EXPECT_FALSE(interstitial->IsOpen()) << "not loaded yet: skipped";
    Run(2);
    ASSERT_TRUE(interstitial->IsLoaded());
    interstitial->Show();
    EXPECT_EQ(ads.OpenInterstitial(), interstitial.get());
    EXPECT_FALSE(interstitial->IsLoaded()) << "an interstitial is shown once";
    ads.OpenInterstitial()->Close();
    EXPECT_EQ(ads.OpenInterstitial(), nullptr);
    // A closed interstitial needs another load before it can open again.
    interstitial->Show();
    EXPECT_FALSE(interstitial->IsOpen());

    auto second = ads.CreateInterstitial("unit");
    second->LoadAd({});
    Run(2);
    second->Show();
    second.reset(); // replaced while open: it closes
    EXPECT_EQ(ads.OpenInterstitial(), nullptr);

    EXPECT_EQ(Kinds(Format::Interstitial),
              (std::vector<Kind>{Kind::LoadRequested, Kind::Loaded, Kind::Shown, Kind::Closed, Kind::LoadRequested,
                                 Kind::Loaded, Kind::Shown, Kind::Closed}));
}

TEST_F(AdFixture, AnswersForGoneOrReloadedAdsAreDropped) {
    auto banner = ads.CreateBanner("unit", AdService::Size::Banner(), AdService::Position::Top);
    banner->LoadAd({});
    // Destroyed while its answer is still pending, so the answer has no ad left to reach.
    banner.reset();
    Run(2);
    EXPECT_EQ(Kinds(Format::Banner), (std::vector<Kind>{Kind::LoadRequested})) << "a destroyed banner loaded";

    recorder.events.clear();
    auto reloaded = ads.CreateBanner("unit", AdService::Size::Banner(), AdService::Position::Top);
    reloaded->LoadAd({});
    Run(1);
    // The second request replaces the first, which was one frame from its answer. Three updates in
    // all would cover both, yet one Loaded is expected.
    reloaded->LoadAd({});
    Run(2);
    EXPECT_EQ(Kinds(Format::Banner),
              (std::vector<Kind>{Kind::LoadRequested, Kind::LoadRequested, Kind::Loaded, Kind::Shown}));
}

// The ads are declared outside the block, so the service is destroyed first, with the banner's
// load still pending. Later calls on the ads and their destructors must not reach for it.
TEST(AdServiceLifetime, AdsOutlivingTheirServiceDoNothing) {
    std::unique_ptr<BannerView> banner;
    std::unique_ptr<InterstitialAd> interstitial;
    {
        AdService ads;
        banner = ads.CreateBanner("unit", AdService::Size::Banner(), AdService::Position::Top);
        interstitial = ads.CreateInterstitial("unit");
        banner->LoadAd({});
    }
    banner->LoadAd({});
    banner->Hide();
    interstitial->LoadAd({});
    banner.reset();
    interstitial.reset();
    // Getting here without a crash is the whole check.
    SUCCEED();
}
