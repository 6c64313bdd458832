/*
 * Builds two canvases under one root: a small strip that leaves the rest of the screen open to
 * presses, and a card over a dim layer that blocks them. Each canvas carries the view component
 * that works it, and Build hands that component the pieces it has to change. The whole tree is put
 * together inside one construction scope, so the views wake with their parts in place. The images
 * draw from sprites owned by the layout, not by the scene.
 */
#include "content/ui/AdLayout.h"

#include "content/ui/IconAtlas.h"
#include "content/ui/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/AdBanner.h"
#include "ui/AdInterstitial.h"
#include "ui/AudibleButton.h"

#include <glm/vec4.hpp>

namespace Zindar::Content::Ui {

using namespace Quorv::Zindar;

using MenuWidgets::Rect;
using MenuWidgets::Stretched;

namespace {

const glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.82f};
const glm::vec4 kStripColor{0.08f, 0.09f, 0.14f, 0.97f};
const glm::vec4 kCardColor{0.10f, 0.12f, 0.18f, 1.0f};
const glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
const glm::vec4 kTagText{0.10f, 0.08f, 0.02f, 1.0f};
const glm::vec4 kMuted{0.72f, 0.76f, 0.84f, 1.0f};
const glm::vec4 kCloseFace{0.20f, 0.22f, 0.28f, 1.0f};

// Unlike the menus' fills, these take no press unless told to.
Engine::Image *Fill(Engine::RectTransform *rect, const Engine::Sprite &sprite, glm::vec4 color, bool sliced,
                    bool takesPresses = false) {
    // The shared helper's own setting is overruled here, so decoration such as faces, tags and the
    // crown lets a press through to whatever lies behind it.
    Engine::Image *image = MenuWidgets::Fill(rect, sprite, color, sliced);
    image->SetRaycastTarget(takesPresses);
    return image;
}

Engine::Text *Label(Engine::RectTransform *rect, const char *text, float size, bool bold, glm::vec4 color,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
    Engine::Text *label = MenuWidgets::Label(rect, size, bold, alignment);
    label->SetText(text);
    label->SetColor(color);
    return label;
}

// `dim`, when given, covers the whole window under the safe area, notch
// included, and takes every press.
Engine::GameObject *MakeCanvas(Engine::World &world, Engine::Transform *parent, const char *name, int order,
                               Engine::Transform *&safeArea, const Engine::Sprite *dim = nullptr) {
    Engine::GameObject *root = MenuWidgets::MakeCanvasRoot(world, parent, name, order);
    // The dim hangs from the canvas root and is made before the safe area, so it is not shrunk by
    // the safe area's insets and comes ahead of the card among the root's children.
    if (dim) Fill(Stretched(world, &root->GetTransform(), "Dim", 0.0f), *dim, kDim, false, true);
    safeArea = MenuWidgets::MakeSafeArea(world, root);
    return root;
}

} // namespace

// Held through a pointer, so the sprites keep their addresses for as long as the layout lives, and
// the header needs only a forward declaration.
struct AdLayout::Sprites {
    explicit Sprites(const IconAtlas *atlas)
        : panel(MenuWidgets::Sprites::Make(atlas, Icon::Panel, "ad_panel")),
          button(MenuWidgets::Sprites::Make(atlas, Icon::Button, "ad_button")),
          white(MenuWidgets::Sprites::Make(atlas, Icon::White, "ad_fill")),
          round(MenuWidgets::Sprites::Make(atlas, Icon::RoundButton, "ad_round")),
          crown(MenuWidgets::Sprites::Make(atlas, Icon::Crown, "ad_crown")) {}

    Engine::Sprite panel;
    Engine::Sprite button;
    Engine::Sprite white;
    Engine::Sprite round;
    Engine::Sprite crown;
};

// Both are defined here because a unique_ptr can only delete Sprites where the struct is complete,
// which it is not in the header.
AdLayout::AdLayout() = default;
AdLayout::~AdLayout() = default;

AdLayout::Views AdLayout::Build(Engine::World &world, const IconAtlas *atlas, const Engine::AudioClip *clickSound,
                                Engine::Transform *parent) {
    // Made on the first call only. A later call shares these sprites with the earlier views, and
    // its atlas argument is not used.
    if (!_sprites) _sprites = std::make_unique<Sprites>(atlas);
    const Sprites &sprites = *_sprites;
    // Held until Build returns: components added below do not wake before their parts, headline
    // and click handler are set.
    Engine::World::ConstructionScope scope(world);
    Views views;
    views.root = world.CreateGameObject("HouseAds", parent);
    // Only a root of its own is kept across scene loads; under a given parent, the ads live and
    // die with that parent.
    if (!parent) world.DontDestroyOnLoad(views.root);
    Engine::Transform *root = &views.root->GetTransform();

    // ---------------------------------------------------------------- the banner
    Engine::Transform *safe = nullptr;
    Engine::GameObject *bannerCanvas = MakeCanvas(world, root, "AdBanner", kBannerSortingOrder, safe);
    // placed and sized by the banner it shows; a real banner's taps stay on it
    Engine::RectTransform *strip = Rect(world, safe, "Banner", {0.5f, 1.0f}, {0.0f, 0.0f}, {400.0f, 62.0f});
    // The gold shape is the strip's rim: the face laid over it is inset by 3 on each side. The
    // rim's image takes the presses for the whole strip, since the face, tag and label take none.
    Fill(strip, sprites.button, kGold, true, true);
    Fill(Stretched(world, strip->GetTransform(), "Face", 3.0f), sprites.button, kStripColor, true);
    Engine::RectTransform *tag = Rect(world, strip->GetTransform(), "Tag", {0.0f, 0.5f}, {12.0f, 0.0f}, {48.0f, 30.0f});
    Fill(tag, sprites.button, kGold, true);
    Label(Stretched(world, tag->GetTransform(), "Text", 0.0f), "AD", 20.0f, true, kTagText)
        ->SetEffect(Engine::Text::Effect::None);
    Engine::RectTransform *headlineRect = Stretched(world, strip->GetTransform(), "Headline", 0.0f);
    headlineRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors span the strip, so the size is the strip's own less 84. At the starting width of
    // 400 the headline is 316 wide, and with its centre moved 30 to the right it runs from 72 to
    // 388. It follows when the strip is resized.
    headlineRect->SetSizeDelta({-84.0f, 0.0f});
    headlineRect->SetAnchoredPosition({30.0f, 0.0f}); // clear of the tag
    Engine::Text *bannerHeadline = Label(headlineRect, "Drive in the arena!", 28.0f, true, glm::vec4(1.0f));
    bannerHeadline->SetShrinkToFit(true);
    views.banner = bannerCanvas->AddComponent<UI::AdBanner>();
    views.banner->SetParts(strip, bannerHeadline);

    // ---------------------------------------------------------------- the interstitial
    Engine::GameObject *fullCanvas =
        MakeCanvas(world, root, "AdInterstitial", kInterstitialSortingOrder, safe, &sprites.white);

    Engine::RectTransform *card = Rect(world, safe, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 480.0f});
    // Neither the card nor its contents take presses; a press on them ends at the dim, and only
    // the close button reacts.
    Fill(card, sprites.button, kGold, true);
    Fill(Stretched(world, card->GetTransform(), "Face", 5.0f), sprites.button, kCardColor, true);
    Engine::RectTransform *cardTag =
        Rect(world, card->GetTransform(), "Tag", {0.0f, 1.0f}, {24.0f, -22.0f}, {64.0f, 36.0f});
    Fill(cardTag, sprites.button, kGold, true);
    Label(Stretched(world, cardTag->GetTransform(), "Text", 0.0f), "AD", 24.0f, true, kTagText)
        ->SetEffect(Engine::Text::Effect::None);
    Engine::Image *crown =
        Fill(Rect(world, card->GetTransform(), "Crown", {0.5f, 0.5f}, {0.0f, 120.0f}, {130.0f, 130.0f}), sprites.crown,
             glm::vec4(1.0f), false);
    crown->SetPreserveAspect(true);
    Engine::Text *fullHeadline =
        Label(Rect(world, card->GetTransform(), "Headline", {0.5f, 0.5f}, {0.0f, -5.0f}, {760.0f, 96.0f}),
              "Drive in the arena!", 68.0f, true, glm::vec4(1.0f));
    fullHeadline->SetShrinkToFit(true); // a long car name takes smaller type, never a cut second line
    Label(Rect(world, card->GetTransform(), "Pitch", {0.5f, 0.5f}, {0.0f, -95.0f}, {740.0f, 44.0f}),
          "Faster, tougher, yours: find it in the car shop.", 30.0f, false, kMuted)
        ->SetShrinkToFit(true);
    Label(Rect(world, card->GetTransform(), "Note", {0.5f, 0.5f}, {0.0f, -175.0f}, {740.0f, 40.0f}),
          "ZINDAR  -  CAR COMBAT ARENA", 24.0f, true, kGold);

    // A child of the safe area and not of the card, so it stays in the screen's corner whatever
    // the card's size.
    Engine::RectTransform *close = Rect(world, safe, "CloseButton", {1.0f, 1.0f}, {-24.0f, -24.0f}, {84.0f, 84.0f});
    Fill(close, sprites.round, kGold, false, true);
    Engine::Image *closeFace =
        Fill(Stretched(world, close->GetTransform(), "Face", 5.0f), sprites.round, kCloseFace, false);
    Label(Stretched(world, close->GetTransform(), "Label", 0.0f), "X", 40.0f, true, glm::vec4(1.0f));
    auto *closeControl = close->GetGameObject()->AddComponent<Engine::Button>();
    // The rim takes the press, being on the button's own object, while the button's target graphic
    // is the inner face, so the gold edge is left out of its state changes.
    closeControl->SetTargetGraphic(closeFace);
    close->GetGameObject()->AddComponent<UI::AudibleButton>()->SetOnClickSound(clickSound);
    views.interstitial = fullCanvas->AddComponent<UI::AdInterstitial>();
    views.interstitial->SetHeadline(fullHeadline);
    // The subscription comes after the view exists, and both ends sit under the same canvas
    // object, so they go together when it is destroyed.
    closeControl->OnClick().Subscribe(views.interstitial, &UI::AdInterstitial::OnCloseButtonClicked);
    return views;
}

} // namespace Zindar::Content::Ui
