/*
 * Works buttons, a toggle and a slider with a simulated mouse and checks their state, their look
 * and the events they raise. The fixtures build a control from an image with the component added
 * to the same object, then subscribe a listener that counts or stores the calls. Pointer positions
 * are window pixels around the centre at (640, 360), so the expected values follow from the sizes
 * given in the setup. Steps inside a test build on each other, and several checks show that an
 * event is not raised.
 */
#include "UiTestContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Engine::Button;
using Engine::Image;
using Engine::Selectable;
using Engine::Testing::UiTestContext;

namespace {

// Two handlers on one object, counted apart, so that a second subscription by the same object
// which replaced the first would show.
struct ClickCounter {
    int clicks = 0;
    int others = 0;
    void OnClick() { ++clicks; }
    void OnOther() { ++others; }
};

// A 200x80 button in the middle of the window with its own image.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Canvas *canvas = context.MakeCanvas();
        // The button hangs under a panel of its own so that a test can put a CanvasGroup above it.
        groupRect = context.MakeRect(*canvas->GetTransform(), {0, 0}, {600, 400}, "panel");
        image = context.Make<Image>(*groupRect->GetTransform(), {0, 0}, {200, 80}, "button");
        button = image->GetGameObject()->AddComponent<Button>();
        // Every state gets a different colour, so the tint alone tells which state is shown.
        Engine::ColorBlock colors;
        colors.normal = {1, 1, 1, 1};
        colors.highlighted = {0.9f, 0.9f, 0.9f, 1};
        colors.pressed = {0.5f, 0.5f, 0.5f, 1};
        colors.disabled = {0.3f, 0.3f, 0.3f, 0.5f};
        button->SetColors(colors);
        button->OnClick().Subscribe(&counter, &ClickCounter::OnClick);
        button->OnClick().Subscribe(&counter, &ClickCounter::OnOther);
        // Parks the pointer off the button, so the tests start from Normal and not from
        // Highlighted.
        context.MoveMouse(kAway);
    }

    // The button covers x 540 to 740 and y 320 to 400: kOver is its centre and kAway is well
    // outside.
    static constexpr glm::vec2 kOver{640, 360};
    static constexpr glm::vec2 kAway{50, 50};

    UiTestContext context;
    Engine::RectTransform *groupRect = nullptr;
    Image *image = nullptr;
    Button *button = nullptr;
    ClickCounter counter;
};

} // namespace

TEST_F(ButtonTest, TintsItsGraphicForEachState) {
    EXPECT_EQ(button->TargetGraphic(), image) << "its own graphic by default";
    // An action with the state and tint expected right after it. The steps are cumulative: Press
    // relies on the pointer already being over the button, and Release leaves it there, hence
    // Highlighted and not Normal.
    struct Step {
        std::function<void()> act;
        Selectable::State state;
        glm::vec4 tint;
        const char *meaning;
    } steps[] = {
        {[] {}, Selectable::State::Normal, {1, 1, 1, 1}, "at rest"},
        {[this] { context.MoveMouse(kOver); }, Selectable::State::Highlighted, {0.9f, 0.9f, 0.9f, 1}, "hovered"},
        {[this] { context.Press(kOver); }, Selectable::State::Pressed, {0.5f, 0.5f, 0.5f, 1}, "held"},
        {[this] { context.Release(); }, Selectable::State::Highlighted, {0.9f, 0.9f, 0.9f, 1}, "let go, still hovered"},
        {[this] { button->SetInteractable(false); },
         Selectable::State::Disabled,
         {0.3f, 0.3f, 0.3f, 0.5f},
         "switched off"},
        {[this] {
             // Both changes are needed to reach Normal: with the pointer still over it, the button
             // would come back as Highlighted.
             button->SetInteractable(true);
             context.MoveMouse(kAway);
         },
         Selectable::State::Normal,
         {1, 1, 1, 1},
         "back on, mouse gone"},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(button->CurrentState(), step.state) << step.meaning;
        EXPECT_EQ(image->Tint(), step.tint) << step.meaning;
        // The state goes into Tint only, so Color must stay white in every step.
        EXPECT_EQ(image->Color(), glm::vec4(1.0f)) << step.meaning << ": the colour itself is left for tweens";
    }
}

TEST_F(ButtonTest, AClickReachesEveryListenerOnce) {
    context.Click(kOver);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(counter.others, 1);
}

TEST_F(ButtonTest, ADisabledButtonOrOneUnderANonInteractableGroupIgnoresInput) {
    button->SetInteractable(false);
    context.Click(kOver);
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled) << "a press does not make it look pressed";

    // The button's own switch is back on, so from here only the group can block the click.
    button->SetInteractable(true);
    auto *group = groupRect->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetInteractable(false);
    // The group sits on another object, so the button gets a frame to pick up the change before
    // its tint is read.
    context.Frame();
    EXPECT_EQ(image->Tint(), button->Colors().disabled) << "the group's switch shows as disabled";
    context.Click(kOver);
    EXPECT_EQ(counter.clicks, 0);
    group->SetInteractable(true);
    // The group alone decided: the button was not touched in between, and the click counts again.
    context.Click(kOver);
    EXPECT_EQ(counter.clicks, 1);
}

TEST(Toggle, AClickFlipsItRaisesTheNewValueAndShowsTheCheckmark) {
    UiTestContext context;
    Engine::Canvas *canvas = context.MakeCanvas();
    auto *box = context.Make<Image>(*canvas->GetTransform(), {0, 0}, {40, 40}, "toggle");
    auto *check = context.Make<Image>(*box->GetTransform(), {0, 0}, {30, 30}, "check");
    auto *toggle = box->GetGameObject()->AddComponent<Engine::Toggle>();
    toggle->SetCheckmark(check);
    struct Listener {
        std::vector<bool> values;
        void OnChanged(bool on) { values.push_back(on); }
    } listener;
    toggle->OnValueChanged().Subscribe(&listener, &Listener::OnChanged);
    // The toggle starts off, and the checkmark already follows it before the first click.
    EXPECT_FALSE(check->Enabled());

    context.Click({640, 360});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    context.Click({640, 360}); // on the checkmark itself: it bubbles to the toggle
    EXPECT_FALSE(toggle->IsOn());
    // The silent setter turns it on without an event. SetIsOn(true) then finds nothing to change,
    // so the list still holds just the two clicks.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(listener.values, (std::vector<bool>{true, false}));
}

namespace {

// A 400-unit track from x = 440 to 840 in the window, with a fill and a handle.
class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Canvas *canvas = context.MakeCanvas();
        auto *background = context.Make<Image>(*canvas->GetTransform(), {0, 0}, {400, 20}, "slider");
        slider = background->GetGameObject()->AddComponent<Engine::Slider>();
        Engine::RectTransform *fill = context.MakeRect(*background->GetTransform(), {0, 0}, {0, 0}, "fill");
        // The fill lies over the track, so it is taken out of hit testing and presses there go to
        // the background, which carries the slider.
        fill->GetGameObject()->AddComponent<Image>()->SetRaycastTarget(false);
        Engine::RectTransform *handle = context.MakeRect(*background->GetTransform(), {0, 0}, {20, 30}, "handle");
        handle->GetGameObject()->AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(10.0f);
        slider->OnValueChanged().Subscribe(&listener, &Listener::OnChanged);
    }

    struct Listener {
        int calls = 0;
        // Starts outside the slider's range of 0 to 10, so a value that was never delivered cannot
        // pass for a real one.
        float last = -1.0f;
        void OnChanged(float value) {
            ++calls;
            last = value;
        }
    } listener;
    UiTestContext context;
    Engine::Slider *slider = nullptr;
};

} // namespace

TEST_F(SliderTest, ADragAlongTheTrackSetsTheValueAndMovesFillAndHandle) {
    // The value is the pointer's share of the track times the range: (740 - 440) / 400 = 0.75, and
    // 0.75 * 10 = 7.5. Fill and handle follow through their anchors, which take the share itself.
    context.Drag({540, 360}, {740, 360}); // from a quarter of the track to three quarters
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-3f);
    EXPECT_NEAR(listener.last, 7.5f, 1e-3f);
    EXPECT_NEAR(slider->FillRect()->AnchorMax().x, 0.75f, 1e-4f);
    EXPECT_NEAR(slider->HandleRect()->AnchorMin().x, 0.75f, 1e-4f);
    EXPECT_NEAR(slider->HandleRect()->AnchorMax().x, 0.75f, 1e-4f);

    // The press starts where the handle now stands. The pointer ends beyond the track's right end
    // at 840 and above its 20-unit height, yet the drag goes on and the value is held at 10.
    context.Drag({740, 360}, {1200, 300});
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f) << "past the end stops at max";
}

TEST_F(SliderTest, APressSetsTheValueAndWholeNumbersRound) {
    slider->SetWholeNumbers(true);
    // x is 572, which gives 3.3 and rounds to 3. The value is checked before the release, so the
    // press alone must set it.
    context.Press({440 + 400 * 0.33f, 360});
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    context.Release();
    const int calls = listener.calls;
    // 3.1 also rounds to 3, so the value does not change and the call count must stand still.
    context.Click({440 + 400 * 0.31f, 360});
    EXPECT_EQ(listener.calls, calls) << "the same whole value raises nothing";
    slider->SetInteractable(false);
    // This point would give (800 - 440) / 400 * 10 = 9 if the slider still took input.
    context.Click({800, 360});
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
}
