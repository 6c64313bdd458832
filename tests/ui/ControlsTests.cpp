/*
 * Drives the on-screen match controls with scripted mouse, touch and key input, and checks what
 * the widgets show and what reaches the user's pawn. ControlsRig builds the layout in a given
 * world and turns each scripted action into one frame: the UI handles the input, keys are applied,
 * then the world ticks. Gesture, display and joystick tests use a bare world, while the
 * DrivingControls tests start from a running match with the controls aimed at participant 0. The
 * UI screen is global state, so the rig resets it at both ends, and the world must outlive the
 * rig.
 */
#include "combat/Damage.h"
#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "content/ui/ControlsLayout.h"
#include "content/ui/IconAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/MatchControls.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "skills/Pickupable.h"
#include "skills/Ram.h"
#include "skills/Skill.h"
#include "skills/SkillManager.h"
#include "support/ArenaTestContext.h"
#include "ui/Controls.h"
#include "ui/ControlsPointerTrigger.h"
#include "ui/DropIcon.h"
#include "ui/DropableSkillButton.h"
#include "ui/Joystick.h"
#include "ui/SkillButton.h"
#include "ui/SkillButtonController.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quorv::Zindar;
using Zindar::Content::Ui::BuildControlsLayout;
using Zindar::Content::Ui::ControlsLayout;
using MovementState = Game::Movement::State;

constexpr float kFrame = Engine::World::kHeadlessFrameTime;

// The touch controls as the layout builds them, in a world of their own or
// in a running match, fed one scripted pointer per frame.
class ControlsRig {
public:
    // The window size goes to both the UI screen and the input state, so pointer pixels and widget
    // corners refer to the same window. Show is needed because the layout is built hidden.
    explicit ControlsRig(Engine::World &world, glm::vec2 window = {1280.0f, 720.0f}) : _world(world) {
        Engine::UiScreen::ResetInternal();
        Engine::UiScreen::SetWindowSize(window);
        _input.SetWindowSizeInternal(glm::ivec2(window));
        _ui = std::make_unique<Engine::UiSystem>(world);
        layout = BuildControlsLayout(world, nullptr);
        controls().Show();
        Frame(); // the widgets start
    }
    ~ControlsRig() { Engine::UiScreen::ResetInternal(); }

    UI::Controls &controls() { return *layout.controls; }

    // Runs frames with whatever keys were given for each, before the world steps.
    void Frame(const Engine::MatchControls *keys = nullptr) {
        // Keys go in after the pointer and before the tick. The joystick takes its step inside the
        // tick, so a finger on it can still override what the keys asked for in the same frame.
        _script.Update(_input);
        _ui->ProcessInput(_input);
        if (keys) controls().Router().ApplyKeys(*keys, kFrame);
        _world.Tick(kFrame);
        _ui->Build(_mesh);
    }
    void Frames(int count, const Engine::MatchControls *keys = nullptr) {
        // A count of zero runs nothing. The one-frame tap case depends on that, because its press
        // has already run the single frame it wants.
        for (int i = 0; i < count; ++i) Frame(keys);
    }
    // The pointer moves before the button goes down, so the press lands on the given point. The
    // frame run here already counts as the first frame held.
    void Press(glm::vec2 at) {
        _script.MouseMove(at);
        _script.MouseButton(Engine::MouseButton::Left, true);
        Frame();
    }
    // The button keeps its state, so after Press this is a drag.
    void Move(glm::vec2 to) {
        _script.MouseMove(to);
        Frame();
    }
    // Lifts the button wherever the last Press or Move left the pointer; a test that cares about
    // the place moves there first.
    void Release() {
        _script.MouseButton(Engine::MouseButton::Left, false);
        Frame();
    }
    // A second finger, beside the mouse.
    void TouchDown(glm::vec2 at) {
        // One fixed id serves all three touch calls, so the rig can follow a single finger next to
        // the mouse.
        _script.TouchDown(kFinger, at);
        Frame();
    }
    void TouchMove(glm::vec2 to) {
        _script.TouchMove(kFinger, to);
        Frame();
    }
    void TouchUp(glm::vec2 at) {
        _script.TouchUp(kFinger, at);
        Frame();
    }

    // Corners 0 and 2 lie on a diagonal, so their mean is the centre: (10, 20) and (50, 40) give
    // (30, 30). The result is in window pixels and can be passed straight to Press or Move.
    static glm::vec2 CenterOf(const Engine::Behaviour &element) {
        std::array<glm::vec2, 4> corners;
        element.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    // The absolute value makes the result independent of which way the diagonal runs: corners (10,
    // 40) and (50, 20) give a size of 40 by 20. It is the true size just for an element that is
    // not rotated.
    static glm::vec2 WindowSizeOf(const Engine::Behaviour &element) {
        std::array<glm::vec2, 4> corners;
        element.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        return glm::abs(corners[2] - corners[0]);
    }

    ControlsLayout layout;

private:
    static constexpr std::int64_t kFinger = 7;

    Engine::World &_world;
    std::unique_ptr<Engine::UiSystem> _ui;
    Engine::ScriptedInputBackend _script;
    Engine::InputState _input;
    Engine::UiMesh _mesh;
};

// Counts what a button fires; for a hold it keeps the button's press time.
class Recorder {
public:
    explicit Recorder(UI::SkillButton &button) : _button(button) {}
    void Tap() { ++taps; }
    // The time is read inside the callback, so each entry is the button's hold time in the frame
    // that fired it.
    void Hold() { holdTimes.push_back(_button.HoldTime()); }
    void Swipe() { ++swipes; }

    int taps = 0;
    int swipes = 0;
    std::vector<float> holdTimes;

private:
    UI::SkillButton &_button;
};

// The events get the recorder's address, so it has to stay in place while the button can fire. A
// plain SkillButton has no swipe event; for one of those the cast gives null and swipes stays 0.
void Subscribe(Recorder &recorder, UI::SkillButton &button) {
    button.OnTapEvent().Subscribe(&recorder, &Recorder::Tap);
    button.OnHoldEvent().Subscribe(&recorder, &Recorder::Hold);
    if (auto *dropable = dynamic_cast<UI::DropableSkillButton *>(&button))
        dropable->OnSwipeEvent().Subscribe(&recorder, &Recorder::Swipe);
}

// ---------------------------------------------------------------- gestures

TEST(SkillButtonGestures, ATapIsLetGoBeforeTheThresholdAndAHoldFiresEveryFrameFromIt) {
    struct Case {
        int framesHeld; // the press frame included
        int taps;
        bool holds;
        const char *meaning;
    };
    // The threshold is 0.3 s, or 18 frames. Fifteen frames make 0.25 s and stay a tap, while sixty
    // make 1 s and turn into a hold, which also rules the tap out.
    const Case cases[] = {
        {15, 1, false, "0.25 s: one tap"},
        {60, 0, true, "1 s: no tap, a hold every frame from 0.3 s on"},
        {1, 1, false, "down and up at once is still a tap"},
    };
    for (const Case &c : cases) {
        // Each case gets a new world and rig, so no press time or subscription carries over from
        // the one before.
        Engine::World world;
        ControlsRig rig(world);
        UI::SkillButton &button = *rig.layout.defaultSkillButton; // interactable, no swipe of its own
        Recorder recorder(button);
        Subscribe(recorder, button);
        rig.Press(ControlsRig::CenterOf(button));
        // Press ran the first held frame, so one fewer is left to run.
        rig.Frames(c.framesHeld - 1);
        EXPECT_EQ(button.CurrentState(), c.holds ? UI::SkillButton::State::Holding : UI::SkillButton::State::Touching)
            << c.meaning;
        // Taken before the lift, so that a hold fired by the release itself would show up as a
        // difference.
        const std::size_t holdsBeforeRelease = recorder.holdTimes.size();
        rig.Release();
        EXPECT_EQ(recorder.taps, c.taps) << c.meaning;
        EXPECT_EQ(recorder.holdTimes.size(), holdsBeforeRelease) << c.meaning << ": nothing fires on release";
        EXPECT_EQ(button.CurrentState(), UI::SkillButton::State::Idle) << c.meaning;
        EXPECT_EQ(button.HoldTime(), 0.0f) << c.meaning;
        if (!c.holds) {
            EXPECT_TRUE(recorder.holdTimes.empty()) << c.meaning;
            continue;
        }
        ASSERT_FALSE(recorder.holdTimes.empty()) << c.meaning;
        // Together the two bounds pin the first hold to a single frame, from 0.3 s up to but not
        // including about 0.317 s.
        EXPECT_GE(recorder.holdTimes.front(), 0.3f) << "no hold before the threshold";
        EXPECT_LT(recorder.holdTimes.front(), 0.3f + kFrame) << "the first frame past it holds";
        for (std::size_t i = 1; i < recorder.holdTimes.size(); ++i)
            EXPECT_NEAR(recorder.holdTimes[i] - recorder.holdTimes[i - 1], kFrame, 1e-5f) << "one hold per frame";
        // For 60 frames the last hold reads about 1.0 s. The tolerance is wider than the one
        // between neighbours because rounding adds up over the whole hold.
        EXPECT_NEAR(recorder.holdTimes.back(), c.framesHeld * kFrame, 1e-4f) << "to the last frame held";
    }
}

TEST(SkillButtonGestures, ANotInteractableButtonIgnoresPressesAndShowsItsDisabledColour) {
    Engine::World world;
    ControlsRig rig(world);
    UI::SkillButton &button = *rig.layout.defaultSkillButton;
    Recorder recorder(button);
    Subscribe(recorder, button);
    auto *face = button.GetComponent<Engine::Image>();
    // Kept from before the button is disabled, so the last check can ask for exactly the same
    // colour back.
    const glm::vec4 original = face->Color();
    button.SetInteractable(false);
    EXPECT_NE(face->Color(), original);
    rig.Press(ControlsRig::CenterOf(button));
    // With the press frame this is a little over 0.5 s, past the 0.3 s threshold, so a button that
    // still listened would have recorded holds.
    rig.Frames(30);
    rig.Release();
    EXPECT_EQ(recorder.taps, 0);
    EXPECT_TRUE(recorder.holdTimes.empty());
    button.SetInteractable(true);
    EXPECT_EQ(face->Color(), original);
}

TEST(SkillButtonGestures, OnlyASwipeEndingOverTheDropIconDrops) {
    struct Case {
        glm::vec2 offsetFromIcon; // where the finger is lifted, window pixels from the icon's centre
        int holdFramesFirst;      // frames held still before the drag
        int swipes;
        const char *meaning;
    };
    // The first two cases differ just in where the finger is lifted, the last two mainly in what
    // came before the drag. Thirty still frames after the press make about 0.52 s, so in the third
    // case the hold has begun before the finger moves.
    const Case cases[] = {
        {{0.0f, 0.0f}, 0, 1, "lifted over the drop icon: one drop"},
        {{-300.0f, -200.0f}, 0, 0, "dragged off and lifted elsewhere: nothing"},
        {{0.0f, 0.0f}, 30, 0, "a hold that started never turns into a swipe"},
    };
    for (const Case &c : cases) {
        Engine::World world;
        ControlsRig rig(world);
        UI::DropableSkillButton &button = *rig.layout.skillButton;
        UI::DropIcon &icon = *rig.layout.dropIcon;
        button.SetInteractable(true); // a skill in the slot, ready
        Recorder recorder(button);
        Subscribe(recorder, button);
        EXPECT_FALSE(icon.GetGameObject()->ActiveSelf()) << c.meaning << ": hidden until a swipe";

        const glm::vec2 from = ControlsRig::CenterOf(button);
        // The icon is still inactive here, but its corners already give the place where it will
        // appear, so the drag can be aimed in advance.
        const glm::vec2 iconAt = ControlsRig::CenterOf(icon);
        rig.Press(from);
        rig.Frames(c.holdFramesFirst);
        rig.Move(from + glm::vec2(0.0f, -30.0f)); // past the drag threshold
        if (c.holdFramesFirst == 0) {
            EXPECT_TRUE(icon.GetGameObject()->ActiveSelf()) << c.meaning;
        }
        // Every case passes over the icon first. In the second one the finger then moves on by
        // (-300, -200) before it lifts, which shows that having touched the icon is not enough:
        // the place of the lift decides.
        rig.Move(iconAt);
        if (c.holdFramesFirst == 0) {
            EXPECT_TRUE(icon.IsActive()) << c.meaning << ": the finger is over it";
            EXPECT_GT(icon.GetTransform()->LocalScale().x, 1.0f) << c.meaning;
        }
        rig.Move(iconAt + c.offsetFromIcon);
        rig.Release();
        EXPECT_EQ(recorder.swipes, c.swipes) << c.meaning;
        EXPECT_EQ(recorder.taps, 0) << c.meaning;
        EXPECT_FALSE(icon.GetGameObject()->ActiveSelf()) << c.meaning << ": hidden again";
        EXPECT_FALSE(icon.IsActive()) << c.meaning;
        EXPECT_EQ(button.CurrentState(), UI::SkillButton::State::Idle) << c.meaning;
    }
}

TEST(SkillButtonGestures, LeavingTheDropIconShrinksItBackAndResetHidesIt) {
    Engine::World world;
    ControlsRig rig(world);
    UI::DropableSkillButton &button = *rig.layout.skillButton;
    UI::DropIcon &icon = *rig.layout.dropIcon;
    button.SetInteractable(true);
    const glm::vec2 from = ControlsRig::CenterOf(button);
    rig.Press(from);
    rig.Move(from + glm::vec2(0.0f, -30.0f));
    rig.Move(ControlsRig::CenterOf(icon));
    ASSERT_TRUE(icon.IsActive());
    // The button is still down, so going back to the start continues the same swipe. The icon has
    // to lose its highlight and its larger scale without waiting for the lift.
    rig.Move(from);
    EXPECT_FALSE(icon.IsActive());
    EXPECT_FLOAT_EQ(icon.GetTransform()->LocalScale().x, 1.0f);
    // Called with the finger still down and no frame run afterwards, so the reset itself has to
    // hide the icon and return the button to Idle.
    button.ResetButton(); // a cooldown ending mid-swipe
    EXPECT_FALSE(icon.GetGameObject()->ActiveSelf());
    EXPECT_EQ(button.CurrentState(), UI::SkillButton::State::Idle);
}

// ---------------------------------------------------------------- slot display

TEST(SkillButtonDisplay, CooldownSecondsRoundToHundredthsHalfToEvenInTheShortestForm) {
    struct Case {
        float seconds;
        const char *shown;
    };
    // A tie goes to the even hundredth: 0.125 is 12.5 hundredths and shows 0.12, while 0.135 is
    // 13.5 and shows 0.14. Floats that only come near a tie count as one too: 0.015f is stored
    // slightly below 0.015 yet shows 0.02, and 12.345f slightly above 12.345 yet shows 12.34.
    // Trailing zeros go, so 2.999 rounds to 3.00 and shows 3.
    const Case cases[] = {
        {0.125f, "0.12"}, {0.135f, "0.14"}, {0.0f, "0"},     {1.25f, "1.25"},  {0.5f, "0.5"},
        {3.0f, "3"},      {2.999f, "3"},    {0.005f, "0"},   {0.015f, "0.02"}, {12.345f, "12.34"},
        {0.004f, "0"},    {9.1f, "9.1"},    {120.0f, "120"}, {1.0e-9f, "0"},
    };
    Engine::World world;
    ControlsRig rig(world);
    auto *slot = rig.layout.defaultSkillButton->GetComponent<UI::SkillButtonController>();
    auto *label = rig.layout.defaultSkillButton->GetGameObject()->GetComponentInChildren<Engine::Text>(true);
    ASSERT_NE(label, nullptr);
    for (const Case &c : cases) {
        slot->SetCooldownText(c.seconds);
        EXPECT_EQ(label->GetText(), c.shown) << c.seconds;
    }
}

TEST(SkillButtonDisplay, EmptySlotCooldownAndReadyLooks) {
    Engine::World world;
    ControlsRig rig(world);
    UI::DropableSkillButton &button = *rig.layout.skillButton;
    auto *slot = button.GetComponent<UI::SkillButtonController>();
    auto *label = button.GetGameObject()->GetComponentInChildren<Engine::Text>(true);
    std::vector<Engine::Image *> images;
    button.GetGameObject()->GetComponentsInChildren<Engine::Image>(images, true);
    Engine::Image *ring = nullptr;
    Engine::Image *icon = nullptr;
    // The ring and the icon are told apart by object name, so renaming either in the layout fails
    // the assertion below.
    for (Engine::Image *image : images) {
        if (image->GetGameObject()->Name() == "durability") ring = image;
        if (image->GetGameObject()->Name() == "icon") icon = image;
    }
    ASSERT_TRUE(label && ring && icon);
    EXPECT_EQ(ring->GetType(), Engine::Image::Type::Filled);
    // With a full radial fill the amount is a share of the circle: the 0.75 set further down draws
    // three quarters of the ring.
    EXPECT_EQ(ring->GetFillMethod(), Engine::Image::FillMethod::Radial360);

    // An empty slot and a cooling one both refuse presses and show the label. What sets the empty
    // one apart is the missing icon, the empty ring and the word in place of seconds.
    slot->Disable();
    EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(ring->FillAmount(), 0.0f);
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
    EXPECT_EQ(label->GetText(), "Skill");

    const Engine::Sprite picture("cannon", glm::vec2(64.0f));
    slot->SetSkillIcon(&picture);
    slot->SetDurabilityFill(0.75f);
    // The undimmed colour, read before the cooldown starts. The same value serves twice, to prove
    // the dimming and then its complete removal.
    const glm::vec4 ready = icon->Color();
    slot->StartCooldown();
    EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
    EXPECT_EQ(icon->GetSprite(), &picture);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.75f);
    EXPECT_NE(icon->Color(), ready) << "dimmed while cooling down";
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());

    slot->EndCooldown();
    EXPECT_EQ(icon->Color(), ready);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(button.CurrentState(), UI::SkillButton::State::Idle);
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf()) << "a ready skill shows no count";
}

TEST(ControlsLayout, PicturesComeFromTheIconAtlas) {
    // Built without ControlsRig, because the rig passes a null atlas and shows the controls
    // straight away, while this test needs real pictures and the layout's state before Show.
    Engine::World world;
    Engine::UiSystem ui(world);
    const Zindar::Content::Ui::IconAtlas atlas;
    const ControlsLayout layout = BuildControlsLayout(world, &atlas);
    Engine::Image *icon = nullptr;
    std::vector<Engine::Image *> images;
    layout.defaultSkillButton->GetGameObject()->GetComponentsInChildren<Engine::Image>(images, true);
    for (Engine::Image *image : images)
        if (image->GetGameObject()->Name() == "icon") icon = image;
    ASSERT_TRUE(icon && icon->GetSprite());
    // Compared by address: the sprite has to point at the atlas's own texture, not at an equal
    // copy, so the atlas must outlive the layout.
    EXPECT_EQ(icon->GetSprite()->GetTexture(), &atlas.GetTexture());
    const Zindar::Content::Ui::IconRect ram = atlas.Rect(Zindar::Content::Ui::Icon::Ram);
    EXPECT_EQ(icon->GetSprite()->PixelRect().min, glm::vec2(ram.x, ram.y));
    EXPECT_EQ(icon->GetSprite()->PixelRect().size, glm::vec2(ram.width, ram.height));
    EXPECT_FALSE(layout.canvas->Enabled()) << "built hidden until the match shows it";
}

// ---------------------------------------------------------------- joystick

TEST(Joystick, TheBaseJumpsUnderTheFingerAndTheInputStopsAtFullDeflection) {
    struct Window {
        glm::vec2 size;
        const char *meaning;
    };
    // The second window has another shape and size, so a joystick that mixed up canvas units and
    // window pixels would miss the expected places there.
    const Window windows[] = {
        {{1280.0f, 720.0f}, "the reference window"},
        {{2400.0f, 1080.0f}, "a wide phone, canvas units differ from pixels"},
    };
    for (const Window &w : windows) {
        Engine::World world;
        ControlsRig rig(world, w.size);
        UI::Joystick &joystick = *rig.layout.joystick;
        const glm::vec2 area = ControlsRig::WindowSizeOf(joystick);
        EXPECT_NEAR(area.x, w.size.x * 0.5f, 0.5f) << w.meaning << ": the touch area is half the screen wide";
        EXPECT_NEAR(area.y, w.size.y, 0.5f) << w.meaning;

        // Base and knob are found by position, as the joystick's first child and the base's first
        // child. Putting another child in front of either in the layout breaks this lookup.
        auto *base = rig.layout.joystick->GetGameObject()->GetTransform().Children().front()->GetGameObject();
        Engine::RectTransform *baseRect = base->GetComponent<Engine::RectTransform>();
        Engine::GameObject *knob = base->GetTransform().Children().front()->GetGameObject();
        // Remembered before the touch moves the base, to check at the end that the release puts it
        // back.
        const glm::vec2 idleCentre = ControlsRig::CenterOf(*baseRect);
        EXPECT_FALSE(knob->ActiveSelf()) << w.meaning << ": no knob while idle";

        // Lies inside the left half that belongs to the stick: in the 1280 by 720 window it is
        // (384, 288), with the border at x = 640.
        const glm::vec2 touch = {w.size.x * 0.3f, w.size.y * 0.4f};
        rig.Press(touch);
        const glm::vec2 centre = ControlsRig::CenterOf(*baseRect);
        EXPECT_NEAR(centre.x, touch.x, 0.5f) << w.meaning;
        EXPECT_NEAR(centre.y, touch.y, 0.5f) << w.meaning;
        EXPECT_TRUE(knob->ActiveSelf()) << w.meaning;

        // the knob travels half the base's half width
        const float reach = ControlsRig::WindowSizeOf(*baseRect).x * 0.5f * 0.5f;
        struct Step {
            glm::vec2 offset; // window pixels from the touch
            glm::vec2 input;
        };
        // Offsets count from the touch, not from the step before. Half the reach gives 0.5, the
        // full reach gives 1, and three times the reach is still 1. Window y grows downwards, so a
        // negative y offset comes out as positive input.
        const Step steps[] = {
            {{reach * 0.5f, 0.0f}, {0.5f, 0.0f}},
            {{reach, 0.0f}, {1.0f, 0.0f}},
            {{reach * 3.0f, 0.0f}, {1.0f, 0.0f}},
            {{0.0f, -reach * 2.0f}, {0.0f, 1.0f}}, // up the screen is forward
        };
        for (const Step &s : steps) {
            rig.Move(touch + s.offset);
            EXPECT_NEAR(joystick.Input().x, s.input.x, 1e-3f) << w.meaning << " at " << s.offset.x;
            EXPECT_NEAR(joystick.Input().y, s.input.y, 1e-3f) << w.meaning << " at " << s.offset.y;
        }
        // The last step dragged the finger two reaches away, yet the knob has to sit one reach
        // from the touch.
        const glm::vec2 knobAt = ControlsRig::CenterOf(*knob->GetComponent<Engine::RectTransform>());
        EXPECT_NEAR(glm::distance(knobAt, touch), reach, 0.5f) << w.meaning << ": the knob stops at its reach";

        rig.Release();
        EXPECT_EQ(joystick.Input(), glm::vec2(0.0f)) << w.meaning;
        EXPECT_FALSE(knob->ActiveSelf()) << w.meaning;
        const glm::vec2 back = ControlsRig::CenterOf(*baseRect);
        EXPECT_NEAR(back.x, idleCentre.x, 0.5f) << w.meaning << ": back at its idle place";
        EXPECT_NEAR(back.y, idleCentre.y, 0.5f) << w.meaning;

        // Three quarters of the width, 960 of 1280 pixels, is well to the right of the touch
        // area's edge.
        rig.Press({w.size.x * 0.75f, w.size.y * 0.5f});
        EXPECT_FALSE(joystick.IsTouched()) << w.meaning << ": the right half is not the stick's";
        rig.Release();
    }
}

// ---------------------------------------------------------------- driving the user's pawn

// A running match in the small arena with the controls aimed at the user.
class DrivingControls : public ::testing::Test {
protected:
    // The rig takes a reference to the arena's world, so arena has to be declared before rig: it
    // is then built first and destroyed last. The extra frame lets the widgets take up the new
    // target before a test begins.
    DrivingControls() : rig(arena.world) {
        user = &arena.PawnOf(0);
        rig.controls().SetTarget(user);
        rig.Frame();
    }

    // In the left half of the 1280 by 720 window, with room to drag 200 pixels right to x = 500
    // and stay there. That drag is long enough for full deflection.
    glm::vec2 JoystickPoint() const { return {300.0f, 400.0f}; }

    Zindar::Testing::ArenaTestContext arena;
    ControlsRig rig;
    // Points at a pooled pawn the fixture does not own. Tests that place the user again have to
    // update it and aim the controls anew.
    Game::Pawn *user = nullptr;
};

TEST_F(DrivingControls, TheJoystickSteersAndHidingZeroesTheInput) {
    rig.Press(JoystickPoint());
    rig.Move(JoystickPoint() + glm::vec2(200.0f, 0.0f));
    EXPECT_NEAR(user->GetMovement().Input().x, 1.0f, 1e-3f);
    rig.Frames(3);
    EXPECT_NEAR(user->GetMovement().Input().x, 1.0f, 1e-3f) << "held still, still steering";

    rig.controls().Hide();
    // Checked with no frame in between, so Hide itself must zero the steering and not leave it to
    // the next tick.
    EXPECT_EQ(user->GetMovement().Input(), glm::vec2(0.0f));
    EXPECT_FALSE(rig.layout.canvas->Enabled());
    EXPECT_FALSE(rig.layout.joystick->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rig.layout.skillButton->GetGameObject()->ActiveSelf());
    // The mouse button is still down in these frames, so a joystick that went on following it
    // would steer again.
    rig.Frames(3);
    EXPECT_EQ(user->GetMovement().Input(), glm::vec2(0.0f)) << "a finger left down steers no more";
    rig.Release();

    rig.controls().Show();
    EXPECT_TRUE(rig.layout.canvas->Enabled());
    rig.Frame();
    EXPECT_EQ(rig.layout.joystick->Input(), glm::vec2(0.0f)) << "shown again idle";
}

TEST_F(DrivingControls, TheDriftButtonDriftsWhileHeldAndHidingEndsTheDrift) {
    // a car drifts only while it steers: one thumb on the stick, the other on the button
    rig.TouchDown(JoystickPoint());
    rig.TouchMove(JoystickPoint() + glm::vec2(200.0f, 0.0f));
    const glm::vec2 drift = ControlsRig::CenterOf(*rig.layout.driftButton);
    // The mouse presses the button while the finger stays on the stick, so steering continues and
    // the drift can start.
    rig.Press(drift);
    EXPECT_EQ(user->GetMovement().CurrentState(), MovementState::Drifting);
    rig.Frames(5);
    rig.Release();
    EXPECT_EQ(user->GetMovement().CurrentState(), MovementState::Normal);

    rig.Press(drift);
    ASSERT_EQ(user->GetMovement().CurrentState(), MovementState::Drifting);
    // The touch still steers at this point, so the drift can end for no other reason than the
    // hiding, and it has to do so before another frame runs.
    rig.controls().Hide(); // paused with the finger down
    EXPECT_EQ(user->GetMovement().CurrentState(), MovementState::Normal);
    rig.Release();
    rig.TouchUp(JoystickPoint());
}

TEST_F(DrivingControls, TheRamButtonFiresTheRamAndCountsItsCooldownDown) {
    Skills::Ram *ram = user->SkillManager().DefaultSkill();
    ASSERT_NE(ram, nullptr);
    UI::SkillButton &button = *rig.layout.defaultSkillButton;
    // The label is hidden while the ram is ready, as checked just below, so the search has to
    // include inactive children.
    auto *label = button.GetGameObject()->GetComponentInChildren<Engine::Text>(true);
    EXPECT_TRUE(button.Interactable()) << "ready at the start of a life";
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf());

    rig.Press(ControlsRig::CenterOf(button));
    rig.Release();
    ASSERT_GT(ram->Cooldown(), 0.0f) << "the tap used the ram";
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
    std::array<char, 32> expected{};
    // The label runs one frame behind the ram. If the ram has 2 s left after this frame, the label
    // shows the 2.017 s from before, rounded to 2.02.
    EXPECT_EQ(label->GetText(), UI::SkillButtonController::FormatSeconds(ram->Cooldown() + kFrame, expected))
        << "the label counts down every frame";

    // The division drops the part frame and three more are added to get past the end: 1.99 s left
    // is 119.4 frames, so 122 are run.
    rig.Frames(static_cast<int>(ram->Cooldown() / kFrame) + 3);
    EXPECT_TRUE(button.Interactable()) << "the cooldown's end re-arms the button";
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
}

// The picture a skill button shows, or null when its icon is hidden or blank.
const Engine::Sprite *ShownIcon(const UI::SkillButton &button) {
    // The button must have a child named icon, as both skill buttons of the layout do.
    const Engine::GameObject *icon = button.GetGameObject()->GetTransform().Find("icon")->GetGameObject();
    if (!icon->ActiveSelf()) return nullptr;
    return icon->GetComponent<Engine::Image>()->GetSprite();
}

TEST_F(DrivingControls, EachSkillButtonShowsItsSkillsIconForAPersonToo) {
    const Engine::Sprite *ram = ShownIcon(*rig.layout.defaultSkillButton);
    ASSERT_NE(ram, nullptr) << "the ram's button has a picture once the controls take the pawn";
    EXPECT_EQ(ram->Name(), "ram");
    EXPECT_EQ(ShownIcon(*rig.layout.skillButton), nullptr) << "the empty slot shows none";

    const struct {
        const char *pickup;
        const char *icon;
    } kinds[] = {{"CannonPickup", "cannon"}, {"MachineGunPickup", "machine_gun"}, {"SawBladePickup", "saw_blade"}};
    for (const auto &kind : kinds) {
        const Engine::Prefab *prefab = arena.game->PrefabNamed(kind.pickup);
        ASSERT_NE(prefab, nullptr) << kind.pickup;
        auto *pickupTemplate = prefab->Asset(arena.world)->GetComponent<Pickupables::Pickupable>();
        // Spawned right where the pawn stands, so that it is picked up within the three frames
        // that follow without any driving.
        pickupTemplate->Spawn<Pickupables::Pickupable>(user->GetTransform()->Position(), glm::quat(1, 0, 0, 0));
        rig.Frames(3);
        ASSERT_NE(user->SkillManager().CurrentSkill(), nullptr) << kind.pickup << " was taken";
        const Engine::Sprite *shown = ShownIcon(*rig.layout.skillButton);
        ASSERT_NE(shown, nullptr) << kind.pickup;
        EXPECT_EQ(shown->Name(), kind.icon) << kind.pickup;
        // The name could match on a copy, so the address is compared as well.
        EXPECT_EQ(shown, user->SkillManager().CurrentSkill()->Icon()) << "the record's own picture";
        // Calls the swipe handler directly. The gesture that leads to it has its own test above.
        rig.controls().OnSkillButtonSwiped(); // dropped, for the next kind
        rig.Frames(2);
        EXPECT_EQ(ShownIcon(*rig.layout.skillButton), nullptr) << "empty again after " << kind.pickup;
        // The next kind is tried six units away from where this one was dropped. The pawn that
        // PlacePawn returns becomes the user, and the controls have to be aimed at it again.
        user = &arena.PlacePawn(0, user->GetTransform()->Position() + glm::vec3(6.0f, 0.0f, 0.0f), 0.0f);
        rig.controls().SetTarget(user);
        rig.Frame();
    }
}

TEST_F(DrivingControls, AButtonHeldAsTheControlsHideTapsNormallyOnceShownAgain) {
    Skills::Ram *ram = user->SkillManager().DefaultSkill();
    ASSERT_NE(ram, nullptr);
    // Read while the controls are visible and used for both presses, before the hiding and after
    // it.
    const glm::vec2 at = ControlsRig::CenterOf(*rig.layout.defaultSkillButton);
    rig.Press(at);
    rig.controls().Hide(); // paused with the thumb on the ram
    // Half a second, more than the 0.3 s threshold, so a press that lived on while hidden would
    // have become a hold and the later tap would be lost.
    rig.Frames(30);
    rig.Release(); // lifted while hidden: the button never hears it
    rig.controls().Show();
    rig.Frame();
    auto *face = rig.layout.defaultSkillButton->GetComponent<Engine::Image>();
    // The colour before the second press. It has to differ while pressed and match again once the
    // cooldown is over, so a colour left over from the interrupted press would be noticed.
    const glm::vec4 shown = face->Color();
    rig.Press(at);
    EXPECT_NE(face->Color(), shown) << "pressed look";
    rig.Release();
    EXPECT_GT(ram->Cooldown(), 0.0f) << "a quick press after showing is a tap, not the rest of a stale hold";
    rig.Frames(static_cast<int>(ram->Cooldown() / kFrame) + 3);
    EXPECT_EQ(face->Color(), shown) << "ready again, with its own colour";
}

TEST_F(DrivingControls, AKilledPawnIsDroppedAtOnceAndItsReusedBodyIsNeverDriven) {
    rig.Press(JoystickPoint());
    rig.Move(JoystickPoint() + glm::vec2(200.0f, 0.0f));
    ASSERT_NEAR(user->GetMovement().Input().x, 1.0f, 1e-3f);

    // applied in the next physics step, which is before the joystick's step of that frame;
    // frames without a step are let by first, so the next frame has one
    const Engine::World &world = arena.world;
    while (world.FixedStepFraction() + kFrame / world.FixedDeltaTime() < 1.0f) rig.Frame();
    // Far more damage than the pawn can take, so this single hit kills it.
    user->GetHealth().AddDamage(Game::Damage(1, Game::Damage::Source::Cannon, 10000.0f));
    // Runs the frame in which the pawn dies, with the stick pulled in a new direction. A joystick
    // that still drove the dead pawn would leave a nonzero input behind.
    rig.Move(JoystickPoint() + glm::vec2(0.0f, -200.0f));
    ASSERT_EQ(arena.Participant(0).CurrentPawn(), nullptr) << "the user died";
    EXPECT_EQ(rig.controls().Target(), nullptr) << "dead: no target";
    EXPECT_EQ(user->GetMovement().Input(), glm::vec2(0.0f)) << "not steered in the frame it died";
    rig.Frames(2);
    EXPECT_EQ(user->GetMovement().Input(), glm::vec2(0.0f));

    // the pool hands the body to a bot while the finger is still down
    Game::Pawn &bot = arena.PlacePawn(1, glm::vec3(5.0f, 0.3f, 5.0f), 0.0f);
    // The rest of the test means something just when the bot wears the same body that the controls
    // used to drive, so anything else ends it here.
    ASSERT_EQ(&bot, user) << "the pool reuses the user's pawn for the bot";
    // Input and state are cleared by hand, so whatever turns up in them later can only have been
    // put there after this point.
    bot.GetMovement().SetInput(glm::vec2(0.0f));
    bot.GetMovement().SetCurrentState(MovementState::Normal);
    rig.Move(JoystickPoint() + glm::vec2(200.0f, 0.0f));
    rig.Frames(2);
    EXPECT_EQ(bot.GetMovement().Input(), glm::vec2(0.0f)) << "the joystick drives no bot";
    rig.Release();

    Skills::Ram *ram = bot.SkillManager().DefaultSkill();
    ASSERT_NE(ram, nullptr);
    rig.Press(ControlsRig::CenterOf(*rig.layout.defaultSkillButton));
    rig.Release();
    // Left pressed while the checks run, because a drift would last just as long as the button is
    // held.
    rig.Press(ControlsRig::CenterOf(*rig.layout.driftButton));
    EXPECT_EQ(ram->Cooldown(), 0.0f) << "the ram button fires no bot's ram";
    EXPECT_NE(bot.GetMovement().CurrentState(), MovementState::Drifting) << "nor does drift";
    rig.Release();
    // The handlers are called directly because the buttons might filter the gesture out first;
    // here they must cope with having no target.
    rig.controls().OnSkillButtonTapped();
    rig.controls().OnSkillButtonSwiped(); // nothing to act on: no crash, no effect

    // the next life of the user is targeted again
    Game::Pawn &next = arena.PlacePawn(0, glm::vec3(-5.0f, 0.3f, -5.0f), 0.0f);
    // Aiming at a new pawn is all it takes to drive again: no new rig and no other reset.
    rig.controls().SetTarget(&next);
    rig.Press(JoystickPoint());
    rig.Move(JoystickPoint() + glm::vec2(200.0f, 0.0f));
    EXPECT_NEAR(next.GetMovement().Input().x, 1.0f, 1e-3f);
    rig.Release();
}

TEST_F(DrivingControls, APawnReturnedToItsPoolWithoutAKillIsDroppedToo) {
    user->Despawn(); // a level unload, say: no kill event at all
    // One frame is enough for the controls to let go, even though the test's own pointer still
    // names the pooled body.
    rig.Frame();
    EXPECT_EQ(rig.controls().Target(), nullptr);
    rig.controls().Hide(); // the flow hides the controls with no live target: nothing to zero
}

TEST_F(DrivingControls, KeysDriveThroughTheSameOperationsAndAFingerOnTheStickWins) {
    // The same key state is passed frame after frame, like a key held down; leaving the argument
    // out means that no keys are applied.
    Engine::MatchControls keys;
    keys.move = {0.0f, 1.0f};
    rig.Frames(3, &keys);
    EXPECT_EQ(user->GetMovement().Input(), glm::vec2(0.0f, 1.0f)) << "the idle stick leaves the keys' steering";

    rig.Press(JoystickPoint());
    rig.Frame(&keys);
    rig.Move(JoystickPoint() + glm::vec2(200.0f, 0.0f));
    // Keys ask for (0, 1) and the stick for (1, 0) in the same frames. The stick has to replace
    // the keys' steering: a sum of the two would leave y at 1.
    rig.Frames(2, &keys);
    EXPECT_NEAR(user->GetMovement().Input().x, 1.0f, 1e-3f) << "a finger on the stick wins while held";
    EXPECT_NEAR(user->GetMovement().Input().y, 0.0f, 1e-3f);
    rig.Release();
    rig.Frames(2, &keys);
    EXPECT_EQ(user->GetMovement().Input(), glm::vec2(0.0f, 1.0f)) << "lifted: the keys again";
    // With nobody steering, the idle stick brings the input back to zero, so the last direction
    // from the keys does not linger.
    rig.Frames(2);
    EXPECT_EQ(user->GetMovement().Input(), glm::vec2(0.0f)) << "no keys, no finger: the stick rests at zero";

    // Copied from the steering keys because a car drifts only while it steers; the drift key alone
    // would not start one.
    Engine::MatchControls drift = keys;
    drift.drift.held = true;
    rig.Frame(&drift);
    EXPECT_EQ(user->GetMovement().CurrentState(), MovementState::Drifting);
    // Steering goes on and just the drift key is up, so its release is what ends the drift.
    rig.Frame(&keys);
    EXPECT_EQ(user->GetMovement().CurrentState(), MovementState::Normal);

    Skills::Ram *ram = user->SkillManager().DefaultSkill();
    ASSERT_NE(ram, nullptr);
    Engine::MatchControls fire;
    // Both flags together describe the frame in which the key goes down.
    fire.defaultSkill.held = fire.defaultSkill.pressed = true;
    rig.Frame(&fire);
    EXPECT_GT(ram->Cooldown(), 0.0f) << "the ram key fires the ram";
    EXPECT_FALSE(rig.layout.defaultSkillButton->Interactable()) << "and its button shows the cooldown";

    rig.controls().Hide();
    rig.Frames(2, &keys);
    EXPECT_EQ(user->GetMovement().Input(), glm::vec2(0.0f)) << "hidden controls take no keys";
}

} // namespace
