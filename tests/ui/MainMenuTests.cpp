/*
 * Plays the main menu the way a user would, with clicks, drags and frames, and checks the labels,
 * buttons, materials and saved data that result. The tests cover the menu's panels, the car
 * carousel, buying a car and turning the pedestal, each in a MenuTestContext of its own. Coin and
 * nickname changes are made through the data manager, and the menu is expected to follow by
 * itself. Some checks come straight after a call and others after a frame, because labels react at
 * once while layout and switched-off buttons need that frame.
 */
#include "combat/Car.h"
#include "combat/MaterialEditor.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/CarSelection.h"
#include "ui/CustomButton.h"
#include "ui/DefaultButton.h"
#include "ui/EditNickname.h"
#include "ui/Generic.h"
#include "ui/MainMenu.h"
#include "ui/MainMenuCompositor.h"
#include "ui/MenuTestContext.h"
#include "ui/ShopButton.h"
#include "ui/StatDisplay.h"
#include "ui/StatusPanel.h"
#include "uikit/PositionTweener.h"
#include "uikit/SlicedFilledImageSlider.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Quorv::Zindar;
using Zindar::Testing::MenuTestContext;
using State = Managers::GameManager::State;

namespace {

constexpr int kJeep = 1; // the library's second car: 500 coins, locked at first

bool Interactable(const UI::CustomButton *button) { return button->GetButton()->Interactable(); }

const UI::CarSelection::Authored &Parts(const MenuTestContext &game) { return game.Selection()->GetAuthored(); }

// Looks the name up from the menu's transform and returns null if it isn't there. Most callers use
// the result without a check, so renaming one of these objects in the layout crashes the test
// instead of failing an expectation.
Engine::GameObject *Named(const MenuTestContext &game, const char *name) {
    Engine::Transform *found = game.Menu()->GetTransform()->Find(name);
    return found ? found->GetGameObject() : nullptr;
}

// Steps one car at a time through the same handlers the buttons use, so every car on the way is
// shown as well. The index must be one the library has: a request past either end does nothing,
// and the loop would then never finish.
void ShowCar(MenuTestContext &game, int index) {
    while (game.Selection()->CurrentIndex() < index) game.Selection()->OnNextButtonClicked();
    while (game.Selection()->CurrentIndex() > index) game.Selection()->OnPreviousButtonClicked();
    game.Frame(); // buttons turned off take effect a frame later
}

// Compares exactly, so it holds just for the car's locked colour; a material tinted in another
// way, such as the locked pedestal, does not count.
bool Darkened(const Engine::Material &material) { return material.Color() == MenuTestContext::kLockedColor; }

Engine::Material &PedestalMaterial(const MenuTestContext &game) {
    return *Parts(game)
                .pedestal->Find("Turntable")
                ->GetGameObject()
                ->GetComponent<Engine::MeshRenderer>()
                ->GetMaterial();
}

// The window object can still exist after it has been closed, so finding one is not enough. Null
// means that no question is on screen at the moment.
Windows::Generic *Question(const MenuTestContext &game) {
    auto *window = game.world.FindObjectOfType<Windows::Generic>();
    return window && window->Shown() ? window : nullptr;
}

} // namespace

// ---------------------------------------------------------------- the menu

TEST(MainMenu, ShowsTheSavedNicknameAndCoinsAndFollowsTheirChangesOnlyWhileLoaded) {
    MenuTestContext game({.coins = 250});
    UI::MainMenu *menu = game.Menu();
    ASSERT_NE(menu, nullptr) << "the main-menu scene is loaded";
    EXPECT_EQ(menu->NicknameText()->GetText(), "Tester");
    EXPECT_EQ(menu->CoinsText()->GetText(), "250");
    EXPECT_FLOAT_EQ(menu->CarSelectionRect()->Size().x, 1280.0f - UI::MainMenu::SidePanelsWidth);
    EXPECT_FALSE(Named(game, "SettingsButton")->ActiveSelf()) << "no settings window in this game";

    // No frame runs between the change and the check, so the label has to be updated by the change
    // itself and not by a later poll.
    game.data->SetCoins(260);
    EXPECT_EQ(menu->CoinsText()->GetText(), "260");

    // the nickname window edits what the menu shows, at once
    game.Click(*Named(game, "UserInfoPanel")
                    ->GetTransform()
                    .Find("EditNicknameButton")
                    ->GetGameObject()
                    ->GetComponent<UI::DefaultButton>());
    auto *edit = game.world.FindObjectOfType<Windows::EditNickname>();
    ASSERT_TRUE(edit && edit->Shown());
    edit->NicknameField()->SetText("Racer");
    game.Frame();
    game.Click(*edit->ConfirmButton());
    EXPECT_EQ(menu->NicknameText()->GetText(), "Racer");

    // once the menu is gone its labels hear nothing more
    ASSERT_TRUE(game.StartMatch());
    // With the menu destroyed, a label still listening would be written to after its end. The real
    // test is that both changes pass without touching it; the last check merely confirms that the
    // data took the new value.
    EXPECT_EQ(game.Menu(), nullptr);
    game.data->SetCoins(1);
    game.data->SetNickname(std::string("Later"));
    EXPECT_EQ(game.data->Coins(), 1);
}

TEST(MainMenu, TheCoinsPanelShowsEveryAllowedBalanceWholeOnOneLine) {
    MenuTestContext game({.coins = 250});
    Engine::Text *label = game.Menu()->CoinsText();
    const auto *box = label->GetComponent<Engine::RectTransform>();
    const float authored = label->FontSize();
    // The order is deliberate: after nine digits come eight and then a single one, so a size that
    // shrank for a long balance must also grow back for a short one.
    const std::int32_t balances[] = {0, 250, 99999, 1000000, 21474836, 999999999, 12345678, 7};
    for (const std::int32_t balance : balances) {
        SCOPED_TRACE(balance);
        game.data->SetCoins(balance);
        game.Frame();
        const std::string digits = std::to_string(balance);
        ASSERT_EQ(label->GetText(), digits);
        // The layout belongs to the text just set, after one frame. One visible line with one quad
        // per digit rules out wrapping, cutting and an ellipsis: 999999999 must give nine quads.
        const Engine::TextLayout &layout = label->Layout();
        EXPECT_EQ(layout.LineCount(), 1);
        EXPECT_EQ(layout.VisibleLineCount(), 1);
        EXPECT_EQ(layout.Quads().size(), digits.size()) << "every digit is drawn";
        EXPECT_LE(layout.Extent().x, box->Size().x) << "inside its box at " << label->FontSize();
        if (digits.size() <= 5) {
            EXPECT_EQ(label->FontSize(), authored) << "a short balance keeps the full size";
        }
        // Shrinking has a floor of three quarters of the authored size, so a long balance may not
        // be made to fit by becoming tiny.
        EXPECT_GE(label->FontSize(), 0.75f * authored) << "still easy to read";
    }
}

TEST(MainMenu, TheShopViewSwapsTheButtonsAndMovesTheCoinsPanel) {
    MenuTestContext game;
    auto *compositor = game.world.FindObjectOfType<UI::MainMenuCompositor>();
    ASSERT_NE(compositor, nullptr);
    Engine::GameObject *back = Named(game, "BackButton");
    Engine::GameObject *openShop = Named(game, "OpenShopButton");
    Engine::GameObject *userInfo = Named(game, "UserInfoPanel");
    Engine::GameObject *settings = Named(game, "SettingsButton");
    auto *coins = Named(game, "CoinsPanel")->GetComponent<Engine::RectTransform>();
    const glm::vec2 rest = coins->AnchoredPosition();
    EXPECT_FALSE(back->ActiveSelf()) << "the menu opens with the shop view closed";

    game.Click(*openShop->GetComponent<UI::DefaultButton>());
    EXPECT_TRUE(back->ActiveSelf()) << "the back button comes in at once";
    // Elements coming in are active from the start of their movement, while those going out stay
    // active until it ends. That is why the back button is checked at once and the others after a
    // second, which is long enough for the tweens.
    game.Seconds(1.0f);
    EXPECT_FALSE(openShop->ActiveSelf());
    EXPECT_FALSE(userInfo->ActiveSelf());
    EXPECT_FALSE(settings->ActiveSelf()) << "and stays away without a settings window";
    // The offset points from the open position to the resting one, so opening the shop subtracts
    // it.
    const glm::vec2 open = rest - compositor->GetAuthored().coinsPanelShowOffset;
    EXPECT_NEAR(coins->AnchoredPosition().x, open.x, 0.01f);
    EXPECT_NEAR(coins->AnchoredPosition().y, open.y, 0.01f);

    game.Click(*back->GetComponent<UI::DefaultButton>());
    EXPECT_TRUE(openShop->ActiveSelf()) << "the menu's buttons come in as they start moving";
    EXPECT_TRUE(userInfo->ActiveSelf());
    game.Seconds(1.0f);
    EXPECT_FALSE(back->ActiveSelf());
    // Closing the shop view switches the menu's buttons on again, and this one must stay out of
    // that as long as there is no settings window.
    EXPECT_FALSE(settings->ActiveSelf());
    EXPECT_NEAR(coins->AnchoredPosition().x, rest.x, 0.01f);
}

// ---------------------------------------------------------------- carousel

TEST(CarSelection, TheCarouselStopsAtBothEndsAndOnlyOwnedCarsBecomeTheUsers) {
    MenuTestContext game;
    UI::CarSelection *selection = game.Selection();
    ASSERT_NE(selection, nullptr);
    const UI::CarSelection::Authored &parts = Parts(game);
    Players::Player *user = game.manager->GetPlayer(0);
    ASSERT_EQ(selection->CurrentIndex(), 0);
    // The user's car is compared with the library's entry, not with the instance on the pedestal,
    // which is a separate pooled object.
    EXPECT_EQ(user->GetCar(), game.LibraryCar(0)) << "the first car is owned and chosen";
    EXPECT_FALSE(Interactable(parts.previousCarButton));
    EXPECT_TRUE(Interactable(parts.nextCarButton));

    // Each row is one request followed by the state expected after it. The two requests beyond the
    // ends repeat the row before them, index and buttons alike.
    struct Step {
        const char *meaning;
        bool next;
        int index;
        bool previousOn, nextOn;
    };
    const Step steps[] = {
        {"on to the locked Jeep", true, 1, true, true},
        {"on to the last car", true, 2, true, false},
        {"a request past the end does nothing", true, 2, true, false},
        {"back to the Jeep", false, 1, true, true},
        {"back to the first", false, 0, false, true},
        {"a request before the start does nothing", false, 0, false, true},
    };
    Game::Car *shown = selection->CurrentCar();
    for (const Step &s : steps) {
        SCOPED_TRACE(s.meaning);
        Game::Car *before = selection->CurrentCar();
        if (s.next)
            selection->OnNextButtonClicked();
        else
            selection->OnPreviousButtonClicked();
        game.Frame();
        EXPECT_EQ(selection->CurrentIndex(), s.index);
        EXPECT_EQ(Interactable(parts.previousCarButton), s.previousOn);
        EXPECT_EQ(Interactable(parts.nextCarButton), s.nextOn);
        ASSERT_NE(selection->CurrentCar(), nullptr);
        EXPECT_EQ(selection->CurrentCar()->Data().Name(),
                  MenuTestContext::kCarNames[static_cast<std::size_t>(s.index)]);
        EXPECT_EQ(selection->CurrentCar()->GetTransform()->Parent(), parts.pedestal);
        EXPECT_EQ(parts.carNameText->GetText(), MenuTestContext::kCarNames[static_cast<std::size_t>(s.index)]);
        // In this library speed rises and defence falls with the index: car 1 shows 2 and 4, and
        // car 2 shows 3 and 3. Sliders left over from the previous car would therefore be noticed
        // at every real step.
        EXPECT_FLOAT_EQ(parts.statusPanel->Speed()->GetSlider()->Value(), static_cast<float>(s.index + 1));
        EXPECT_FLOAT_EQ(parts.statusPanel->Defense()->GetSlider()->Value(), static_cast<float>(5 - s.index));
        // A request past an end keeps the same instance, which is still on the pedestal and so
        // cannot be in its pool. The return is checked only when the car has changed.
        if (before != selection->CurrentCar()) {
            EXPECT_TRUE(game.IsInPool(*before)) << "the last car went back";
        }
        EXPECT_EQ(user->GetCar(), game.LibraryCar(0)) << "a locked car never becomes the user's";
        shown = selection->CurrentCar();
    }
    EXPECT_EQ(shown, selection->CurrentCar());

    // the buttons themselves: a press on a switched-off end button does nothing
    game.Click(*parts.previousCarButton);
    EXPECT_EQ(selection->CurrentIndex(), 0);
    game.Click(*parts.nextCarButton);
    EXPECT_EQ(selection->CurrentIndex(), 1);
}

TEST(CarSelection, ALockedCarIsDarkenedWithItsPedestalUntilAnOwnedOneIsShown) {
    MenuTestContext game;
    const UI::CarSelection::Authored &parts = Parts(game);
    EXPECT_FALSE(parts.lockIcon->ActiveSelf());
    ShowCar(game, kJeep);
    EXPECT_TRUE(parts.lockIcon->ActiveSelf());
    EXPECT_FALSE(Interactable(parts.playButton));
    EXPECT_TRUE(Darkened(game.CarMaterial(kJeep)));
    // The two checks together say that the pedestal is tinted, since it isn't white, but not with
    // the colour used for the car.
    EXPECT_FALSE(Darkened(PedestalMaterial(game))) << "the pedestal has its own locked look";
    EXPECT_NE(PedestalMaterial(game).Color(), glm::vec4(1.0f));

    ShowCar(game, 0);
    EXPECT_FALSE(parts.lockIcon->ActiveSelf());
    EXPECT_TRUE(Interactable(parts.playButton));
    // White is the untinted state, so going back to an owned car has to restore the pedestal
    // completely and not just switch the lock icon off.
    EXPECT_EQ(PedestalMaterial(game).Color(), glm::vec4(1.0f));
    EXPECT_FALSE(Darkened(game.CarMaterial(0)));
}

TEST(CarSelection, LeavingTheMenuOnALockedCarLeavesNothingDarkAndDrivesTheOwnedCar) {
    MenuTestContext game;
    ShowCar(game, kJeep);
    ASSERT_TRUE(Darkened(game.CarMaterial(kJeep)));
    Game::Car *onPedestal = game.Selection()->CurrentCar();
    // The match starts while the locked car is still on the pedestal, so the menu goes away
    // without another car being shown first. The darkening has to be undone on that path too, or
    // the Jeep would be driven dark in the arena.
    ASSERT_TRUE(game.StartMatch());
    EXPECT_FALSE(Darkened(game.CarMaterial(kJeep)));
    // back in its pool before the menu went (a bot may drive it now), not destroyed with the menu
    EXPECT_FALSE(onPedestal->GetGameObject()->IsDestroyed());
    // Having looked at the Jeep last doesn't make it the user's car; the choice stays with the
    // owned one.
    EXPECT_EQ(game.manager->GetPlayer(0)->GetCar(), game.LibraryCar(0));
}

// ---------------------------------------------------------------- shop

TEST(ShopButton, BuysExactlyWhenTheBalanceCoversThePriceAndFollowsEveryCoinChange) {
    struct Case {
        const char *meaning;
        int coins;
        bool canBuy;
    };
    // The limit is inclusive, so 500 coins buy the car at 500 and 499 do not. Starting with the
    // affordable case also means the button must switch itself off again when the balance drops.
    const Case cases[] = {
        {"exactly the price", 500, true},
        {"one coin short", 499, false},
        {"nothing", 0, false},
    };
    MenuTestContext game;
    ShowCar(game, kJeep);
    UI::ShopButton *shop = Parts(game).shopButton;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        game.data->SetCoins(c.coins); // heard at once, without a frame
        EXPECT_EQ(shop->GetButton()->Interactable(), c.canBuy);
        EXPECT_EQ(shop->GetImage()->Color(), c.canBuy ? shop->CanBuyColor() : shop->CannotBuyColor());
        EXPECT_EQ(shop->PriceText()->GetText(), "500");
        EXPECT_TRUE(shop->CoinIcon()->GetGameObject()->ActiveSelf());
    }
    // For an owned car the balance no longer matters: the price gives way to the unlocked text,
    // the coin disappears and the button is off, with a third colour so that it doesn't look like
    // a car the user can't afford.
    ShowCar(game, 0);
    EXPECT_EQ(shop->PriceText()->GetText(), UI::ShopButton::UnlockedText);
    EXPECT_FALSE(shop->CoinIcon()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(shop->GetButton()->Interactable());
    EXPECT_EQ(shop->GetImage()->Color(), shop->UnlockedColor());
}

TEST(ShopButton, AnsweringTheQuestionBuysTheCarOrChangesNothing) {
    struct Case {
        const char *meaning;
        bool yes;
    };
    for (const Case c : {Case{"no", false}, Case{"yes", true}}) {
        SCOPED_TRACE(c.meaning);
        // Each answer gets a game of its own, because a purchase changes the coins, the save file
        // and the user's car, and would carry over into the other case.
        MenuTestContext game({.coins = 700});
        game.Frames(5); // analytics collection decided
        ShowCar(game, kJeep);
        const UI::CarSelection::Authored &parts = Parts(game);
        // The count is taken after the start has settled and the car is shown, so a difference
        // later on can come only from the question and its answer.
        const std::uint64_t events = game.AnalyticsEvents();
        game.Click(*parts.shopButton);
        Windows::Generic *question = Question(game);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->Title()->GetText(), "Confirm Purchase");
        EXPECT_EQ(question->Message()->GetText(), "Buy Jeep for 500?");
        // The left button accepts and the right one declines. Either answer must close the window,
        // so Question has to return null afterwards.
        game.Click(c.yes ? *question->LeftButton() : *question->RightButton());
        EXPECT_EQ(Question(game), nullptr);
        game.Frames(2);

        const std::string guid = MenuTestContext::kCarGuids[kJeep];
        // Declining must leave every trace of a purchase out: the balance, the lock, the user's
        // car, the save file and the event count. The shop button stays usable, so the user can
        // still change their mind.
        if (!c.yes) {
            EXPECT_EQ(game.data->Coins(), 700);
            EXPECT_TRUE(parts.lockIcon->ActiveSelf());
            EXPECT_FALSE(Interactable(parts.playButton));
            EXPECT_TRUE(parts.shopButton->GetButton()->Interactable());
            EXPECT_EQ(game.manager->GetPlayer(0)->GetCar(), game.LibraryCar(0));
            EXPECT_EQ(game.SaveFileText().find(guid), std::string::npos);
            EXPECT_EQ(game.AnalyticsEvents(), events);
            continue;
        }
        // The price of 500 comes off 700. Buying also selects the car: the Jeep becomes the user's
        // without another press, play is switched on, and its identifier is now in the save file.
        EXPECT_EQ(game.data->Coins(), 200);
        EXPECT_EQ(game.Menu()->CoinsText()->GetText(), "200");
        EXPECT_FALSE(parts.lockIcon->ActiveSelf());
        EXPECT_TRUE(Interactable(parts.playButton));
        EXPECT_EQ(parts.shopButton->PriceText()->GetText(), "UNLOCKED");
        EXPECT_FALSE(Darkened(game.CarMaterial(kJeep)));
        EXPECT_EQ(game.manager->GetPlayer(0)->GetCar(), game.LibraryCar(kJeep));
        EXPECT_NE(game.SaveFileText().find(guid), std::string::npos);
        EXPECT_EQ(game.AnalyticsEvents(), events + 1) << "one purchase event";
        EXPECT_TRUE(game.Selection()->UnlockedCars()[kJeep]);
    }
}

// ---------------------------------------------------------------- pedestal

TEST(PedestalRotation, DraggingHalfTheScreenLeftAtSpeed360TurnsThePedestalHalfWayRound) {
    MenuTestContext game;
    Engine::Transform *pedestal = Parts(game).pedestal;
    const glm::quat start = pedestal->Rotation();
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    // A quaternion and its negative describe the same rotation, hence the absolute value. A dot
    // product of 0.9999 allows an error of about 1.6 degrees. The turn is multiplied on the left,
    // so it is taken about the world's up axis, whatever the pedestal's starting rotation.
    const auto turnedBy = [&](float degrees) {
        const glm::quat expected = glm::angleAxis(glm::radians(degrees), up) * start;
        return std::abs(glm::dot(expected, pedestal->Rotation())) > 0.9999f;
    };
    // a quarter first, so the sign shows: to the left turns the positive way
    game.Drag({900.0f, 500.0f}, {580.0f, 500.0f}, 4);
    EXPECT_TRUE(turnedBy(90.0f));
    game.Drag({900.0f, 500.0f}, {580.0f, 500.0f}, 8);
    EXPECT_TRUE(turnedBy(180.0f)) << "half the width in all";
    game.Drag({300.0f, 500.0f}, {940.0f, 500.0f}, 5);
    EXPECT_TRUE(turnedBy(0.0f)) << "back to the right";
}

TEST(MainMenu, ANicknameTooLongForItsLabelEndsInAnEllipsisAndEveryCharacterShows) {
    MenuTestContext game;
    UI::MainMenu *menu = game.Menu();
    ASSERT_NE(menu, nullptr);
    game.data->SetNickname(std::string("WWWWWWWWWWWWWWWW")); // sixteen of the widest letter
    game.Frame();
    const Engine::Text &label = *menu->NicknameText();
    EXPECT_EQ(label.GetText(), "WWWWWWWWWWWWWWWW") << "the name itself is whole";
    const std::string &shown = label.ShownText();
    // The ellipsis takes three bytes in UTF-8, so four is the least that leaves room for part of
    // the name before it. Stopping here also keeps size() - 3 below from wrapping round on a
    // shorter string.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6") << shown;
    EXPECT_EQ(label.Layout().LineCount(), 1);
    // Half a pixel of tolerance absorbs rounding in the measured text width.
    EXPECT_LE(label.Layout().Extent().x,
              label.GetGameObject()->GetComponent<Engine::RectTransform>()->Rect().size.x + 0.5f);

    game.data->SetNickname(std::string("Ace\xF0\x9F\x9A\x97")); // with a car emoji
    game.Frame();
    // The emoji is one character of four bytes, so the name is seven bytes long but only four
    // characters. It has to come through byte for byte, without an ellipsis or a cut inside the
    // emoji.
    EXPECT_EQ(label.ShownText(), "Ace\xF0\x9F\x9A\x97") << "a short name is not cut";
}
