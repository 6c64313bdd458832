/*
 * Builds the sign-in screen as a template: a dark background, the crown and titles, a ring of dots
 * and a status line. The first request for the template makes the sprites and the prefab, and
 * later requests return the same prefab. The build function reads the sprites through the layout
 * object, so that object has to stay alive and in place while the template is used. The tree is
 * made from back to front, and the sign-in component comes last and receives the rectangles, ring
 * and status text it works with.
 */
#include "content/ui/SignInLayout.h"

#include "content/ui/IconAtlas.h"
#include "content/ui/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "kit/InfiniteRotator.h"
#include "ui/SignIn.h"

#include <glm/vec4.hpp>

#include <cmath>

namespace Zindar::Content::Ui {

using MenuWidgets::Picture;

namespace {

const glm::vec4 kBackground{0.07f, 0.08f, 0.12f, 1.0f};
const glm::vec4 kBand{1.0f, 0.82f, 0.25f, 0.07f};
const glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
const glm::vec4 kMuted{0.72f, 0.76f, 0.84f, 1.0f};

// Cuts the icon out of the atlas, with its border, or makes a plain square of kIconPixels a side
// when there is no atlas. The colour `plain` counts only in the second case; with an atlas the
// picture keeps its own colours.
Engine::Sprite MakeSprite(const IconAtlas *atlas, Icon icon, const char *name, glm::vec4 plain) {
    if (!atlas) return Engine::Sprite(name, glm::vec2(static_cast<float>(IconAtlas::kIconPixels)), plain);
    const IconRect r = atlas->Rect(icon);
    return Engine::Sprite(name, &atlas->GetTexture(), Engine::UiRect{glm::vec2(r.x, r.y), glm::vec2(r.width, r.height)},
                          atlas->Border(icon));
}

// Sets no anchors, so the position is measured from wherever a new RectTransform is anchored. A
// caller that wants other anchors sets them afterwards, as the band does.
Engine::RectTransform *Centered(Engine::World &world, Engine::Transform *parent, const char *name, glm::vec2 position,
                                glm::vec2 size) {
    auto *rect = world.CreateGameObject(name, parent)->AddComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Takes no presses, so a text never catches a click meant for what lies behind it.
Engine::Text *Label(Engine::RectTransform *rect, const char *text, float size, bool bold, glm::vec4 color) {
    auto *label = rect->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(bold);
    label->SetColor(color);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetEffect(Engine::Text::Effect::Shadow);
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

struct SignInLayout::Sprites {
    explicit Sprites(const IconAtlas *atlas)
        : crown(MakeSprite(atlas, Icon::Crown, "sign_in_crown", kGold)),
          ring(MakeSprite(atlas, Icon::JoystickRing, "sign_in_ring", glm::vec4(1.0f))),
          white(MakeSprite(atlas, Icon::White, "sign_in_fill", glm::vec4(1.0f))),
          dot(MakeSprite(atlas, Icon::JoystickKnob, "sign_in_dot", glm::vec4(1.0f))) {}

    Engine::Sprite crown;
    Engine::Sprite ring;
    Engine::Sprite white;
    Engine::Sprite dot;
};

// Constructor and destructor are defined here because the header only declares Sprites and Prefab,
// and a unique_ptr needs the complete type to delete what it holds.
SignInLayout::SignInLayout() = default;
SignInLayout::~SignInLayout() = default;

// The atlas matters on the first call only; a later call with another one gets the first template
// back. The closure holds `this`, not copies of the sprites.
const Engine::Prefab *SignInLayout::Template(const IconAtlas *atlas) {
    if (_template) return _template.get();
    _sprites = std::make_unique<Sprites>(atlas);
    _template = std::make_unique<Engine::Prefab>(
        "SignIn", [this](Engine::World &world, Engine::Transform *parent) { return BuildTree(world, parent); });
    return _template.get();
}

// Runs once for each copy of the template and changes nothing in the layout, so copies share its
// sprites.
Engine::GameObject *SignInLayout::BuildTree(Engine::World &world, Engine::Transform *parent) const {
    Engine::GameObject *root = world.CreateGameObject("SignIn", parent);
    auto *canvasRect = root->AddComponent<Engine::RectTransform>();
    auto *canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({1280.0f, 720.0f});
    // Halfway between matching the width and matching the height of the 1280 by 720 reference.
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortingOrder(kSortingOrder);

    // whatever the plate leaves uncovered on a squarer window is as dark; both take every press
    auto *backdrop = world.CreateGameObject("Backdrop", &root->GetTransform())->AddComponent<Engine::RectTransform>();
    // Follows the window through its anchors, so unlike the plate it needs no fitting later and is
    // not passed to the sign-in component.
    backdrop->Stretch();
    auto *backdropImage = backdrop->GetGameObject()->AddComponent<Engine::Image>();
    backdropImage->SetSprite(&_sprites->white);
    backdropImage->SetColor(kBackground);
    // a 16:9 plate the screen stretches over the window
    Engine::RectTransform *background =
        Centered(world, &root->GetTransform(), "Background", {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto *plate = background->GetGameObject()->AddComponent<Engine::Image>();
    plate->SetSprite(&_sprites->white);
    plate->SetColor(kBackground);
    // With anchors at both sides of the plate the width is an addition to the plate's own, so 0
    // means exactly as wide as the plate. The height stays 300, as both vertical anchors are 0.5.
    Engine::RectTransform *band = Centered(world, background->GetTransform(), "Band", {0.0f, 40.0f}, {0.0f, 300.0f});
    band->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    Picture(band, _sprites->white, kBand);
    Picture(Centered(world, background->GetTransform(), "Halo", {0.0f, 40.0f}, {560.0f, 560.0f}), _sprites->ring,
            {1.0f, 0.82f, 0.25f, 0.06f});

    // everything that must stay clear of a notch lives in the safe area
    Engine::GameObject *safe = world.CreateGameObject("SafeArea", &root->GetTransform());
    safe->AddComponent<Engine::RectTransform>()->Stretch();
    safe->AddComponent<Engine::SafeArea>();
    Engine::Transform *content = &safe->GetTransform();

    Engine::Image *crown =
        Picture(Centered(world, content, "Crown", {0.0f, 150.0f}, {170.0f, 170.0f}), _sprites->crown, glm::vec4(1.0f));
    crown->SetPreserveAspect(true);
    Label(Centered(world, content, "Title", {0.0f, 16.0f}, {900.0f, 170.0f}), "ZINDAR", 120.0f, true, glm::vec4(1.0f));
    Label(Centered(world, content, "Subtitle", {0.0f, -76.0f}, {900.0f, 40.0f}), "CAR COMBAT ARENA", 28.0f, true,
          kGold);

    // a wheel of dots fading round, turning while the game waits
    Engine::RectTransform *ringRect = Centered(world, content, "BusyRing", {0.0f, -170.0f}, {76.0f, 76.0f});
    // Sine gives x and cosine gives y, so dot 0 is at the top and the rest follow clockwise on a
    // radius of 30. Dot 0 is at (0, 30), 14 wide and opaque; dot 5 at (0, -30), 11.5 wide with
    // alpha 0.6; dot 9 ends at 9.5 and 0.28. The largest reaches 30 + 7 = 37, inside the ring's
    // half size of 38.
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kDots;
        const float fade = 1.0f - 0.8f * static_cast<float>(i) / kDots;
        Picture(Centered(world, ringRect->GetTransform(), "Dot", {30.0f * std::sin(angle), 30.0f * std::cos(angle)},
                         glm::vec2(14.0f - 5.0f * static_cast<float>(i) / kDots)),
                _sprites->dot, {kGold.r, kGold.g, kGold.b, fade});
    }
    // The rotator turns the parent, so the dots keep their places relative to it and need no
    // updates of their own.
    ringRect->GetGameObject()->AddComponent<Quorv::GamedevKit::Utils::InfiniteRotator>()->SetRotationRate(
        {0.0f, 0.0f, -300.0f});
    // Starts switched off; the sign-in component gets the object below.
    ringRect->GetGameObject()->SetActive(false);
    Engine::Text *status =
        Label(Centered(world, content, "Status", {0.0f, -240.0f}, {900.0f, 44.0f}), "", 30.0f, false, kMuted);

    auto *signIn = root->AddComponent<Quorv::Zindar::UI::SignIn>();
    // The plate first, then the canvas rectangle it has to cover.
    signIn->SetRects(background, canvasRect);
    signIn->SetBusyParts(ringRect->GetGameObject(), status);
    return root;
}

} // namespace Zindar::Content::Ui
