/*
 * Builds the common pieces of the menu screens as game objects under a given parent: rectangles,
 * text, images, canvases and whole buttons. Rect and Stretched create an object and place it;
 * Label, Fill and Picture then add one component to the object behind that rectangle. MakeButton
 * combines them into a finished control. Images are given the address of a sprite, so the Sprites
 * set has to outlive what is built from it.
 */
#include "content/ui/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "ui/DefaultButton.h"

namespace Zindar::Content::Ui::MenuWidgets {

using namespace Quorv::Zindar;

Sprites::Sprites(const IconAtlas *atlas)
    : panel(Make(atlas, Icon::Panel, "menu_panel")), button(Make(atlas, Icon::Button, "menu_button")),
      white(Make(atlas, Icon::White, "menu_fill")), ring(Make(atlas, Icon::JoystickRing, "menu_ring")),
      coin(Make(atlas, Icon::Coin, "menu_coin")), round(Make(atlas, Icon::RoundButton, "menu_round")) {}

// Without an atlas the sprite gets just a name and a square size, so callers need no null check of
// their own. With one, the sprite points at the atlas's texture and takes its cell and border from
// it, which ties it to the atlas's lifetime.
Engine::Sprite Sprites::Make(const IconAtlas *atlas, Icon icon, const char *name) {
    if (!atlas) return Engine::Sprite(name, glm::vec2(static_cast<float>(IconAtlas::kIconPixels)));
    const IconRect r = atlas->Rect(icon);
    return Engine::Sprite(name, &atlas->GetTexture(), Engine::UiRect{glm::vec2(r.x, r.y), glm::vec2(r.width, r.height)},
                          atlas->Border(icon));
}

Engine::RectTransform *Rect(Engine::World &world, Engine::Transform *parent, const char *name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
    Engine::GameObject *object = world.CreateGameObject(name, parent);
    auto *rect = object->AddComponent<Engine::RectTransform>();
    // Both anchors sit on the same point, so the size delta is the full size. With the pivot there
    // too, `position` is the gap between matching corners: anchor {1, 1} and position {-20, -20}
    // put the top right corner 20 units in from the parent's.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::RectTransform *Stretched(Engine::World &world, Engine::Transform *parent, const char *name, float inset) {
    Engine::GameObject *object = world.CreateGameObject(name, parent);
    auto *rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors span the parent, so the size delta is relative to its size. The inset counts
    // once per side: 5 gives -10, and a 200x60 parent gets a 190x50 child.
    rect->SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return rect;
}

Engine::Text *Label(Engine::RectTransform *rect, float size, bool bold, Engine::TextAnchor alignment) {
    auto *text = rect->GetGameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetBold(bold);
    text->SetAlignment(alignment);
    text->SetEffect(Engine::Text::Effect::Shadow);
    text->SetColor(glm::vec4(1.0f));
    // Text takes no presses, so they reach the graphic below, such as the button a label sits on.
    text->SetRaycastTarget(false);
    return text;
}

// Leaves the raycast setting as the component has it, unlike Picture; a caller that wants presses
// to pass must clear it, as MakeButton does for its face.
Engine::Image *Fill(Engine::RectTransform *rect, const Engine::Sprite &sprite, glm::vec4 color, bool sliced) {
    auto *image = rect->GetGameObject()->AddComponent<Engine::Image>();
    image->SetSprite(&sprite);
    image->SetColor(color);
    if (sliced) image->SetType(Engine::Image::Type::Sliced);
    return image;
}

Engine::Image *Picture(Engine::RectTransform *rect, const Engine::Sprite &sprite, glm::vec4 color) {
    auto *image = rect->GetGameObject()->AddComponent<Engine::Image>();
    image->SetSprite(&sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Engine::GameObject *MakeCanvasRoot(Engine::World &world, Engine::Transform *parent, const std::string &name,
                                   int sortingOrder) {
    Engine::GameObject *root = world.CreateGameObject(name, parent);
    root->AddComponent<Engine::RectTransform>();
    auto *canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({1280.0f, 720.0f});
    // Halfway between matching width and height, so a window of another shape than 16:9 is scaled
    // by both sides instead of one.
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

Engine::Transform *MakeSafeArea(Engine::World &world, Engine::GameObject *root) {
    Engine::GameObject *safe = world.CreateGameObject("SafeArea", &root->GetTransform());
    safe->AddComponent<Engine::RectTransform>()->Stretch();
    safe->AddComponent<Engine::SafeArea>();
    return &safe->GetTransform();
}

// Returns the root and hands back the inset child through `safeArea`; elements are parented to the
// child, while the root stands for the whole canvas.
Engine::GameObject *MakeCanvas(Engine::World &world, Engine::Transform *parent, const std::string &name,
                               int sortingOrder, Engine::Transform *&safeArea) {
    Engine::GameObject *root = MakeCanvasRoot(world, parent, name, sortingOrder);
    safeArea = MakeSafeArea(world, root);
    return root;
}

UI::DefaultButton *MakeButton(Engine::World &world, Engine::Transform *parent, const char *name, const Sprites &sprites,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const char *label, float labelSize,
                              const Engine::AudioClip *clickSound, glm::vec4 face) {
    return MakeButton(world, parent, name, sprites.button, anchor, position, size, label, labelSize, 6.0f, clickSound,
                      face);
}

UI::DefaultButton *MakeButton(Engine::World &world, Engine::Transform *parent, const char *name,
                              const Engine::Sprite &sprite, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                              const char *label, float labelSize, float labelInset, const Engine::AudioClip *clickSound,
                              glm::vec4 face) {
    // The border is the full-size picture on the button's own object, and the face covers all but
    // a rim of it. At 200x60 the face is 190x50, leaving 5 units of gold on each side. The label
    // is created after the face so that it is drawn over it.
    Engine::RectTransform *rect = Rect(world, parent, name, anchor, position, size);
    Engine::Image *border = Fill(rect, sprite, kBorderColor, true);
    Engine::Image *faceImage = Fill(Stretched(world, rect->GetTransform(), "Face", kBorderWidth), sprite, face, true);
    // Presses go through the face to the border image, which shares its object with the Button.
    faceImage->SetRaycastTarget(false);
    Engine::Text *text = Label(Stretched(world, rect->GetTransform(), "Label", labelInset), labelSize, true);
    text->SetText(label);

    auto *control = rect->GetGameObject()->AddComponent<Engine::Button>();
    // Button works on the face, while DefaultButton below gets the border and the label, so the
    // two components don't set colours on the same image.
    control->SetTargetGraphic(faceImage);
    auto *button = rect->GetGameObject()->AddComponent<UI::DefaultButton>();
    button->SetParts(border, text);
    button->SetBorderDisabledColor(kBorderDisabledColor);
    button->SetOnClickSound(clickSound);
    return button;
}

} // namespace Zindar::Content::Ui::MenuWidgets
