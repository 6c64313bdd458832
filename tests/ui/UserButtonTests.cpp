/*
 * Drives the main menu's user button through signing in, signing out, a failed sign-in and a
 * profile picture that arrives late. The fixture writes a local save, loads it and builds a small
 * menu with the real button layout; each test then adjusts the service, taps the button and steps
 * frames until the answer is in. Results are read from the rim colour, the icon, the picture, the
 * menu's texts and the stored saves. Cloud contents and service settings must be in place before
 * the tap, since the tap starts the sign-in.
 */
#include "content/ui/MenuWidgets.h"
#include "content/ui/UserButtonLayout.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/PlayService.h"
#include "ui/DefaultButton.h"
#include "ui/Generic.h"
#include "ui/MainMenu.h"
#include "ui/OnlineTestContext.h"
#include "ui/UserButtonController.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorv::Zindar;
using Zindar::Content::Ui::UserButtonLayout;
using Zindar::Testing::OnlineTest;

namespace {

// Its TimeSaved is later than that of the fixture's local save, so the merge takes the cloud's
// side: "Cloud" and 99 coins replace "Local" and 10.
constexpr const char *kNewerCloudDocument =
    R"({"Nickname":"Cloud","Coins":99,"CarUnlocks":[],"TimeSaved":"03/11/2024 09:00:00"})";

// The main menu's nickname and coins with the user button beside them, over a
// saved player ("Local", 10 coins) who is signed out.
struct UserButton : OnlineTest {
    Zindar::Content::Ui::MenuWidgets::Sprites sprites{nullptr};
    UI::MainMenu *menu = nullptr;
    UI::UserButtonController *button = nullptr;
    Engine::Text *nickname = nullptr;
    Engine::Text *coins = nullptr;

    // The save has to be written and read before the menu is built over it. The construction scope
    // lasts until the constructor ends, so it covers every object created below it.
    UserButton() {
        Put(LocalSave(), R"({"Nickname":"Local","Coins":10,"CarUnlocks":[],"TimeSaved":"03/10/2024 09:00:00"})");
        data->TryReadLocalSaveData();
        Engine::World::ConstructionScope scope(world);
        Engine::GameObject *canvas = world.CreateGameObject("MenuCanvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        auto *menuRect =
            world.CreateGameObject("MainMenu", &canvas->GetTransform())->AddComponent<Engine::RectTransform>();
        menuRect->Stretch();
        nickname = world.CreateGameObject("Nickname", menuRect->GetTransform())->AddComponent<Engine::Text>();
        coins = world.CreateGameObject("Coins", menuRect->GetTransform())->AddComponent<Engine::Text>();
        menu = menuRect->GetGameObject()->AddComponent<UI::MainMenu>();
        menu->SetParts(nickname, coins, nullptr);
        button = UserButtonLayout::Build(world, menuRect->GetTransform(), sprites, nullptr, menu, {0.0f, 1.0f},
                                         {20.0f, -20.0f});
    }

    glm::vec4 Rim() const { return button->GetComponent<Engine::Image>()->Color(); }
    bool IconShown() const { return button->GetTransform()->Find("UserIcon")->GetGameObject()->ActiveSelf(); }
    // Null means that the picture object is switched off, so tests use it both as "is it shown"
    // and to reach the texture.
    const Engine::RawImage *Picture() const {
        const Engine::GameObject *picture = button->GetTransform()->Find("UserImage")->GetGameObject();
        return picture->ActiveSelf() ? picture->GetComponent<Engine::RawImage>() : nullptr;
    }
    void Tap() { Click(*button); }
    // This is a fixed wait, not a check that work has stopped. A slower service setting needs a
    // longer run, as in the late picture tests.
    void RunUntilQuiet() { Frames(16 * kFrames); }
};

} // namespace

TEST_F(UserButton, SignedOutItShowsTheGenericUserOnAGreyRim) {
    Frame();
    EXPECT_EQ(Rim(), UserButtonLayout::kSignedOutColor);
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(Picture(), nullptr);
    EXPECT_EQ(nickname->GetText(), "Local");
}

TEST_F(UserButton, ATapSignsInMergesTheCloudAndRefreshesTheMenu) {
    Put(CloudSave(), kNewerCloudDocument);
    Frame();
    Tap();
    // Checked before a frame has passed, so the busy ring must appear with the tap itself.
    EXPECT_EQ(BusyIndicators(), 1) << "busy while the service answers";
    RunUntilQuiet();
    EXPECT_TRUE(Managers::PlayService::IsAuthenticated());
    EXPECT_EQ(Rim(), UserButtonLayout::kSignedInColor);
    EXPECT_EQ(BusyIndicators(), 0);
    EXPECT_EQ(nickname->GetText(), "Cloud") << "the menu shows the merged save";
    EXPECT_EQ(coins->GetText().find("99") != std::string::npos, true) << coins->GetText();
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(Picture()->GetTexture(), Managers::PlayService::UserImage());
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(button->LookingForUserImage());
}

TEST_F(UserButton, AFailedSignInShowsOneMessageAndLeavesNoRing) {
    services->Games().SetSignInFails(true);
    Frame();
    Tap();
    RunUntilQuiet();
    ASSERT_EQ(ShownWindows().size(), 1u);
    EXPECT_EQ(ShownWindows().front()->Title()->GetText(), "Failed");
    EXPECT_EQ(ShownWindows().front()->Message()->GetText(), "Sign in failed.");
    EXPECT_EQ(BusyIndicators(), 0);
    EXPECT_FALSE(Managers::PlayService::IsAuthenticated());
    EXPECT_EQ(Rim(), UserButtonLayout::kSignedOutColor);
    EXPECT_EQ(nickname->GetText(), "Local");
}

TEST_F(UserButton, SigningOutAsksFirstThenSavesStayLocal) {
    Frame();
    Tap();
    RunUntilQuiet();
    ASSERT_TRUE(Managers::PlayService::IsAuthenticated());
    // Copied after the sign-in has settled, because signing in may itself write to the cloud. Any
    // later difference would then come from the save made after signing out.
    const std::string cloudCopy = Text(CloudSave());

    Tap();
    ASSERT_EQ(ShownWindows().size(), 1u);
    Windows::Generic *question = ShownWindows().front();
    EXPECT_EQ(question->Title()->GetText(), UI::UserButtonController::SignOutTitle);
    EXPECT_EQ(question->Message()->GetText(), UI::UserButtonController::SignOutMessage);
    Click(*question->RightButton()); // no
    EXPECT_TRUE(Managers::PlayService::IsAuthenticated());
    EXPECT_EQ(Rim(), UserButtonLayout::kSignedInColor);

    // No left the user signed in, so this tap must ask again. Exactly one shown window also proves
    // that the declined question is gone.
    Tap();
    ASSERT_EQ(ShownWindows().size(), 1u);
    Click(*ShownWindows().front()->LeftButton()); // yes
    EXPECT_FALSE(Managers::PlayService::IsAuthenticated());
    EXPECT_EQ(Rim(), UserButtonLayout::kSignedOutColor);
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(Picture(), nullptr);

    data->SetCoins(500);
    data->WriteSaveData();
    RunUntilQuiet();
    EXPECT_EQ(Text(CloudSave()), cloudCopy) << "saves after signing out stay local";
    EXPECT_NE(Text(LocalSave()).find("\"Coins\":500"), std::string::npos);
}

TEST_F(UserButton, ALatePictureShowsAtTheFirstLookAfterItArrives) {
    constexpr int kPictureFrames = 120; // two seconds after the sign-in
    services->Games().SetProfilePictureFrames(kPictureFrames);
    Frame();
    Tap();
    int arrived = -1, shown = -1;
    // Both values are frame indices, with -1 for "not yet". The picture's arrival is tested before
    // its display, so a picture that arrives and shows in the same frame gives a difference of 0,
    // not a negative one.
    for (int frame = 0; frame < 4 * kPictureFrames && shown < 0; ++frame) {
        Frame();
        if (arrived < 0 && Managers::PlayService::UserImage()) arrived = frame;
        if (Picture()) shown = frame;
    }
    ASSERT_GE(arrived, 0);
    ASSERT_GE(shown, 0);
    EXPECT_GE(shown, arrived) << "nothing before the picture exists";
    // Half a second is 30 frames at 60 a second, and one more allows for where the retry falls
    // within a frame.
    EXPECT_LE(shown - arrived, 31) << "at most one retry interval (half a second) later";
}

TEST_F(UserButton, TurnedOffItStopsLookingAndLooksAgainWhenBack) {
    services->Games().SetProfilePictureFrames(120);
    Frame();
    Tap();
    // Long enough for the sign-in to finish but shorter than the picture's delay, so the button is
    // still looking when it is switched off.
    Frames(4 * kFrames);
    ASSERT_TRUE(Managers::PlayService::IsAuthenticated());
    EXPECT_TRUE(button->LookingForUserImage());
    button->GetGameObject()->SetActive(false);
    EXPECT_FALSE(button->LookingForUserImage());
    // Together with the frames already run, 150 is well past the delay of 120. The picture
    // therefore arrives while the button is off, and a single frame after switching it on must be
    // enough to find it.
    Frames(150);
    EXPECT_EQ(Picture(), nullptr);
    button->GetGameObject()->SetActive(true);
    Frame();
    ASSERT_NE(Picture(), nullptr) << "the picture is there by now: the first look finds it";
    EXPECT_EQ(Rim(), UserButtonLayout::kSignedInColor);
}
