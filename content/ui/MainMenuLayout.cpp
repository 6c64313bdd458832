/*
 * Builds the main menu in one pass: first the showroom with its pedestal and camera spot, then the
 * canvas with its panels and buttons, and last the behaviours that receive those parts by pointer.
 * Nothing is looked up by name, so each part must exist before the behaviour that uses it is set
 * up, and clicks are subscribed at the very end. The layout owns the pedestal's mesh and material
 * and the sprite set, and hands pointers to them to the objects it creates. Whether a settings
 * window exists is asked once during the build and decides where the coins panel rests and how it
 * moves.
 */
#include "content/ui/MainMenuLayout.h"

#include "content/ui/UserButtonLayout.h"

// Sections: the showroom (turntable, camera spot); the canvas (panels,
// carousel, stats, shop view).

#include "combat/MaterialEditor.h"
#include "content/art/MeshBuilder.h"
#include "content/ui/ShowroomCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/CarSelection.h"
#include "ui/DefaultButton.h"
#include "ui/MainMenu.h"
#include "ui/MainMenuCompositor.h"
#include "ui/PedestalRotation.h"
#include "ui/ShopButton.h"
#include "ui/StatDisplay.h"
#include "ui/StatusPanel.h"
#include "ui/UIManager.h"
#include "uikit/PositionTweener.h"
#include "uikit/SlicedFilledImage.h"
#include "uikit/SlicedFilledImageSlider.h"

namespace Zindar::Content::Ui {

using namespace Quorv::Zindar;
using namespace MenuWidgets;
using Engine::TextAnchor;
using Quorv::UIKit::Tweeners::PositionTweener;

namespace {

// The pedestal's origin lies on its upper face, so the mesh is built downwards from zero and a car
// placed at the origin stands on top.
constexpr glm::vec3 kPedestalTop{0.0f, 0.35f, 0.0f};
constexpr glm::vec3 kCameraSpot{0.0f, 3.1f, -8.2f};
constexpr glm::vec3 kCameraLooksAt{0.0f, 1.0f, 0.0f};
const glm::vec4 kPedestalPaint{0.78f, 0.80f, 0.86f, 1.0f};
const glm::vec4 kPedestalRim{1.0f, 0.78f, 0.25f, 1.0f};
const glm::vec4 kShowroomFloor{0.42f, 0.45f, 0.52f, 1.0f};
const glm::vec4 kLockedTint{0.28f, 0.30f, 0.36f, 1.0f};
const glm::vec4 kTrack{0.05f, 0.06f, 0.09f, 0.85f};
const glm::vec4 kStatFill{0.35f, 0.80f, 1.0f, 1.0f};
const glm::vec4 kCanBuy{0.18f, 0.66f, 0.30f, 1.0f};
const glm::vec4 kCannotBuy{0.42f, 0.42f, 0.46f, 1.0f};
const glm::vec4 kUnlocked{0.16f, 0.45f, 0.85f, 1.0f};
constexpr float kMargin = 24.0f;
constexpr float kTween = 0.35f; // seconds a panel takes to slide

// Each call adds another tweener, so call it once per panel.
PositionTweener *Slides(Engine::RectTransform *rect) { return rect->GetGameObject()->AddComponent<PositionTweener>(); }

// A stat's name over its bar; the bar is full at the layout's maximum.
UI::StatDisplay *StatRow(Engine::World &world, Engine::Transform *panel, const Sprites &sprites, const char *name,
                         float top) {
    Engine::RectTransform *row = Rect(world, panel, name, {0.5f, 1.0f}, {0.0f, top}, {220.0f, 56.0f});
    Label(Rect(world, row->GetTransform(), "Label", {0.0f, 1.0f}, {0.0f, 0.0f}, {220.0f, 28.0f}), 22.0f, true,
          TextAnchor::MiddleLeft)
        ->SetText(name);
    Engine::RectTransform *track = Rect(world, row->GetTransform(), "Bar", {0.0f, 0.0f}, {0.0f, 4.0f}, {220.0f, 18.0f});
    // The parts of the bar are decoration and take no presses.
    Fill(track, sprites.button, kTrack, true)->SetRaycastTarget(false);
    // the fill's rounded ends keep their shape however short the bar
    Engine::RectTransform *fill = Stretched(world, track->GetTransform(), "Fill", 3.0f);
    auto *fillImage = fill->GetGameObject()->AddComponent<Quorv::UIKit::SlicedFilledImage>();
    fillImage->SetSprite(&sprites.button);
    fillImage->SetColor(kStatFill);
    fillImage->SetRaycastTarget(false);
    // Scales the border to 6 units: a border of 20 gives a multiplier of 20 / 6, about 3.33. The
    // track is 18 high with a margin of 3 on each side, which leaves 12, just enough for two such
    // ends. A sprite without a border is skipped, as it would give a multiplier of zero.
    if (sprites.button.Border().x > 0.0f) fillImage->SetPixelsPerUnitMultiplier(sprites.button.Border().x / 6.0f);
    auto *slider = track->GetGameObject()->AddComponent<Quorv::UIKit::SlicedFilledImageSlider>();
    slider->SetImage(fillImage);
    slider->SetMinValue(0.0f);
    auto *display = row->GetGameObject()->AddComponent<UI::StatDisplay>();
    display->SetSlider(slider);
    // The rows share one maximum, so bars of equal length mean equal values across the three
    // stats.
    display->SetMaxValue(MainMenuLayout::kStatMaximum);
    return display;
}

// A padlock from plain shapes: a shackle of three bars over a rounded body.
Engine::GameObject *LockIcon(Engine::World &world, Engine::Transform *parent, const Sprites &sprites) {
    // The legs hang 56 units from the top of a 104 unit frame, down to 48 above its foot, and the
    // body is 64 high, so they overlap by 16 and the body, added later, hides their ends. The top
    // bar is 64 wide, which matches the outer edges of the legs at 10 and 74.
    Engine::RectTransform *lock = Rect(world, parent, "LockIcon", {0.5f, 0.5f}, {0.0f, 150.0f}, {84.0f, 104.0f});
    Engine::Transform *t = lock->GetTransform();
    const auto bar = [&](const char *name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        // The lock stands in front of the car, so its parts let presses through to the drag area
        // below.
        Fill(Rect(world, t, name, anchor, position, size), sprites.button, kBorderColor, true)->SetRaycastTarget(false);
    };
    bar("ShackleLeft", {0.0f, 1.0f}, {10.0f, 0.0f}, {16.0f, 56.0f});
    bar("ShackleRight", {1.0f, 1.0f}, {-10.0f, 0.0f}, {16.0f, 56.0f});
    bar("ShackleTop", {0.5f, 1.0f}, {0.0f, 0.0f}, {64.0f, 16.0f});
    Engine::RectTransform *body = Rect(world, t, "Body", {0.5f, 0.0f}, {0.0f, 0.0f}, {84.0f, 64.0f});
    Fill(body, sprites.button, kBorderColor, true)->SetRaycastTarget(false);
    Fill(Rect(world, body->GetTransform(), "Keyhole", {0.5f, 0.5f}, {0.0f, 2.0f}, {20.0f, 20.0f}), sprites.round,
         {0.12f, 0.10f, 0.06f, 1.0f}, false)
        ->SetRaycastTarget(false);
    return lock->GetGameObject();
}

} // namespace

MainMenuLayout::MainMenuLayout() { _pedestalMaterial.SetSmoothness(1.0f); }

MainMenuLayout::~MainMenuLayout() = default;

// Keeps one sprite set and makes a new one when a different atlas is passed, compared by address.
// Replacing the set destroys the old sprites, so a menu built with the earlier atlas must be gone
// by then. The first test makes the set on the first call even when the atlas is null.
const Sprites &MainMenuLayout::SpritesFor(const IconAtlas *atlas) {
    if (!_sprites || _spritesAtlas != atlas) {
        _sprites = std::make_unique<Sprites>(atlas);
        _spritesAtlas = atlas;
    }
    return *_sprites;
}

// With `dressed` false the showroom gets no mesh, no renderer and no materials, while the objects,
// the behaviours and their wiring are the same.
void MainMenuLayout::Build(Engine::World &world, const IconAtlas *atlas, const Engine::AudioClip *clickSound,
                           bool dressed) {
    const Sprites &sprites = SpritesFor(atlas);

    // ---------------------------------------------------------------- the showroom
    Engine::GameObject *showroom = world.CreateGameObject("Showroom");
    Engine::GameObject *pedestal = world.CreateGameObject("Pedestal", &showroom->GetTransform());
    pedestal->GetTransform().SetLocalPosition(kPedestalTop);
    pedestal->GetTransform().SetLocalEulerAngles({0.0f, kPedestalYaw, 0.0f});
    auto *pedestalLook = pedestal->AddComponent<Game::MaterialEditor>();
    pedestalLook->SetDisabledColor(kLockedTint);
    if (dressed) {
        // The mesh is made on the first dressed build and reused by later ones.
        if (!_pedestalMesh) {
            Art::MeshBuilder builder;
            // Centred half its height below the origin, so that the upper face comes out at zero.
            builder.Cylinder({0.0f, -kPedestalTop.y * 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, 3.3f, kPedestalTop.y, 64,
                             kPedestalPaint);
            builder.Torus({0.0f, -0.04f, 0.0f}, {0.0f, 1.0f, 0.0f}, 3.3f, 0.06f, 64, 6, kPedestalRim);
            // The floor is 0.34 below the pedestal's origin, which itself is at 0.35, so it ends
            // up 0.01 above the showroom's zero level.
            builder.FlatRing({0.0f, -kPedestalTop.y + 0.01f, 0.0f}, 0.0f, 22.0f, 64, kShowroomFloor);
            _pedestalMesh = std::make_unique<Engine::Mesh>("Pedestal");
            builder.Build(*_pedestalMesh);
        }
        // the turntable's look turns with it; the car stands on its top
        Engine::GameObject *look = world.CreateGameObject("Turntable", &pedestal->GetTransform());
        look->AddComponent<Engine::MeshRenderer>(_pedestalMesh.get(), &_pedestalMaterial);
        // The same material the renderer draws with, so the tint for a locked car reaches the
        // turntable.
        pedestalLook->SetMaterials({&_pedestalMaterial});
    }
    Engine::GameObject *spot = world.CreateGameObject("CameraSpot", &showroom->GetTransform());
    // The position comes first, because the direction to the target depends on it.
    spot->GetTransform().SetPosition(kCameraSpot);
    spot->GetTransform().LookAt(kCameraLooksAt);
    spot->AddComponent<ShowroomCamera>();

    // ---------------------------------------------------------------- the canvas
    Engine::Transform *safe = nullptr;
    // Fills in `safe`, the transform under which the whole menu is placed.
    MakeCanvas(world, nullptr, "MainMenuCanvas", kSortingOrder, safe);
    Engine::RectTransform *menuRect = Stretched(world, safe, "MainMenu");
    Engine::Transform *menu = menuRect->GetTransform();

    // the drag that turns the car lies under everything else
    Engine::RectTransform *dragArea = Stretched(world, menu, "PedestalDrag");
    Fill(dragArea, sprites.white, glm::vec4(0.0f), false); // unseen, but it takes the presses
    auto *rotation = dragArea->GetGameObject()->AddComponent<UI::PedestalRotation>();
    rotation->SetPedestal(&pedestal->GetTransform());
    rotation->SetRotateSpeed(kRotateSpeed);

    // the carousel, in the middle between the side panels
    Engine::RectTransform *carArea = Rect(world, menu, "CarSelection", {0.5f, 0.5f}, {0.0f, 0.0f}, {680.0f, 0.0f});
    // Anchored from the bottom edge to the top one, so the height of 0 given above means the full
    // height of the menu, while the width stays at 680.
    carArea->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    Engine::Transform *cars = carArea->GetTransform();
    // under the top banner
    Engine::Text *carName =
        Label(Rect(world, cars, "CarName", {0.5f, 1.0f}, {0.0f, -76.0f}, {480.0f, 64.0f}), 50.0f, true);
    // A name is shown as it is written, with any markup characters visible.
    carName->SetRichText(false);
    UI::DefaultButton *previous = MakeButton(world, cars, "PreviousButton", sprites, {0.0f, 0.5f}, {8.0f, 20.0f},
                                             {88.0f, 110.0f}, "<", 56.0f, clickSound);
    UI::DefaultButton *next = MakeButton(world, cars, "NextButton", sprites, {1.0f, 0.5f}, {-8.0f, 20.0f},
                                         {88.0f, 110.0f}, ">", 56.0f, clickSound);
    Engine::GameObject *lock = LockIcon(world, cars, sprites);

    // The button that buys the shown car, not the one that opens the shop view. It carries a plain
    // Button and a ShopButton instead of a DefaultButton, which is why its click is subscribed
    // through buyControl below.
    Engine::RectTransform *buyRect = Rect(world, cars, "ShopButton", {0.5f, 0.0f}, {0.0f, kMargin}, {300.0f, 92.0f});
    Fill(buyRect, sprites.button, kCanBuy, true);
    auto *buyControl = buyRect->GetGameObject()->AddComponent<Engine::Button>();
    Engine::Image *coin =
        Fill(Rect(world, buyRect->GetTransform(), "CoinIcon", {0.0f, 0.5f}, {22.0f, 0.0f}, {56.0f, 56.0f}),
             sprites.coin, glm::vec4(1.0f), false);
    coin->SetPreserveAspect(true);
    // A press on the coin has to reach the button under it.
    coin->SetRaycastTarget(false);
    Engine::Text *price = Label(Stretched(world, buyRect->GetTransform(), "PriceText", 6.0f), 40.0f, true);
    auto *shop = buyRect->GetGameObject()->AddComponent<UI::ShopButton>();
    shop->SetParts(price, coin);
    shop->SetColors(kUnlocked, kCanBuy, kCannotBuy);

    // the user's panel, top left: nickname and its edit button
    Engine::RectTransform *userInfo =
        Rect(world, menu, "UserInfoPanel", {0.0f, 1.0f}, {kMargin, -kMargin}, {340.0f, 84.0f});
    Fill(userInfo, sprites.panel, kPanelColor, true);
    // Starts 20 units in and is 226 wide, so it ends at 246, exactly where the edit button begins:
    // 340 - 10 - 84.
    Engine::Text *nickname =
        Label(Rect(world, userInfo->GetTransform(), "Nickname", {0.0f, 0.5f}, {20.0f, 0.0f}, {226.0f, 64.0f}), 32.0f,
              true, TextAnchor::MiddleLeft);
    nickname->SetRichText(false);
    nickname->SetEllipsis(true); // a long name ends in "…" before the edit button
    UI::DefaultButton *edit = MakeButton(world, userInfo->GetTransform(), "EditNicknameButton", sprites, {1.0f, 0.5f},
                                         {-10.0f, 0.0f}, {84.0f, 64.0f}, "Edit", 24.0f, clickSound);

    // coins and settings, top right
    const bool hasSettings = Managers::UIManager::Instance() && Managers::UIManager::Instance()->HasSettingsWindow();
    // Made even when there is no settings window, since MainMenu is given the object and its click
    // is subscribed either way.
    UI::DefaultButton *settings = MakeButton(world, menu, "SettingsButton", sprites, {1.0f, 1.0f}, {-kMargin, -kMargin},
                                             {150.0f, 84.0f}, "Settings", 26.0f, clickSound);
    // Beside the settings button the panel's right edge is at -24 - 150 - 16 = -190, otherwise at
    // the margin of -24.
    const float coinsRight = hasSettings ? -kMargin - 150.0f - 16.0f : -kMargin;
    // wide enough for the largest balance at a size that still reads well (MainMenu shrinks it to fit)
    Engine::RectTransform *coinsPanel =
        Rect(world, menu, "CoinsPanel", {1.0f, 1.0f}, {coinsRight, -kMargin}, {320.0f, 84.0f});
    Fill(coinsPanel, sprites.panel, kPanelColor, true);
    Engine::Image *coinsIcon =
        Fill(Rect(world, coinsPanel->GetTransform(), "CoinIcon", {0.0f, 0.5f}, {16.0f, 0.0f}, {56.0f, 56.0f}),
             sprites.coin, glm::vec4(1.0f), false);
    coinsIcon->SetPreserveAspect(true);
    coinsIcon->SetRaycastTarget(false);
    // Right-aligned, so the figures grow towards the icon. The box begins at 320 - 18 - 230 = 72,
    // where the icon ends.
    Engine::Text *coins =
        Label(Rect(world, coinsPanel->GetTransform(), "Coins", {1.0f, 0.5f}, {-18.0f, 0.0f}, {230.0f, 64.0f}), 40.0f,
              true, TextAnchor::MiddleRight);
    // a balance is never cut onto a second line
    coins->SetHorizontalOverflow(Engine::HorizontalOverflow::Overflow);

    // the shown car's stats, left
    Engine::RectTransform *stats = Rect(world, menu, "StatusPanel", {0.0f, 0.5f}, {kMargin, -10.0f}, {256.0f, 230.0f});
    Fill(stats, sprites.panel, kPanelColor, true);
    // Rows are 68 apart and 56 high, which leaves 12 between them, and the last one ends at 210 in
    // a panel of 230.
    UI::StatDisplay *speed = StatRow(world, stats->GetTransform(), sprites, "Speed", -18.0f);
    UI::StatDisplay *agility = StatRow(world, stats->GetTransform(), sprites, "Agility", -86.0f);
    UI::StatDisplay *defense = StatRow(world, stats->GetTransform(), sprites, "Defense", -154.0f);
    auto *status = stats->GetGameObject()->AddComponent<UI::StatusPanel>();
    // Three arguments of the same type: swapping two would compile and show a stat under the wrong
    // name.
    status->SetDisplays(speed, agility, defense);

    // the shop view's buttons, bottom left and top left; play, bottom right
    UI::DefaultButton *openShop = MakeButton(world, menu, "OpenShopButton", sprites, {0.0f, 0.0f}, {kMargin, kMargin},
                                             {240.0f, 92.0f}, "SHOP", 40.0f, clickSound);
    // Has the same corner as the user's panel. Both get a tweener further down, so the compositor
    // can bring one in as the other leaves.
    UI::DefaultButton *back = MakeButton(world, menu, "BackButton", sprites, {0.0f, 1.0f}, {kMargin, -kMargin},
                                         {200.0f, 84.0f}, "< Back", 34.0f, clickSound);
    UI::DefaultButton *play = MakeButton(world, menu, "PlayButton", sprites, {1.0f, 0.0f}, {-kMargin, kMargin},
                                         {280.0f, 110.0f}, "PLAY", 52.0f, clickSound, kPlayFaceColor);

    // ---------------------------------------------------------------- behaviour
    auto *selection = menuRect->GetGameObject()->AddComponent<UI::CarSelection>();
    // Gathers what the carousel drives, made in the sections above, and passes it on in one call.
    UI::CarSelection::Authored carousel;
    carousel.carNameText = carName;
    carousel.pedestal = &pedestal->GetTransform();
    carousel.statusPanel = status;
    carousel.nextCarButton = next;
    carousel.previousCarButton = previous;
    carousel.playButton = play;
    carousel.shopButton = shop;
    carousel.lockIcon = lock;
    carousel.pedestalMaterialEditor = pedestalLook;
    selection->SetAuthored(carousel);
    auto *mainMenu = menuRect->GetGameObject()->AddComponent<UI::MainMenu>();
    mainMenu->SetParts(nickname, coins, carArea);
    // Receives the object and not the button, so the whole control can be switched.
    mainMenu->SetSettingsButton(settings->GetGameObject());
    // signing in and out beside the nickname, sliding with its panel
    UserButtonLayout::Build(world, &userInfo->GetGameObject()->GetTransform(), sprites, clickSound, mainMenu,
                            {1.0f, 0.5f}, {96.0f, 0.0f});

    UI::MainMenuCompositor::Authored views;
    // The tweener goes on the object that holds the button's rectangle, so the face and the label
    // move together.
    views.backButtonPositionTweener = Slides(back->GetComponent<Engine::RectTransform>());
    views.coinsPanelPositionTweener = Slides(coinsPanel);
    views.shopButtonPositionTweener = Slides(openShop->GetComponent<Engine::RectTransform>());
    // without a settings window its button stays away, in both views
    views.settingsButtonPositionTweener =
        hasSettings ? Slides(settings->GetComponent<Engine::RectTransform>()) : nullptr;
    views.userInfoPanelPositionTweener = Slides(userInfo);
    const auto ease = Quorv::GamedevKit::Utils::Easings::Type::OutQuad;
    // The show and hide offsets are equal and opposite, so a slide out followed by a slide in ends
    // where it began.
    views.showTweenKey = {{-420.0f, 0.0f}, {kTween, ease}};
    views.hideTweenKey = {{420.0f, 0.0f}, {kTween, ease}};
    // with the settings button away, the coins panel takes its corner
    const float coinsShift = hasSettings ? -(150.0f + 16.0f) : 0.0f;
    // With settings present, hiding moves the panel's right edge from -190 by 166 to -24, the
    // place of the settings button, and showing moves it back. Without settings both offsets are
    // zero and the panel stays put.
    views.coinsPanelShowOffset = {coinsShift, 0.0f};
    views.coinsPanelHideOffset = {-coinsShift, 0.0f};
    // last, so every mover has found its rest position before the back button goes
    auto *compositor = world.CreateGameObject("MainMenuCompositor", menu)->AddComponent<UI::MainMenuCompositor>();
    compositor->SetAuthored(views);

    // Gives the click event of the Button on the same object as the DefaultButton. The component
    // is used without a null check, so it must be there. The events are subscribed at the end
    // because the selection, the menu and the compositor are the receivers and have to exist
    // first.
    auto click = [](UI::DefaultButton *button) { return &button->GetComponent<Engine::Button>()->OnClick(); };
    click(previous)->Subscribe(selection, &UI::CarSelection::OnPreviousButtonClicked);
    click(next)->Subscribe(selection, &UI::CarSelection::OnNextButtonClicked);
    buyControl->OnClick().Subscribe(selection, &UI::CarSelection::OnBuyButtonClicked);
    click(play)->Subscribe(mainMenu, &UI::MainMenu::OnPlayButtonClicked);
    click(edit)->Subscribe(mainMenu, &UI::MainMenu::OnEditNicknameClicked);
    click(settings)->Subscribe(mainMenu, &UI::MainMenu::OnSettingsButtonClicked);
    // Opening and leaving the shop view goes to the compositor, while the other clicks go to the
    // carousel or the menu.
    click(openShop)->Subscribe(compositor, &UI::MainMenuCompositor::ShowShopMenu);
    click(back)->Subscribe(compositor, &UI::MainMenuCompositor::HideShopMenu);
}

} // namespace Zindar::Content::Ui
