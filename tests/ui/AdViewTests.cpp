/*
 * Checks that the banner and interstitial views follow the ad manager, from request through load,
 * show and hide to close. The fixture gives the service two house ads and builds the views over a
 * window with a safe area. Each test then calls the manager, runs frames so the service can answer
 * and the views can react, and reads what is shown. The request and the frames after it must come
 * before a check, since loads do not answer at once.
 */
#include "content/ui/AdLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/AdService.h"
#include "engine/services/InterstitialAd.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "services/AdManager.h"
#include "ui/AdBanner.h"
#include "ui/AdInterstitial.h"
#include "ui/OnlineTestContext.h"

#include <gtest/gtest.h>

#include <array>

using namespace Quorv::Zindar;
using Ads = Quorv::Zindar::AdsIntegration::AdManager;
using Zindar::Testing::OnlineTest;

namespace {

// The house ads over a phone-shaped window with a notch on the left and a
// home bar at the bottom; the ad manager asks the service for them.
struct HouseAds : OnlineTest {
    Zindar::Content::Ui::AdLayout layout;
    Zindar::Content::Ui::AdLayout::Views views;
    Ads *ads = nullptr;

    HouseAds() {
        Engine::UiScreen::SetWindowSize({2400.0f, 1080.0f});
        // The rectangle is an origin and a size with y up: it spans x from 88 to 2312 and y from
        // 40 to 1080. That leaves 40 pixels free at the bottom and none at the top.
        Engine::UiScreen::SetSafeArea(Engine::UiRect{glm::vec2(88.0f, 40.0f), glm::vec2(2224.0f, 1040.0f)});
        // The order counts: the first load brings the Jeep and the next one the Bus, as the
        // headline checks expect.
        services->Ads().SetHouseAds({"Jeep", "Bus"});
        views = layout.Build(world, nullptr, nullptr);
        {
            Engine::World::ConstructionScope scope(world);
            ads = world.CreateGameObject("Ads")->AddComponent<Ads>();
        }
    }
    // Waits two frames longer than the service takes to answer, so the views have time to pick up
    // the result.
    void Loaded() { Frames(Engine::AdService::kDefaultAnswerFrames + 2); }
    // The banner's corners in window pixels, y down from the top: bottom-left, top-right.
    std::array<glm::vec2, 2> BannerCorners() {
        // Without a fresh layout the corners could still be those from before the banner last
        // moved.
        ui->RefreshLayout();
        std::array<glm::vec2, 4> corners;
        views.banner->BannerRect()->GetWorldCorners(corners);
        return {corners[0], corners[2]};
    }
};

} // namespace

TEST_F(HouseAds, TheBannerFollowsTheServiceAndKeepsInsideTheSafeArea) {
    Frame();
    EXPECT_FALSE(views.banner->Shown());
    ads->RequestBanner(Ads::AdSize::Banner(), Ads::AdPosition::Top);
    Frame();
    EXPECT_FALSE(views.banner->Shown()) << "nothing before the load answers";
    Loaded();
    ASSERT_TRUE(views.banner->Shown()) << "a loaded banner shows itself";
    EXPECT_EQ(views.banner->Headline()->GetText(), "Drive the Jeep!");
    std::array<glm::vec2, 2> corners = BannerCorners();
    EXPECT_NEAR(corners[1].y, 0.0f, 0.5f) << "at the top edge, which has no inset";
    // The expected centre is 88 + 1112 = 1200.
    EXPECT_NEAR((corners[0].x + corners[1].x) * 0.5f, 88.0f + 2224.0f * 0.5f, 0.5f) << "centred in the safe area";

    ads->ShowBanner(Ads::AdPosition::Bottom);
    Frame();
    corners = BannerCorners();
    // With y counted down from the top, the banner's lower edge belongs at 1080 - 40 = 1040.
    EXPECT_NEAR(corners[0].y, 1080.0f - 40.0f, 0.5f) << "above the home bar";
    EXPECT_TRUE(views.banner->Shown());

    ads->HideBanner();
    Frame();
    EXPECT_FALSE(views.banner->Shown());
    ads->ShowBanner(Ads::AdPosition::Bottom);
    Frame();
    EXPECT_TRUE(views.banner->Shown());

    // a new request replaces it; one that finds no ad shows nothing
    services->Ads().SetLoadFails(Engine::AdService::Format::Banner, true);
    // The banner is still showing at this point, so finding it hidden after the failed load proves
    // that the new request took the old ad away.
    ads->RequestBanner(Ads::AdSize::Banner(), Ads::AdPosition::Top);
    Loaded();
    EXPECT_FALSE(views.banner->Shown());
}

TEST_F(HouseAds, TheInterstitialCoversTheScreenUntilItsCloseButton) {
    ads->RequestInterstitial();
    Loaded();
    EXPECT_FALSE(views.interstitial->Shown()) << "loaded is not shown";
    ads->ShowInterstitial();
    Frame();
    ASSERT_TRUE(views.interstitial->Shown());
    EXPECT_EQ(views.interstitial->Headline()->GetText(), "Drive the Jeep!");

    Engine::Transform *safe = views.interstitial->GetTransform()->Find("SafeArea");
    // The button is looked up by name under the safe area and clicked as a user would, so the test
    // covers the path from the view back to the service.
    Click(*safe->Find("CloseButton")->GetGameObject()->GetComponent<Engine::RectTransform>());
    EXPECT_FALSE(views.interstitial->Shown());
    EXPECT_FALSE(ads->Interstitial()->IsOpen()) << "closed at the service";
    // No new request was made, so this show has no ad left to open.
    ads->ShowInterstitial();
    Frame();
    EXPECT_FALSE(views.interstitial->Shown()) << "an interstitial shows once";

    ads->RequestInterstitial();
    Loaded();
    ads->ShowInterstitial();
    Frame();
    EXPECT_EQ(views.interstitial->Headline()->GetText(), "Drive the Bus!") << "the next house ad in turn";
}
