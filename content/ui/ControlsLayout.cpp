/*
 * Builds the touch controls as one canvas tree: a joystick area on the left, and skill, drop and
 * drift buttons in the safe area on the right. BuildTree makes the widgets first, then the
 * Controls component on the root, which is given the joystick and button controllers and
 * subscribed to the buttons' events. Two entry points share it: one builds directly into a world
 * and opens the construction scope itself, the other wraps it in a prefab that builds a fresh tree
 * for each instance. The sprites belong to a component on the root, so each tree has its own set.
 */
#include "content/ui/ControlsLayout.h"

#include "content/ui/IconAtlas.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/Controls.h"
#include "ui/ControlsPointerTrigger.h"
#include "ui/DropIcon.h"
#include "ui/DropableSkillButton.h"
#include "ui/Joystick.h"
#include "ui/SkillButton.h"
#include "ui/SkillButtonController.h"

#include <array>
#include <memory>
#include <string>

namespace Zindar::Content::Ui {

using namespace Quorv::Zindar;
using UI::SkillButton;

namespace {

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kPressed{0.75f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec4 kDisabled{0.45f, 0.45f, 0.5f, 0.8f};
constexpr glm::vec4 kRamRing{1.0f, 0.55f, 0.15f, 1.0f};
constexpr glm::vec4 kSkillRing{0.3f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec4 kIconCooling{0.45f, 0.45f, 0.45f, 0.7f};
constexpr float kMinScale = 0.3f; // as the HUD's: buttons and labels stay big enough to hit and read

// The pictures of the controls live as long as their widgets.
class ControlsSprites : public Engine::Behaviour {
public:
    // Fills one sprite for each icon, stored at the icon's number, so the Icon values must run
    // from 0 without gaps up to kIconCount. Without an atlas each sprite gets just a name and a
    // size, which leaves the layout working with no pictures.
    void Make(const IconAtlas *atlas) {
        for (int i = 0; i < IconAtlas::kIconCount; ++i) {
            const auto icon = static_cast<Icon>(i);
            std::string name(IconAtlas::Name(icon));
            if (!atlas) {
                _sprites[static_cast<std::size_t>(i)] =
                    std::make_unique<Engine::Sprite>(std::move(name), glm::vec2(IconAtlas::kIconPixels));
                continue;
            }
            const IconRect r = atlas->Rect(icon);
            const Engine::UiRect pixels{glm::vec2(r.x, r.y), glm::vec2(r.width, r.height)};
            // The sprite is handed the address of the atlas's texture, so the atlas has to outlive
            // the controls.
            _sprites[static_cast<std::size_t>(i)] =
                std::make_unique<Engine::Sprite>(std::move(name), &atlas->GetTexture(), pixels, atlas->Border(icon));
        }
    }
    // Gives a borrowed pointer, null until Make has run; it is good only while the root's
    // component lives.
    const Engine::Sprite *Get(Icon icon) const { return _sprites[static_cast<std::size_t>(icon)].get(); }

private:
    std::array<std::unique_ptr<Engine::Sprite>, IconAtlas::kIconCount> _sprites;
};

Engine::RectTransform *MakeRect(Engine::World &world, Engine::Transform &parent, const char *name, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size) {
    Engine::GameObject *object = world.CreateGameObject(name, &parent);
    auto *rect = object->AddComponent<Engine::RectTransform>();
    // Both anchors at one point make the size delta the plain size, and the position an offset
    // from that point of the parent. A caller that wants stretching sets the anchors again
    // afterwards, as the joystick area does.
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::Image *MakeImage(Engine::World &world, Engine::Transform &parent, const char *name,
                         const Engine::Sprite *sprite, glm::vec4 color, glm::vec2 size, bool raycastTarget = false) {
    Engine::RectTransform *rect = MakeRect(world, parent, name, glm::vec2(0.5f), glm::vec2(0.0f), size);
    auto *image = rect->GetGameObject()->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetPreserveAspect(true);
    // Off by default, so that an icon or ring laid over a button does not catch the touch meant
    // for the button's own face.
    image->SetRaycastTarget(raycastTarget);
    return image;
}

Engine::Text *MakeLabel(Engine::World &world, Engine::Transform &parent, const char *name, const char *text,
                        float fontSize, glm::vec2 size) {
    Engine::RectTransform *rect = MakeRect(world, parent, name, glm::vec2(0.5f), glm::vec2(0.0f), size);
    auto *label = rect->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetBold(true);
    label->SetAlignment(Engine::Text::Anchor::MiddleCenter);
    label->SetEffect(Engine::Text::Effect::Shadow);
    // Labels lie on top of the buttons, so they must let touches through as well.
    label->SetRaycastTarget(false);
    label->SetShrinkToFit(true);
    return label;
}

// A round skill button: its face, the durability ring around the icon and
// the cooldown label over it.
template <typename Button>
Button *MakeSkillButton(Engine::World &world, Engine::Transform &parent, const ControlsSprites &sprites,
                        Engine::RectTransform *canvasRect, const char *name, glm::vec2 position, float diameter,
                        Icon icon, glm::vec4 ringColor) {
    // Anchored to the parent's bottom-right corner, so callers give a negative x and a positive y.
    // The inner parts are sized as shares of the diameter and keep their proportions at any button
    // size.
    Engine::RectTransform *rect = MakeRect(world, parent, name, glm::vec2(1.0f, 0.0f), position, glm::vec2(diameter));
    Engine::GameObject *object = rect->GetGameObject();
    auto *face = object->AddComponent<Engine::Image>();
    face->SetSprite(sprites.Get(Icon::RoundButton));
    face->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
    face->SetPreserveAspect(true);

    Engine::Image *ring = MakeImage(world, rect->GetGameObject()->GetTransform(), "durability",
                                    sprites.Get(Icon::JoystickRing), ringColor, glm::vec2(diameter * 0.92f));
    // The ring is drawn as an arc that grows from the top with the fill amount. It starts at 0, so
    // no arc shows until the fill is raised.
    ring->SetType(Engine::Image::Type::Filled);
    ring->SetFillMethod(Engine::Image::FillMethod::Radial360);
    ring->SetFillOrigin(Engine::Image::Origin::Top);
    ring->SetFillAmount(0.0f);
    Engine::Image *iconImage =
        MakeImage(world, object->GetTransform(), "icon", sprites.Get(icon), kWhite, glm::vec2(diameter * 0.55f));
    // For a diameter of 170 the type is 44.2 high in a box of 170 by 68. The text is empty and the
    // object inactive at first; the controller below receives it.
    Engine::Text *cooldown = MakeLabel(world, object->GetTransform(), "cooldown", "", diameter * 0.26f,
                                       glm::vec2(diameter, diameter * 0.4f));
    cooldown->GetGameObject()->SetActive(false);

    // Button may be SkillButton or a type that also takes SkillButton::Authored. The button and
    // its controller go on the same object, which lets BuildTree find the controller from the
    // button with GetComponent.
    auto *button = object->AddComponent<Button>();
    SkillButton::Authored authored;
    authored.canvasRectTransform = canvasRect;
    authored.onTouchColor = kPressed;
    authored.disabledColor = kDisabled;
    authored.holdThreshold = 0.3f;
    button->SetAuthored(authored);
    auto *controller = object->AddComponent<UI::SkillButtonController>();
    UI::SkillButtonController::Authored look;
    look.cooldownText = cooldown;
    look.skillIcon = iconImage;
    look.durabilityImage = ring;
    look.disabledSkillIconColor = kIconCooling;
    controller->SetAuthored(look);
    return button;
}

// The whole tree, hidden; its components wake when the caller's
// construction scope ends.
ControlsLayout BuildTree(Engine::World &world, const IconAtlas *atlas, int sortingOrder, Engine::Transform *parent) {
    ControlsLayout layout;
    Engine::GameObject *root = world.CreateGameObject("TouchControls", parent);
    auto *canvasRect = root->AddComponent<Engine::RectTransform>();
    layout.canvas = root->AddComponent<Engine::Canvas>();
    layout.canvas->SetReferenceResolution({1280.0f, 720.0f});
    // Weighs width and height equally against 1280 by 720: a 1920 by 1080 window gives a scale of
    // 1.5. A 320 by 180 one would give 0.25 and is held at the minimum of 0.3.
    layout.canvas->SetMatchWidthOrHeight(0.5f);
    layout.canvas->SetMinScaleFactor(kMinScale);
    layout.canvas->SetSortingOrder(sortingOrder);
    auto *sprites = root->AddComponent<ControlsSprites>();
    // Has to run before the first Get below, or the images would be given null sprites.
    sprites->Make(atlas);
    Engine::Transform &canvas = root->GetTransform();

    // the touch area: the left half of the screen, whatever the safe area
    Engine::RectTransform *area = MakeRect(world, canvas, "Joystick", glm::vec2(0.0f), glm::vec2(0.0f), {640.0f, 0.0f});
    // Stretches the area along the left edge. With the anchors spanning the full height, the
    // height of 0 passed above means no difference from the canvas, while 640 stays a real width,
    // half of the reference 1280. The pivot on the left edge makes that width extend to the right
    // only.
    area->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f, 1.0f));
    area->SetPivot(glm::vec2(0.0f, 0.5f));
    auto *touchArea = area->GetGameObject()->AddComponent<Engine::Image>();
    touchArea->SetColor(glm::vec4(0.0f)); // invisible, but takes the touches
    Engine::RectTransform *base = MakeRect(world, area->GetGameObject()->GetTransform(), "Base", glm::vec2(0.0f),
                                           {250.0f, 210.0f}, glm::vec2(220.0f));
    auto *baseImage = base->GetGameObject()->AddComponent<Engine::Image>();
    baseImage->SetSprite(sprites->Get(Icon::JoystickRing));
    baseImage->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.95f)); // while touched
    // Neither the base nor the knob takes touches, so they all land on the area's invisible image,
    // the object that holds the Joystick.
    baseImage->SetRaycastTarget(false);
    Engine::Image *knob = MakeImage(world, base->GetGameObject()->GetTransform(), "Stick",
                                    sprites->Get(Icon::JoystickKnob), kWhite, glm::vec2(100.0f));
    layout.joystick = area->GetGameObject()->AddComponent<UI::Joystick>();
    UI::BaseJoystick::Authored stick;
    stick.canvasRectTransform = canvasRect;
    stick.joystickBase = base;
    stick.stick = knob->GetComponent<Engine::RectTransform>();
    stick.dragRadius = 0.5f;
    // At rest the joystick is fainter than while touched: alpha 0.4 against the 0.95 set on the
    // base above.
    stick.idleColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.4f);
    layout.joystick->SetAuthored(stick);

    // the buttons sit under the right thumb, clear of a notch
    Engine::GameObject *safe = world.CreateGameObject("SafeArea", &canvas);
    safe->AddComponent<Engine::RectTransform>()->Stretch();
    safe->AddComponent<Engine::SafeArea>();
    Engine::Transform &right = safe->GetTransform();

    // Measured from the right edge, this button covers 55 to 225 and the next one 270 to 420,
    // which leaves 45 between them. Check these gaps when changing a position or diameter.
    layout.defaultSkillButton = MakeSkillButton<SkillButton>(world, right, *sprites, canvasRect, "RamButton",
                                                             {-140.0f, 140.0f}, 170.0f, Icon::Ram, kRamRing);
    layout.skillButton = MakeSkillButton<UI::DropableSkillButton>(world, right, *sprites, canvasRect, "SkillButton",
                                                                  {-345.0f, 105.0f}, 150.0f, Icon::Cannon, kSkillRing);

    // Shares the skill button's x of -345 and sits above it: the button's top is at 180 and the
    // icon's bottom at 245, so a thumb has to travel to reach it.
    Engine::RectTransform *drop =
        MakeRect(world, right, "DropIcon", glm::vec2(1.0f, 0.0f), {-345.0f, 300.0f}, glm::vec2(110.0f));
    auto *dropFace = drop->GetGameObject()->AddComponent<Engine::Image>();
    dropFace->SetSprite(sprites->Get(Icon::Drop));
    dropFace->SetColor(glm::vec4(1.0f, 0.45f, 0.4f, 0.95f));
    dropFace->SetPreserveAspect(true);
    layout.dropIcon = drop->GetGameObject()->AddComponent<UI::DropIcon>();
    layout.dropIcon->SetActiveScale(glm::vec3(1.3f));
    // The icon must exist before this call, which is why it is made between the button and this
    // line.
    layout.skillButton->SetDropAuthored({layout.dropIcon});

    Engine::RectTransform *drift =
        MakeRect(world, right, "DriftButton", glm::vec2(1.0f, 0.0f), {-150.0f, 345.0f}, glm::vec2(130.0f));
    auto *driftFace = drift->GetGameObject()->AddComponent<Engine::Image>();
    driftFace->SetSprite(sprites->Get(Icon::RoundButton));
    driftFace->SetColor(glm::vec4(0.85f, 0.95f, 1.0f, 0.85f));
    driftFace->SetPreserveAspect(true);
    MakeLabel(world, drift->GetGameObject()->GetTransform(), "label", "DRIFT", 28.0f, {130.0f, 50.0f});
    // Drift needs no cooldown, ring or icon, so a plain pointer trigger stands in for a skill
    // button and reports the press and the release separately.
    layout.driftButton = drift->GetGameObject()->AddComponent<UI::ControlsPointerTrigger>();

    // Added last because it is given pointers to the widgets made above. It sits on the root, so
    // its GetGameObject is the whole tree, which the prefab relies on.
    layout.controls = root->AddComponent<UI::Controls>();
    UI::Controls::Authored parts;
    parts.joystick = layout.joystick;
    parts.skillButtonController = layout.skillButton->GetComponent<UI::SkillButtonController>();
    parts.defaultSkillButtonController = layout.defaultSkillButton->GetComponent<UI::SkillButtonController>();
    layout.controls->SetAuthored(parts);

    // which operation each button calls is decided here
    UI::Controls *controls = layout.controls;
    layout.skillButton->OnTapEvent().Subscribe(controls, &UI::Controls::OnSkillButtonTapped);
    // A tap and a hold on the skill button end in the same operation, so pressing for longer than
    // the 0.3 threshold still uses the skill. A swipe has a handler of its own, and the default
    // button is wired for taps only.
    layout.skillButton->OnHoldEvent().Subscribe(controls, &UI::Controls::OnSkillButtonTapped);
    layout.skillButton->OnSwipeEvent().Subscribe(controls, &UI::Controls::OnSkillButtonSwiped);
    layout.defaultSkillButton->OnTapEvent().Subscribe(controls, &UI::Controls::OnDefaultSkillButtonTapped);
    layout.driftButton->OnPointerDownEvent().Subscribe(controls, &UI::Controls::OnDriftButtonDown);
    // Down and up must stay paired: with the release left out, Controls would hear of the start of
    // a drift but not of its end.
    layout.driftButton->OnPointerUpEvent().Subscribe(controls, &UI::Controls::OnDriftButtonUp);

    // The tree starts out of sight and out of reach: the disabled canvas covers all of it, and the
    // joystick's object is inactive besides.
    layout.canvas->SetEnabled(false);
    layout.joystick->GetGameObject()->SetActive(false);
    return layout;
}

} // namespace

ControlsLayout BuildControlsLayout(Engine::World &world, const IconAtlas *atlas, int sortingOrder) {
    // Declared outside the block so that it is still there once the scope has closed.
    ControlsLayout layout;
    {
        // every widget wakes with its authored values
        Engine::World::ConstructionScope scope(world);
        layout = BuildTree(world, atlas, sortingOrder, nullptr);
    }
    // Called only after the scope has closed, when the components are awake. Moved inside the
    // block, it would run on widgets that have not woken yet.
    layout.controls->Hide();
    return layout;
}

std::unique_ptr<Engine::Prefab> MakeControlsPrefab(const std::string &name, int id, const IconAtlas *atlas,
                                                   int sortingOrder) {
    // The function runs again for each instance and captures the atlas as a bare pointer, so the
    // atlas must outlive the prefab and the trees made from it. No scope is opened here and Hide
    // is not called: whoever instantiates the prefab provides the scope, and the tree is handed
    // over in the state BuildTree leaves it.
    return std::make_unique<Engine::Prefab>(name,
                                            [id, atlas, sortingOrder](Engine::World &world, Engine::Transform *parent) {
                                                ControlsLayout layout = BuildTree(world, atlas, sortingOrder, parent);
                                                // Set while the tree is being built, so every
                                                // instance of this prefab carries the same id from
                                                // the start.
                                                layout.controls->SetId(id);
                                                return layout.controls->GetGameObject();
                                            });
}

} // namespace Zindar::Content::Ui
