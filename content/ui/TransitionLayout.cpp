/*
 * Builds the transition screen, a dark plate with a crown and title that can fade and scale. The
 * first use fixes the logo sprite, the pool id and the prefab, and each copy is then built from
 * those stored members. Build is the direct way to a live transition, while Template gives out the
 * prefab itself. In the tree the root carries the fade and the logo object the scale; the
 * compositor is told how to play both ways, and the canvas stays off until the screen is shown.
 */
#include "content/ui/TransitionLayout.h"

#include "content/ui/IconAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/Transition.h"
#include "ui/TransitionCompositor.h"
#include "uikit/FadeTweener.h"
#include "uikit/ScaleTweener.h"

namespace Zindar::Content::Ui {

// Defined where Sprite and Prefab are complete types, which the owning pointers need in order to
// delete them.
TransitionLayout::TransitionLayout() = default;
TransitionLayout::~TransitionLayout() = default;

using Quorv::GamedevKit::DataStructures::TweenKey;
using Quorv::GamedevKit::Utils::Easings;

// Without a parent the copy is marked to survive scene loads; with one, that choice is left to
// whoever owns the parent.
Quorv::Zindar::UI::Transition *TransitionLayout::Build(Engine::World &world, const IconAtlas *atlas,
                                                       Engine::Transform *parent) {
    Engine::GameObject *root = Template(atlas)->Instantiate(world, parent);
    if (!parent) world.DontDestroyOnLoad(root);
    return root->GetComponent<Quorv::Zindar::UI::Transition>();
}

// Both arguments count on the first call only: after Template(atlas, 5), a call with 7 returns the
// same prefab and copies still get id 5. Build comes through here as well, so if a particular id
// is wanted this must be called with it before Build.
const Engine::Prefab *TransitionLayout::Template(const IconAtlas *atlas, int poolId) {
    if (_template) return _template.get();
    _poolId = poolId;
    if (atlas) {
        const IconRect r = atlas->Rect(Icon::Crown);
        _logoSprite = std::make_unique<Engine::Sprite>(
            "transition_logo", &atlas->GetTexture(), Engine::UiRect{glm::vec2(r.x, r.y), glm::vec2(r.width, r.height)});
    } else {
        _logoSprite =
            std::make_unique<Engine::Sprite>("transition_logo", glm::vec2(128.0f), glm::vec4(1.0f, 0.8f, 0.2f, 1.0f));
    }

    // The closure keeps `this` and reads the sprite and the id when a copy is built, so the layout
    // must outlive the template's use and must not move.
    _template = std::make_unique<Engine::Prefab>(
        "Transition", [this](Engine::World &world, Engine::Transform *parent) { return BuildTree(world, parent); });
    return _template.get();
}

Engine::GameObject *TransitionLayout::BuildTree(Engine::World &world, Engine::Transform *parent) const {
    Engine::GameObject *root = world.CreateGameObject("Transition", parent);
    root->AddComponent<Engine::RectTransform>();
    auto *canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({1280.0f, 720.0f});
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortingOrder(kSortingOrder);
    // Starts fully transparent. The group on the root covers the plate and the logo together, so
    // one alpha fades the whole screen.
    root->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
    root->AddComponent<Quorv::UIKit::Tweeners::FadeTweener>();

    // a 16:9 plate that FitBackground stretches over any window
    Engine::GameObject *background = world.CreateGameObject("Background", &root->GetTransform());
    auto *backgroundRect = background->AddComponent<Engine::RectTransform>();
    backgroundRect->SetSizeDelta({1280.0f, 720.0f});
    // No sprite is set, just a flat colour. Unlike the crown and the title it keeps its default
    // handling of presses.
    background->AddComponent<Engine::Image>()->SetColor({0.07f, 0.08f, 0.12f, 1.0f});

    // An empty parent for crown and title, so a single scaler resizes them as one piece.
    Engine::GameObject *logo = world.CreateGameObject("Logo", &root->GetTransform());
    auto *logoRect = logo->AddComponent<Engine::RectTransform>();
    logoRect->SetSizeDelta({360.0f, 240.0f});
    auto *logoScaler = logo->AddComponent<Quorv::UIKit::Tweeners::ScaleTweener>();

    Engine::GameObject *crown = world.CreateGameObject("Crown", &logo->GetTransform());
    auto *crownRect = crown->AddComponent<Engine::RectTransform>();
    // The centres are 40 + 70 = 110 apart and the half heights add up to 70 + 35 = 105, so 5 units
    // separate crown and title.
    crownRect->SetAnchoredPosition({0.0f, 40.0f});
    crownRect->SetSizeDelta({140.0f, 140.0f});
    auto *crownImage = crown->AddComponent<Engine::Image>();
    crownImage->SetSprite(_logoSprite.get());
    crownImage->SetPreserveAspect(true);
    crownImage->SetRaycastTarget(false);

    Engine::GameObject *title = world.CreateGameObject("Title", &logo->GetTransform());
    auto *titleRect = title->AddComponent<Engine::RectTransform>();
    titleRect->SetAnchoredPosition({0.0f, -70.0f});
    titleRect->SetSizeDelta({360.0f, 70.0f});
    auto *titleText = title->AddComponent<Engine::Text>();
    titleText->SetText("ZINDAR");
    titleText->SetFontSize(56.0f);
    titleText->SetBold(true);
    titleText->SetAlignment(Engine::TextAnchor::MiddleCenter);
    titleText->SetEffect(Engine::Text::Effect::Shadow);
    titleText->SetRaycastTarget(false);

    auto *compositor = root->AddComponent<Quorv::Zindar::UI::TransitionCompositor>();
    compositor->SetLogo(logoScaler);
    // OutQuad starts fast and slows down as the screen arrives; InQuad starts slowly and speeds up
    // as it leaves.
    compositor->SetShowTweenKey(TweenKey(0.35f, Easings::Type::OutQuad));
    compositor->SetHideTweenKey(TweenKey(0.35f, Easings::Type::InQuad));
    // Shrinks width and height to 60% and leaves z at 1, as the logo is flat.
    compositor->SetHideScale({0.6f, 0.6f, 1.0f});

    auto *transition = root->AddComponent<Quorv::Zindar::UI::Transition>();
    transition->SetBackgroundRect(backgroundRect);
    // Every copy gets the id stored by the first Template call.
    transition->SetId(_poolId);
    canvas->SetEnabled(false); // hidden until the first Show
    return root;
}

} // namespace Zindar::Content::Ui
