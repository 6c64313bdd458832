/*
 * Builds the label that floats over a pawn: a small canvas under the pawn's root, with one
 * fixed-size rectangle holding the crown, name, bars and numbers. The constructor prepares two
 * sprites once, and each Build call points its images at them. Build creates the objects first,
 * collecting the pieces in an Authored record, and finally gives that record to a PawnInfo
 * component on the canvas. Nothing here takes pointer input.
 */
#include "content/ui/PawnInfoLayout.h"

#include "content/ui/IconAtlas.h"
#include "content/ui/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/PawnInfo.h"
#include "uikit/HideCanvasOnStart.h"
#include "uikit/SlicedFilledImage.h"
#include "uikit/SlicedFilledImageSlider.h"

namespace Zindar::Content::Ui {

using namespace Quorv::Zindar;

namespace {

// The rows are stacked down from the top edge: name 0 to 20, health bar 22 to 30, armor bar 32 to
// 37, numbers 39 to 57. That leaves 7 units free at the bottom, so a taller or moved row means
// checking the ones below it.
constexpr glm::vec2 kLabelSize{120.0f, 64.0f}; // reference pixels at the nearest distance
constexpr float kBarWidth = 96.0f;
const glm::vec4 kTrack{0.05f, 0.05f, 0.07f, 0.7f};
const glm::vec4 kHealthFill{0.35f, 0.9f, 0.3f, 1.0f};
const glm::vec4 kArmorFill{0.35f, 0.65f, 1.0f, 1.0f};
const glm::vec4 kArmorNumber{0.65f, 0.82f, 1.0f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};

// A rectangle hanging from the top edge of its parent at `position`, `pivot` on it.
Engine::RectTransform *Rect(Engine::World &world, Engine::Transform *parent, const char *name, glm::vec2 pivot,
                            glm::vec2 position, glm::vec2 size) {
    Engine::GameObject *object = world.CreateGameObject(name, parent);
    auto *rect = object->AddComponent<Engine::RectTransform>();
    // Anchored to the middle of the top edge whatever the pivot, unlike the menu's Rect, so x
    // counts from the centre and a negative y goes down.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::Text *Label(Engine::RectTransform *rect, float size, bool bold, Engine::TextAnchor alignment,
                    glm::vec4 color = glm::vec4(1.0f)) {
    auto *text = rect->GetGameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetBold(bold);
    text->SetAlignment(alignment);
    // A name wider than its box runs on past the edges instead of wrapping onto the rows below.
    text->SetHorizontalOverflow(Engine::HorizontalOverflow::Overflow);
    text->SetEffect(Engine::Text::Effect::Shadow);
    text->SetEffectDistance({1.0f, -1.0f});
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

Engine::Image *Plain(Engine::GameObject *object, glm::vec4 color) {
    auto *image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A rounded sliced piece whose ends are half its height wide.
Quorv::UIKit::SlicedFilledImage *Rounded(Engine::GameObject *object, const Engine::Sprite &sprite, float height,
                                         glm::vec4 color) {
    auto *image = object->AddComponent<Quorv::UIKit::SlicedFilledImage>();
    image->SetSprite(&sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    const float border = sprite.Border().x;
    // The multiplier shrinks the sprite's border to half the bar's height. With a border of 24, a
    // bar 8 high gets 24 / 4 = 6, so the border is drawn 24 / 6 = 4 wide; a bar 5 high gets 9.6
    // and 2.5. A sprite without a border skips this, as the multiplier would come out as zero.
    if (border > 0.0f) image->SetPixelsPerUnitMultiplier(border / (0.5f * height));
    return image;
}

// A bar read by eye: a dark rounded track and a fill growing from the left
// whose rounded ends keep their shape down to a sliver. It only shows a
// value: no pointer reaches it and it needs no frame step, which forty
// labels would otherwise pay every frame.
Quorv::UIKit::SlicedFilledImageSlider *Bar(Engine::World &world, Engine::Transform *parent, const char *name, float top,
                                           float height, glm::vec4 fill, const Engine::Sprite &sprite) {
    Engine::RectTransform *track = Rect(world, parent, name, {0.5f, 1.0f}, {0.0f, top}, {kBarWidth, height});
    Rounded(track->GetGameObject(), sprite, height, kTrack);
    Engine::GameObject *fillObject = world.CreateGameObject("Fill", &track->GetGameObject()->GetTransform());
    fillObject->AddComponent<Engine::RectTransform>()->Stretch();
    auto *slider = track->GetGameObject()->AddComponent<Quorv::UIKit::SlicedFilledImageSlider>();
    // The fill is a child stretched over the track and rounded for the same height, so the ends of
    // both match when the bar is full. The slider sits on the track and drives this image.
    slider->SetImage(Rounded(fillObject, sprite, height, fill));
    slider->SetMaxValue(100.0f);
    slider->SetValue(100.0f);
    return slider;
}

} // namespace

PawnInfoLayout::PawnInfoLayout(const IconAtlas *atlas) {
    // Made through the menu's helper because the bars need the icon's border for slicing. The
    // crown below is drawn whole, so it is built without one.
    _bar = std::make_unique<Engine::Sprite>(MenuWidgets::Sprites::Make(atlas, Icon::Button, "label_bar"));
    // The atlas pointer isn't kept, so this flag tells Build later which kind of crown it has.
    _crownTexture = atlas != nullptr;
    if (atlas) {
        const IconRect r = atlas->Rect(Icon::Crown);
        _crown = std::make_unique<Engine::Sprite>("label_crown", &atlas->GetTexture(),
                                                  Engine::UiRect{glm::vec2(r.x, r.y), glm::vec2(r.width, r.height)});
    } else {
        _crown = std::make_unique<Engine::Sprite>("label_crown", glm::vec2(IconAtlas::kIconPixels));
    }
}

// Defined here, where Engine::Sprite is a complete type; the header only declares it, and
// unique_ptr can't delete an incomplete type.
PawnInfoLayout::~PawnInfoLayout() = default;

// Changes nothing in the layout, so one layout serves any number of pawns, their images all
// sharing its two sprites.
UI::PawnInfo *PawnInfoLayout::Build(Engine::World &world, Engine::Transform &pawnRoot, Game::Pawn *pawn,
                                    Engine::GameObject *anchor, glm::vec3 anchorToPawn) const {
    Engine::GameObject *root = world.CreateGameObject("PawnInfo", &pawnRoot);
    root->AddComponent<Engine::RectTransform>();
    auto *canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({1280.0f, 720.0f});
    canvas->SetMatchWidthOrHeight(0.5f);
    // Below canvases of order 0 and up, so menus and windows cover the labels.
    canvas->SetSortingOrder(-1);
    // out of sight from its first frame until it is placed over its pawn
    root->AddComponent<Quorv::UIKit::HideCanvasOnStart>();

    // the label stands on its spot: placed by its bottom-middle in canvas units from the bottom-left
    Engine::GameObject *labelObject = world.CreateGameObject("Label", &root->GetTransform());
    auto *label = labelObject->AddComponent<Engine::RectTransform>();
    label->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    label->SetPivot({0.5f, 0.0f});
    label->SetSizeDelta(kLabelSize);
    Engine::Transform *l = &labelObject->GetTransform();

    UI::PawnInfo::Authored parts;
    // Pivoted at its bottom, the crown stands on the label's top edge: from 2 units below it to 28
    // above, outside the label's own 64 units of height.
    Engine::RectTransform *crown = Rect(world, l, "Crown", {0.5f, 0.0f}, {0.0f, -2.0f}, {30.0f, 30.0f});
    // White leaves the icon's own colours unchanged; gold gives the plain block its colour.
    Engine::Image *crownImage = Plain(crown->GetGameObject(), _crownTexture ? glm::vec4(1.0f) : kGold);
    crownImage->SetSprite(_crown.get());
    crownImage->SetPreserveAspect(true);
    parts.crown = crown->GetGameObject();
    parts.nicknameText = Label(Rect(world, l, "Nickname", {0.5f, 1.0f}, {0.0f, 0.0f}, {kLabelSize.x, 20.0f}), 15.0f,
                               true, Engine::TextAnchor::MiddleCenter);
    parts.healthBar = Bar(world, l, "HealthBar", -22.0f, 8.0f, kHealthFill, *_bar);
    parts.armorBar = Bar(world, l, "ArmorBar", -32.0f, 5.0f, kArmorFill, *_bar);
    // The numbers meet around the centre: health ends at -5 and is right-aligned, the slash fills
    // -5 to 5, and armor starts at 5, left-aligned. Numbers of any length thus grow outwards and
    // the slash stays put.
    parts.healthText = Label(Rect(world, l, "Health", {1.0f, 1.0f}, {-5.0f, -39.0f}, {56.0f, 18.0f}), 13.0f, true,
                             Engine::TextAnchor::MiddleRight);
    // The slash is a text of its own and is passed on separately, so it can be shown or hidden
    // along with the armor number.
    parts.slashText = Label(Rect(world, l, "Slash", {0.5f, 1.0f}, {0.0f, -39.0f}, {10.0f, 18.0f}), 13.0f, false,
                            Engine::TextAnchor::MiddleCenter);
    parts.slashText->SetText("/");
    parts.armorText = Label(Rect(world, l, "Armor", {0.0f, 1.0f}, {5.0f, -39.0f}, {56.0f, 18.0f}), 13.0f, true,
                            Engine::TextAnchor::MiddleLeft, kArmorNumber);

    parts.target = pawn;
    parts.canvas = canvas;
    parts.label = label;
    parts.anchorObject = anchor;
    parts.anchorToPawn = anchorToPawn;
    parts.height = kLabelHeight;
    auto *info = root->AddComponent<UI::PawnInfo>();
    // Comes last, when the record is filled: the component is added and gets its pieces in one go.
    info->SetAuthored(parts);
    return info;
}

} // namespace Zindar::Content::Ui
