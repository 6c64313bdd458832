/*
 * Makes the prefabs for the game's windows and for its busy ring. Each public method hands a build
 * function to MakePrefab, which makes one set of sprites and lets the prefab's builder hold it, so
 * the copies from one prefab share their pictures. A window's build function first makes a tree
 * with its canvas turned off, then places the contents around the panel's middle, and then adds
 * the window component to the root and hands it the widgets it works with. The busy ring uses
 * neither that tree nor a window component, and its canvas stays on.
 */
#include "content/ui/WindowLayouts.h"

#include "content/ui/IconAtlas.h"
#include "content/ui/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "kit/InfiniteRotator.h"
#include "ui/AudioControl.h"
#include "ui/DefaultButton.h"
#include "ui/EditNickname.h"
#include "ui/Generic.h"
#include "ui/GraphicControl.h"
#include "ui/InputNickname.h"
#include "ui/Pause.h"
#include "ui/Settings.h"

#include <glm/vec4.hpp>

namespace Zindar::Content::Ui {

using namespace Quorv::Zindar;
using namespace MenuWidgets;

namespace {

// Black at 0.6 leaves 40 percent of the brightness of whatever lies behind a window.
const glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
// The alpha of 0.96 still lets a trace of the background through. Windows that open over another
// one therefore either ask MakeWindowTree for an opaque panel or, like the settings, put a solid
// backing behind it.
const glm::vec4 kWindowPanelColor{0.10f, 0.12f, 0.18f, 0.96f};
const glm::vec4 kFieldColor{0.95f, 0.95f, 0.97f, 1.0f};
const glm::vec4 kFieldTextColor{0.08f, 0.08f, 0.12f, 1.0f};
const glm::vec4 kPlaceholderColor{0.45f, 0.45f, 0.50f, 1.0f};
constexpr glm::vec2 kButtonSize{280.0f, 96.0f};

// The pictures every copy of a template shares; the template's builder keeps them.
struct WindowSprites {
    // Runs once per prefab and not once per copy, so building a window again makes no new sprites.
    // The ring serves twice, as the knob of the sliders and as the busy ring.
    explicit WindowSprites(const IconAtlas *atlas)
        : panel(Sprites::Make(atlas, Icon::Panel, "window_panel")),
          button(Sprites::Make(atlas, Icon::Button, "window_button")),
          white(Sprites::Make(atlas, Icon::White, "window_fill")),
          ring(Sprites::Make(atlas, Icon::JoystickRing, "busy_ring")) {}

    // Held by value inside one shared object, so their addresses stay the same for as long as a
    // builder holds that object.
    Engine::Sprite panel;
    Engine::Sprite button;
    Engine::Sprite white;
    Engine::Sprite ring;
};
using SharedSprites = std::shared_ptr<const WindowSprites>;

// The windows' pieces sit at the middle of their parent.
Engine::RectTransform *Centred(Engine::World &world, Engine::Transform *parent, const char *name, glm::vec2 position,
                               glm::vec2 size) {
    // Positions count from the parent's middle with y upwards: in a panel 460 high, the top edge
    // is at y = 230 and the bottom edge at -230.
    return Rect(world, parent, name, {0.5f, 0.5f}, position, size);
}

// The window's object: its canvas, the dimmed screen behind it (which takes
// every press, so nothing under a window reacts) and the centred panel.
struct WindowTree {
    // Owns nothing. It only carries pointers into a freshly built tree from MakeWindowTree to the
    // build function and AddWindow.
    Engine::GameObject *root = nullptr;
    Engine::RectTransform *background = nullptr;
    Engine::Transform *panel = nullptr;
};

// The window component on the tree's root, with its pool identifier and the
// background it fits to the screen.
template <typename Window> Window *AddWindow(const WindowTree &tree, int id) {
    // Fits any component that has SetId and SetBackground. It goes on the object that also holds
    // the canvas MakeWindowTree turned off. The build functions call this after making their
    // widgets, so the window's parts can be handed over right after.
    auto *window = tree.root->AddComponent<Window>();
    window->SetId(id);
    window->SetBackground(tree.background);
    return window;
}

// A nickname window hears its field's edits and submit and its confirm button.
template <typename Window>
void WireNicknameParts(Window *window, Engine::InputField *field, UI::DefaultButton *confirm) {
    // Works for any window that has these three handlers under these names. The confirm button
    // arrives as its DefaultButton, so the Engine::Button that raises the click is looked up on
    // the same object.
    field->OnValueChanged().Subscribe(window, &Window::OnNicknameFieldChanged);
    field->OnSubmit().Subscribe(window, &Window::OnNicknameFieldSubmitted);
    confirm->GetComponent<Engine::Button>()->OnClick().Subscribe(window, &Window::OnConfirmButtonClicked);
}

// `opaque`: a window that comes up over another one hides it fully, or the
// two texts would read through each other.
WindowTree MakeWindowTree(Engine::World &world, Engine::Transform *parent, const std::string &name,
                          const WindowSprites &sprites, glm::vec2 panelSize, const char *title, bool opaque = false) {
    WindowTree tree;
    tree.root = MakeCanvasRoot(world, parent, name, WindowLayouts::kWindowSortingOrder);
    tree.root->GetComponent<Engine::Canvas>()->SetEnabled(false); // hidden until its window shows it

    // Made before the panel, which has to lie over it. Its image keeps its raycast target, unlike
    // the decorations in the sliders and switches, and that is what stops presses from reaching
    // anything below.
    tree.background = Stretched(world, &tree.root->GetTransform(), "Background");
    Fill(tree.background, sprites.white, kDim, false);

    Engine::RectTransform *panel = Centred(world, &tree.root->GetTransform(), "Panel", {0.0f, 0.0f}, panelSize);
    if (opaque) {
        glm::vec4 solid = kWindowPanelColor;
        solid.a = 1.0f;
        Fill(panel, sprites.button, solid, true); // the rounded plate without the panel's translucency
    } else {
        Fill(panel, sprites.panel, kWindowPanelColor, true);
    }
    tree.panel = panel->GetTransform();

    // The title hangs 50 below the top edge whatever the panel's height: with 460 it is centred at
    // 230 - 50 = 180 and covers 148 … 212. It keeps 30 free at either side. MakeGenericPrefab
    // looks this object up by the name "Title", so the two must change together.
    Engine::RectTransform *titleRect =
        Centred(world, tree.panel, "Title", {0.0f, panelSize.y * 0.5f - 50.0f}, {panelSize.x - 60.0f, 64.0f});
    Label(titleRect, 44.0f, true)->SetText(title);
    return tree;
}

// A border around a coloured face and its label; `label` is the first text shown.
UI::DefaultButton *MakeButton(Engine::World &world, Engine::Transform *parent, const char *name,
                              const WindowSprites &sprites, glm::vec2 position, glm::vec2 size, const char *label,
                              const Engine::AudioClip *clickSound) {
    // The qualifier is needed: inside this unnamed namespace a plain MakeButton would find only
    // the function being defined here. The builders further down reach this one through its
    // WindowSprites argument.
    return MenuWidgets::MakeButton(world, parent, name, sprites.button, {0.5f, 0.5f}, position, size, label, 34.0f,
                                   8.0f, clickSound);
}

// The input component sits on the light plate, and the typed text and the placeholder are two
// children laid over each other. Both are inset by 18, so they share the same area of 484 by 52
// inside the plate's 520 by 88.
Engine::InputField *MakeNicknameField(Engine::World &world, Engine::Transform *parent, const WindowSprites &sprites,
                                      glm::vec2 position) {
    Engine::RectTransform *rect = Centred(world, parent, "NicknameField", position, {520.0f, 88.0f});
    Fill(rect, sprites.button, kFieldColor, true);
    auto *field = rect->GetGameObject()->AddComponent<Engine::InputField>();
    field->SetCharacterLimit(WindowLayouts::kNicknameCharacterLimit);

    Engine::Text *text = Label(Stretched(world, rect->GetTransform(), "Text", 18.0f), 36.0f, false);
    text->SetEffect(Engine::Text::Effect::None);
    text->SetColor(kFieldTextColor);
    // Overflow keeps the nickname on one line, and the shrinking below then brings it back inside
    // the field. Without the shrinking a long name would run past the plate's edge.
    text->SetHorizontalOverflow(Engine::HorizontalOverflow::Overflow);
    text->SetShrinkToFit(true); // sixteen wide characters still show whole in the field
    Engine::Text *placeholder = Label(Stretched(world, rect->GetTransform(), "Placeholder", 18.0f), 36.0f, false);
    placeholder->SetEffect(Engine::Text::Effect::None);
    placeholder->SetColor(kPlaceholderColor);
    placeholder->SetText("Nickname");
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    return field;
}

const glm::vec4 kTrackColor{0.04f, 0.05f, 0.08f, 1.0f};
const glm::vec4 kSliderFill{1.0f, 0.82f, 0.25f, 1.0f};
const glm::vec4 kHandleColor{0.95f, 0.95f, 0.97f, 1.0f};

// A horizontal slider: a dark track, a gold fill growing from the left and a
// round handle a thumb can hold; the whole track takes presses and drags.
Engine::Slider *MakeSlider(Engine::World &world, Engine::Transform *parent, const char *name,
                           const WindowSprites &sprites, glm::vec2 position, float width) {
    // The row is wider than the track: with a width of 380 the track takes 340, which leaves 20 at
    // each end for the handle to reach over at the lowest and highest value.
    Engine::RectTransform *rect = Centred(world, parent, name, position, {width, 64.0f});
    Fill(rect, sprites.white, glm::vec4(0.0f), false); // the whole row height takes the thumb
    Engine::RectTransform *track = Centred(world, rect->GetTransform(), "Track", {0.0f, 0.0f}, {width - 40.0f, 18.0f});
    // Track, fill and knob all give up their raycasts, so a press anywhere on the row lands on the
    // transparent image of the object that holds the Slider.
    Fill(track, sprites.button, kTrackColor, true)->SetRaycastTarget(false);
    // Fill and handle get separate parents: the fill stays 3 inside the track's edge, so the dark
    // track frames it, while the handle's area covers the whole track.
    Engine::RectTransform *fillArea = Stretched(world, track->GetTransform(), "FillArea", 3.0f);
    Engine::RectTransform *fill = Stretched(world, fillArea->GetTransform(), "Fill");
    Fill(fill, sprites.button, kSliderFill, true)->SetRaycastTarget(false);
    Engine::RectTransform *handleArea = Stretched(world, track->GetTransform(), "HandleArea");
    Engine::RectTransform *handle =
        Rect(world, handleArea->GetTransform(), "Handle", {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 26.0f});
    Engine::Image *knob = Fill(handle, sprites.ring, kHandleColor, false);
    knob->SetRaycastTarget(false);
    auto *slider = rect->GetGameObject()->AddComponent<Engine::Slider>();
    slider->SetTargetGraphic(knob);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

// A square switch: a bordered box with a gold square inside while it is on.
Engine::Toggle *MakeToggle(Engine::World &world, Engine::Transform *parent, const char *name,
                           const WindowSprites &sprites, glm::vec2 position) {
    // Three nested squares: the border is 60 wide, the box inset by 5 is 50, and the checkmark
    // inset by 14 is 32. The checkmark is made last so that it lies over the box, and the border's
    // image alone takes the press.
    Engine::RectTransform *rect = Centred(world, parent, name, position, {60.0f, 60.0f});
    Fill(rect, sprites.button, kBorderColor, true);
    Fill(Stretched(world, rect->GetTransform(), "Box", 5.0f), sprites.button, kTrackColor, true)
        ->SetRaycastTarget(false);
    Engine::Image *check =
        Fill(Stretched(world, rect->GetTransform(), "Checkmark", 14.0f), sprites.button, kSliderFill, true);
    check->SetRaycastTarget(false);
    auto *toggle = rect->GetGameObject()->AddComponent<Engine::Toggle>();
    toggle->SetCheckmark(check);
    // The switch starts on without raising its event. MakeChannelRow likewise starts its slider at
    // full volume without notice, so the two agree.
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

// Left-aligned in a box 300 wide around x = -250, so the labels of all settings rows start at x =
// -400 whatever the length of their text.
Engine::Text *RowLabel(Engine::World &world, Engine::Transform *parent, const char *name, const char *text, float y) {
    Engine::Text *label =
        Label(Centred(world, parent, name, {-250.0f, y}, {300.0f, 60.0f}), 32.0f, true, Engine::TextAnchor::MiddleLeft);
    label->SetText(text);
    return label;
}

// A channel's row: its name, its switch and its volume (0 … 1).
UI::AudioControl *MakeChannelRow(Engine::World &world, Engine::Transform *panel, const char *name, const char *label,
                                 const WindowSprites &sprites, float y) {
    // An object without size at the panel's middle: the y given to the row's children stays a
    // panel coordinate, and the AudioControl has an object of its own to sit on.
    Engine::RectTransform *row = Centred(world, panel, name, {0.0f, 0.0f}, {0.0f, 0.0f});
    RowLabel(world, row->GetTransform(), "Label", label, y);
    // Across the row the label takes -400 … -100, the switch -70 … -10 and the slider 10 … 390,
    // which fits the settings panel's half width of 450.
    Engine::Toggle *toggle = MakeToggle(world, row->GetTransform(), "Switch", sprites, {-40.0f, y});
    Engine::Slider *slider = MakeSlider(world, row->GetTransform(), "Volume", sprites, {200.0f, y}, 380.0f);
    // Range and value are set before the subscriptions below, so nothing done during construction
    // reaches the control as if the player had moved the slider.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetValueWithoutNotify(1.0f);
    auto *control = row->GetGameObject()->AddComponent<UI::AudioControl>();
    // The control is given the slider itself but hears of the switch only through the toggle event
    // below.
    control->SetSlider(slider);
    slider->OnValueChanged().Subscribe(control, &UI::AudioControl::OnChannelValueChanged);
    toggle->OnValueChanged().Subscribe(control, &UI::AudioControl::OnChannelToggled);
    return control;
}

// `build` is called with the world, the parent, the root's name and the sprites, and must return
// the root object. It runs each time the prefab's builder is called, possibly long after this
// function has returned, so it may capture only what lives that long.
template <typename Build>
std::unique_ptr<Engine::Prefab> MakePrefab(const std::string &name, const IconAtlas *atlas, Build build) {
    // Made right here and not at the first copy. The shared pointer keeps the lambda below
    // copyable, and the sprites live until the last copy of that lambda is gone.
    SharedSprites sprites = std::make_shared<const WindowSprites>(atlas);
    // Name, sprites and `build` are captured by value, because the caller's arguments may be gone
    // when a copy is built.
    return std::make_unique<Engine::Prefab>(name,
                                            [name, sprites, build](Engine::World &world, Engine::Transform *parent) {
                                                return build(world, parent, name, *sprites);
                                            });
}

} // namespace

// A general message window. Title, message and the right button's label start out empty, and the
// window is given both texts and both buttons to fill in. Unlike in the other windows, no click is
// subscribed here.
std::unique_ptr<Engine::Prefab> WindowLayouts::MakeGenericPrefab(const std::string &name, int id,
                                                                 const IconAtlas *atlas,
                                                                 const Engine::AudioClip *clickSound) {
    return MakePrefab(
        name, atlas,
        [id, clickSound](Engine::World &world, Engine::Transform *parent, const std::string &n,
                         const WindowSprites &sprites) {
            const glm::vec2 panelSize{780.0f, 460.0f};
            WindowTree tree = MakeWindowTree(world, parent, n, sprites, panelSize, "", true);
            // MakeWindowTree does not return its title, so it is fetched by name. The result is
            // used without a check and relies on that name staying the same.
            Engine::Text *title = tree.panel->Find("Title")->GetGameObject()->GetComponent<Engine::Text>();
            Engine::Text *message =
                Label(Centred(world, tree.panel, "Message", {0.0f, 20.0f}, {680.0f, 200.0f}), 30.0f, false);
            message->SetRichText(true);
            // 80 above the bottom edge: -230 + 80 = -150. The buttons cover -198 … -102, clear of
            // the message, whose box ends at 20 - 100 = -80.
            const float buttonsY = -panelSize.y * 0.5f + 80.0f;
            UI::DefaultButton *left = MakeButton(world, tree.panel, "LeftButton", sprites, {-160.0f, buttonsY},
                                                 kButtonSize, "Ok", clickSound);
            UI::DefaultButton *right =
                MakeButton(world, tree.panel, "RightButton", sprites, {160.0f, buttonsY}, kButtonSize, "", clickSound);
            auto *window = AddWindow<Windows::Generic>(tree, id);
            window->SetParts(left, right, title, message);
            return tree.root;
        });
}

std::unique_ptr<Engine::Prefab> WindowLayouts::MakePausePrefab(const std::string &name, int id, const IconAtlas *atlas,
                                                               const Engine::AudioClip *clickSound) {
    return MakePrefab(
        name, atlas,
        [id, clickSound](Engine::World &world, Engine::Transform *parent, const std::string &n,
                         const WindowSprites &sprites) {
            WindowTree tree = MakeWindowTree(world, parent, n, sprites, {560.0f, 540.0f}, "Paused");
            // The three buttons are 96 high and stand 115 apart, which leaves gaps of 19. The
            // lowest one ends at -178, well above the panel's edge at -270.
            const glm::vec2 size{380.0f, 96.0f};
            UI::DefaultButton *resume =
                MakeButton(world, tree.panel, "ResumeButton", sprites, {0.0f, 100.0f}, size, "Resume", clickSound);
            UI::DefaultButton *settings =
                MakeButton(world, tree.panel, "SettingsButton", sprites, {0.0f, -15.0f}, size, "Settings", clickSound);
            UI::DefaultButton *quit =
                MakeButton(world, tree.panel, "QuitButton", sprites, {0.0f, -130.0f}, size, "Quit", clickSound);
            auto *window = AddWindow<Windows::Pause>(tree, id);
            // The settings button can be hidden, so the window gets its object, and with it the
            // rects of the buttons above and below.
            window->SetSettingsButton(settings->GetGameObject());
            window->SetNeighbourButtons(resume->GetComponent<Engine::RectTransform>(),
                                        quit->GetComponent<Engine::RectTransform>());
            resume->GetComponent<Engine::Button>()->OnClick().Subscribe(window, &Windows::Pause::OnResumeButtonClicked);
            settings->GetComponent<Engine::Button>()->OnClick().Subscribe(window,
                                                                          &Windows::Pause::OnSettingsButtonClicked);
            quit->GetComponent<Engine::Button>()->OnClick().Subscribe(window, &Windows::Pause::OnQuitButtonClicked);
            return tree.root;
        });
}

std::unique_ptr<Engine::Prefab> WindowLayouts::MakeSettingsPrefab(const std::string &name, int id,
                                                                  const IconAtlas *atlas,
                                                                  const Engine::AudioClip *clickSound) {
    return MakePrefab(
        name, atlas,
        [id, clickSound](Engine::World &world, Engine::Transform *parent, const std::string &n,
                         const WindowSprites &sprites) {
            const glm::vec2 panelSize{900.0f, 570.0f}; // clear of the banner at the top of a 16:9 screen
            // At the reference height of 720 this panel leaves 75 free above and below. It is not
            // asked to be opaque; the backing below takes that part.
            WindowTree tree = MakeWindowTree(world, parent, n, sprites, panelSize, "Settings");
            // sized by the screen's height, so on wide screens too it stays clear of the banner
            tree.root->GetComponent<Engine::Canvas>()->SetMatchWidthOrHeight(1.0f);
            // opened over the pause window: nothing of that one may show through
            Engine::RectTransform *backing =
                Centred(world, tree.background->GetTransform(), "Backing", {0.0f, 0.0f}, panelSize - glm::vec2(24.0f));
            // The backing hangs under the background, so it lies over the dimmed screen but behind
            // the panel. It is 12 smaller than the panel on each side, which keeps its square
            // corners from showing past the panel's rounded ones.
            Fill(backing, sprites.white, glm::vec4(glm::vec3(kWindowPanelColor), 1.0f), false)->SetRaycastTarget(false);
            // The settings rows step down by 80: music at 140, effects at 60, quality at -20 and
            // post-processing at -100.
            UI::AudioControl *music = MakeChannelRow(world, tree.panel, "Music", "Music", sprites, 140.0f);
            UI::AudioControl *effects = MakeChannelRow(world, tree.panel, "Effects", "Effects", sprites, 60.0f);

            // An object without size, as in MakeChannelRow, that groups both graphics rows under
            // one GraphicControl.
            Engine::RectTransform *graphics = Centred(world, tree.panel, "Graphics", {0.0f, 0.0f}, {0.0f, 0.0f});
            RowLabel(world, graphics->GetTransform(), "QualityLabel", "Quality", -20.0f);
            // This row has no switch, so the slider starts at -70, where the switches of the other
            // rows start. It ends at 210 and leaves 220 … 400 to the level's name.
            Engine::Slider *quality =
                MakeSlider(world, graphics->GetTransform(), "Quality", sprites, {70.0f, -20.0f}, 280.0f);
            // Levels count from 0, so the highest value is one less than their number: four levels
            // would give 0 … 3. Whole numbers keep the slider from stopping between two levels,
            // and the range is set before the value that has to lie in it.
            quality->SetWholeNumbers(true);
            quality->SetMinValue(0.0f);
            quality->SetMaxValue(static_cast<float>(Engine::QualitySettings::kLevelCount - 1));
            quality->SetValueWithoutNotify(static_cast<float>(Engine::QualitySettings::kDefaultLevel));
            Engine::Text *levelName =
                Label(Centred(world, graphics->GetTransform(), "LevelName", {310.0f, -20.0f}, {180.0f, 60.0f}), 30.0f,
                      true, Engine::TextAnchor::MiddleLeft);
            levelName->SetColor(kBorderColor);
            // Written by hand because the slider's value was set without notice, so no event would
            // bring the name in line with it.
            levelName->SetText(Engine::QualitySettings::Preset(Engine::QualitySettings::kDefaultLevel).name);
            RowLabel(world, graphics->GetTransform(), "PostProcessLabel", "Post-processing", -100.0f);
            Engine::Toggle *post =
                MakeToggle(world, graphics->GetTransform(), "PostProcessing", sprites, {-40.0f, -100.0f});
            auto *graphic = graphics->GetGameObject()->AddComponent<UI::GraphicControl>();
            // The control gets its three widgets before their events are subscribed, so a handler
            // never runs without them.
            graphic->SetParts(quality, post, levelName);
            quality->OnValueChanged().Subscribe(graphic, &UI::GraphicControl::OnQualityValueChanged);
            post->OnValueChanged().Subscribe(graphic, &UI::GraphicControl::OnPostProcessValueChanged);

            // -285 + 70 = -215, so the buttons reach up to -171 and stay clear of the
            // post-processing switch, which ends at -130.
            const float buttonsY = -panelSize.y * 0.5f + 70.0f;
            UI::DefaultButton *privacy = MakeButton(world, tree.panel, "PrivacyPolicyButton", sprites,
                                                    {-170.0f, buttonsY}, {320.0f, 88.0f}, "Privacy Policy", clickSound);
            UI::DefaultButton *close = MakeButton(world, tree.panel, "CloseButton", sprites, {170.0f, buttonsY},
                                                  {320.0f, 88.0f}, "Close", clickSound);
            auto *window = AddWindow<Windows::Settings>(tree, id);
            // The window holds the three controls and not the sliders and switches inside them;
            // those report to their own control.
            window->SetControls(music, effects, graphic);
            privacy->GetComponent<Engine::Button>()->OnClick().Subscribe(
                window, &Windows::Settings::OnPrivacyPolicyButtonClicked);
            close->GetComponent<Engine::Button>()->OnClick().Subscribe(window,
                                                                       &Windows::Settings::OnCloseButtonClicked);
            return tree.root;
        });
}

// The shortest way to a nickname: the field and one button, with no cancel, so this layout offers
// no way out other than confirming.
std::unique_ptr<Engine::Prefab> WindowLayouts::MakeInputNicknamePrefab(const std::string &name, int id,
                                                                       const IconAtlas *atlas,
                                                                       const Engine::AudioClip *clickSound) {
    return MakePrefab(
        name, atlas,
        [id, clickSound](Engine::World &world, Engine::Transform *parent, const std::string &n,
                         const WindowSprites &sprites) {
            WindowTree tree = MakeWindowTree(world, parent, n, sprites, {760.0f, 420.0f}, "Enter your nickname", true);
            // The field covers -24 … 64 and the button below it -178 … -82, inside a panel that
            // ends at -210.
            Engine::InputField *field = MakeNicknameField(world, tree.panel, sprites, {0.0f, 20.0f});
            UI::DefaultButton *confirm = MakeButton(world, tree.panel, "ConfirmButton", sprites, {0.0f, -130.0f},
                                                    kButtonSize, "Confirm", clickSound);
            auto *window = AddWindow<Windows::InputNickname>(tree, id);
            window->SetParts(field, confirm);
            // Comes after SetParts, so the window knows its field and button before it can hear
            // from them.
            WireNicknameParts(window, field, confirm);
            return tree.root;
        });
}

// Has the field and confirm button of the first-start window, wired by the same helper, and adds a
// cancel button beside them.
std::unique_ptr<Engine::Prefab> WindowLayouts::MakeEditNicknamePrefab(const std::string &name, int id,
                                                                      const IconAtlas *atlas,
                                                                      const Engine::AudioClip *clickSound) {
    return MakePrefab(
        name, atlas,
        [id, clickSound](Engine::World &world, Engine::Transform *parent, const std::string &n,
                         const WindowSprites &sprites) {
            WindowTree tree = MakeWindowTree(world, parent, n, sprites, {760.0f, 420.0f}, "Change nickname", true);
            Engine::InputField *field = MakeNicknameField(world, tree.panel, sprites, {0.0f, 20.0f});
            // Cancel is not among the parts given to the window. Its click goes straight to the
            // base class's Hide and passes none of the nickname handlers. The cast there makes the
            // object's type match the class that the method is named from.
            UI::DefaultButton *cancel = MakeButton(world, tree.panel, "CancelButton", sprites, {-160.0f, -130.0f},
                                                   kButtonSize, "Cancel", clickSound);
            UI::DefaultButton *confirm = MakeButton(world, tree.panel, "ConfirmButton", sprites, {160.0f, -130.0f},
                                                    kButtonSize, "Confirm", clickSound);
            auto *window = AddWindow<Windows::EditNickname>(tree, id);
            window->SetParts(field, confirm);
            WireNicknameParts(window, field, confirm);
            // leaving without a change
            cancel->GetComponent<Engine::Button>()->OnClick().Subscribe(static_cast<Windows::Window *>(window),
                                                                        &Windows::Window::Hide);
            return tree.root;
        });
}

// Takes no identifier and no click sound, because it has no window component and no buttons. The
// lambda captures nothing; all it needs comes in as arguments.
std::unique_ptr<Engine::Prefab> WindowLayouts::MakeBusyIndicatorPrefab(const std::string &name,
                                                                       const IconAtlas *atlas) {
    return MakePrefab(
        name, atlas,
        [](Engine::World &world, Engine::Transform *parent, const std::string &n, const WindowSprites &sprites) {
            // Unlike in MakeWindowTree, the canvas is not turned off. Its sorting order of 900
            // puts it above the windows at 100 and below the screen cover at 1000.
            Engine::GameObject *root = MakeCanvasRoot(world, parent, n, kBusySortingOrder);
            // the block takes every press while the game is busy
            Fill(Stretched(world, &root->GetTransform(), "Block"), sprites.white, {0.0f, 0.0f, 0.0f, 0.45f}, false);
            Engine::RectTransform *ringRect =
                Centred(world, &root->GetTransform(), "Ring", {0.0f, 0.0f}, {128.0f, 128.0f});
            // Made after the block, so the ring shows at full strength over the dimmed screen.
            Engine::Image *ring = Fill(ringRect, sprites.ring, kBorderColor, false);
            ring->SetRaycastTarget(false);
            // three quarters of the ring, so its turning shows
            ring->SetType(Engine::Image::Type::Filled);
            // Filled around its centre to 0.75, the ring keeps a gap of a quarter turn, or 90
            // degrees.
            ring->SetFillMethod(Engine::Image::FillMethod::Radial360);
            ring->SetFillAmount(0.75f);
            // The rotator sits on the ring's own object, so the block behind it stands still. The
            // rate is about z alone, which keeps the ring flat on the screen as it turns.
            ringRect->GetGameObject()->AddComponent<Quorv::GamedevKit::Utils::InfiniteRotator>()->SetRotationRate(
                {0.0f, 0.0f, -240.0f});
            return root;
        });
}

} // namespace Zindar::Content::Ui
