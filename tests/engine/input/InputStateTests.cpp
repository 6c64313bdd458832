/*
 * Checks how scripted events become the per-frame input state: keys, mouse, fingers, pads, focus,
 * text and window changes. Events pile up in the script until a frame applies them in order, so
 * whatever is queued between two frames happens within one. Edges last for one frame, and lifted
 * pointers and unplugged pads stay listed for that frame so that their release can be seen. Most
 * tests own their state, but the multi-touch switch, the log capture and the engine's own state
 * are shared by the process, so tests that change the switch or the capture set them back.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::GamepadAxis;
using Engine::GamepadButton;
using Engine::InputState;
using Engine::Key;
using Engine::MouseButton;
using Engine::Pointer;
using Engine::ScriptedInputBackend;

namespace {

// A script and the state it drives, one Frame() per game frame.
class InputTestContext {
public:
    ScriptedInputBackend script;
    InputState state;

    void Frame() { script.Update(state); }
    // The reference points into the state's own list, so use it before the next Frame(). It
    // expects rather than asserts because the fatal assertions need a function that returns void,
    // so a wrong count does not stop the caller.
    const Pointer &OnlyPointer() const {
        EXPECT_EQ(state.Pointers().size(), 1u);
        return state.Pointers().front();
    }
};

// The flags are independent: down is the key's state after the frame's last event, while pressed
// and released tell whether that edge occurred during the frame. Both edges can be set together.
struct KeyEdges {
    bool down, pressed, released;
};

struct KeyCase {
    std::vector<std::string> frames; // per frame, in order: 'D' key down, 'U' key up
    // Must be as long as frames, since the test indexes both with the same counter.
    std::vector<KeyEdges> expected;  // per frame
    const char *meaning;
};

// For "UD" after a held frame, the up sets released, the down sets pressed, and the key ends the
// frame down: {1, 1, 1}. A plain "DU" sets the same edges but ends up: {0, 1, 1}.
const KeyCase kKeyCases[] = {
    {{"D", "", "U", ""}, {{1, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}}, "press, hold, release: one frame per edge"},
    {{"DU", ""}, {{0, 1, 1}, {0, 0, 0}}, "a tap inside one frame shows both edges"},
    {{"D", "D", "D"}, {{1, 1, 0}, {1, 0, 0}, {1, 0, 0}}, "auto-repeat is no new press"},
    {{"D", "UD", ""}, {{1, 1, 0}, {1, 1, 1}, {1, 0, 0}}, "released and pressed again in one frame"},
    {{"U", ""}, {{0, 0, 0}, {0, 0, 0}}, "an up without a down is ignored"},
};

TEST(InputStateTest, KeyEdgesLastExactlyOneFrame) {
    for (const KeyCase &c : kKeyCases) {
        SCOPED_TRACE(c.meaning);
        InputTestContext input;
        for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
            // Queues the whole frame's events first; a Frame() inside this loop would split a tap
            // over two frames.
            for (char e : c.frames[frame]) {
                if (e == 'D') input.script.KeyDown(Key::W);
                if (e == 'U') input.script.KeyUp(Key::W);
            }
            input.Frame();
            const KeyEdges &want = c.expected[frame];
            EXPECT_EQ(input.state.KeyDown(Key::W), want.down) << "frame " << frame;
            EXPECT_EQ(input.state.KeyPressed(Key::W), want.pressed) << "frame " << frame;
            EXPECT_EQ(input.state.KeyReleased(Key::W), want.released) << "frame " << frame;
            EXPECT_FALSE(input.state.KeyDown(Key::S)) << "another key stays up";
        }
    }
}

TEST(InputStateTest, MouseLeftButtonIsPointerZeroThroughDownDragUp) {
    InputTestContext input;
    // Placing the cursor before the press fixes the press position and keeps this move from
    // counting as a drag, so moved stays false below.
    input.script.MouseMove({10, 20});
    input.script.MouseButton(MouseButton::Left, true);
    input.Frame();
    {
        // Scoped to this block, because the next frame rewrites the list this reference points
        // into.
        const Pointer &p = input.OnlyPointer();
        EXPECT_EQ(p.id, 0);
        EXPECT_TRUE(p.IsMouse());
        EXPECT_TRUE(p.down && p.pressed && !p.released && !p.moved);
        EXPECT_EQ(p.pressPosition, glm::vec2(10, 20));
    }

    // From (10, 20) the moves add (15, 2) and (5, 3), which gives the delta of (20, 5). The press
    // position must stay where the button went down.
    input.script.MouseMove({25, 22});
    input.script.MouseMove({30, 25});
    input.Frame();
    {
        const Pointer &p = input.OnlyPointer();
        EXPECT_TRUE(p.down && p.moved && !p.pressed);
        EXPECT_EQ(p.delta, glm::vec2(20, 5)) << "both moves of the frame add up";
        EXPECT_EQ(p.position, glm::vec2(30, 25));
        EXPECT_EQ(p.pressPosition, glm::vec2(10, 20));
    }

    input.Frame();
    EXPECT_FALSE(input.OnlyPointer().moved) << "a still pointer is no drag";

    input.script.MouseButton(MouseButton::Left, false);
    input.Frame();
    EXPECT_TRUE(input.OnlyPointer().released);
    EXPECT_FALSE(input.OnlyPointer().down);
    EXPECT_TRUE(input.state.MouseButtonReleased(MouseButton::Left));

    input.Frame();
    EXPECT_TRUE(input.state.Pointers().empty()) << "a lifted pointer leaves the list a frame later";

    input.script.MouseButton(MouseButton::Left, true);
    input.Frame();
    // The button is already held, so this frame brings a release, a move and a second press. Down
    // reflects the last of them, both edges remain set, and the press position is that of the
    // second press.
    input.script.MouseButton(MouseButton::Left, false);
    input.script.MouseMove({40, 40});
    input.script.MouseButton(MouseButton::Left, true);
    input.Frame();
    const Pointer &again = input.OnlyPointer();
    EXPECT_EQ(again.id, 0) << "up and down in one frame stays one pointer";
    EXPECT_TRUE(again.down && again.pressed && again.released);
    EXPECT_EQ(again.pressPosition, glm::vec2(40, 40));
}

TEST(InputStateTest, MouseHoverAndOtherButtonsAreNoPointer) {
    InputTestContext input;
    // Without a previous position there is nothing to subtract; measured from the origin, this
    // report would give a jump of (500, 400).
    input.script.MouseMove({500, 400});
    input.Frame();
    EXPECT_EQ(input.state.MouseDelta(), glm::vec2(0, 0)) << "the first report only places the cursor";

    input.script.MouseMove({505, 405});
    input.script.MouseButton(MouseButton::Right, true);
    // Two wheel reports in one frame add up, 1 + 2 = 3, just as mouse moves do.
    input.script.MouseWheel({0, 1});
    input.script.MouseWheel({0, 2});
    input.Frame();
    EXPECT_TRUE(input.state.Pointers().empty());
    EXPECT_TRUE(input.state.MouseButtonPressed(MouseButton::Right));
    EXPECT_EQ(input.state.MouseWheel(), glm::vec2(0, 3));
    EXPECT_EQ(input.state.MouseDelta(), glm::vec2(5, 5));

    input.Frame();
    EXPECT_EQ(input.state.MouseWheel(), glm::vec2(0, 0)) << "the wheel counts one frame";
    // The button is state and not an edge, so it stays down in a frame without events while the
    // wheel falls back to zero.
    EXPECT_TRUE(input.state.MouseButtonDown(MouseButton::Right));
}

class MultiTouchTest : public ::testing::Test {
protected:
    // The switch is process-wide. Resetting it here also covers a test that a failed assertion
    // ends early, so the next one starts with multi-touch off.
    void TearDown() override { Engine::Input::SetMultiTouchEnabled(false); }
    InputTestContext input;
};

TEST_F(MultiTouchTest, FingersGetTheLowestFreeIdAndKeepIt) {
    Engine::Input::SetMultiTouchEnabled(true);
    // The finger ids come from the system and can be large; pointer ids are handed out from 1 up,
    // because 0 belongs to the mouse.
    input.script.TouchDown(9001, {100, 100});
    input.script.TouchDown(9002, {200, 100});
    input.Frame();
    ASSERT_EQ(input.state.Pointers().size(), 2u);
    EXPECT_EQ(input.state.Pointers()[0].id, 1);
    EXPECT_EQ(input.state.Pointers()[1].id, 2);

    // The up is queued before the new down, yet the new finger gets 3 and not 1: the lifted
    // pointer stays listed for this frame and still occupies its id.
    input.script.TouchUp(9001, {110, 100});
    input.script.TouchDown(9003, {300, 100});
    input.Frame();
    ASSERT_EQ(input.state.Pointers().size(), 3u);
    EXPECT_TRUE(input.state.FindPointer(1)->released);
    EXPECT_EQ(input.state.FindPointer(1)->position, glm::vec2(110, 100)) << "the lift's position counts";
    EXPECT_EQ(input.state.FindPointer(3)->fingerId, 9003) << "an id lifted this frame is still taken";

    // The second finger moves from (200, 100) to (205, 90), a delta of (5, -10). The first
    // finger's pointer leaves in this same frame, which frees id 1.
    input.script.TouchMove(9002, {205, 90});
    input.Frame();
    ASSERT_EQ(input.state.Pointers().size(), 2u);
    EXPECT_EQ(input.state.FindPointer(2)->delta, glm::vec2(5, -10));
    EXPECT_EQ(input.state.FindPointer(1), nullptr);

    input.script.TouchDown(9004, {0, 0});
    input.Frame();
    EXPECT_EQ(input.state.FindPointer(1)->fingerId, 9004) << "a freed id is given again";
}

TEST_F(MultiTouchTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
    // Nothing switches multi-touch on, so this test relies on it being off by default and after
    // the fixture's reset.
    input.script.TouchDown(1, {100, 100});
    input.script.TouchDown(2, {200, 100});
    input.script.MouseButton(MouseButton::Left, true);
    input.Frame();
    ASSERT_EQ(input.state.Pointers().size(), 2u) << "one finger and the mouse";
    EXPECT_EQ(input.state.Pointers()[0].fingerId, 1);
    EXPECT_TRUE(input.state.Pointers()[1].IsMouse());

    // The ignored finger is still down when the first one lifts, and it must not take over the
    // free place: a finger refused at its down stays refused until it lifts.
    input.script.TouchMove(2, {250, 100});
    input.script.TouchUp(1, {100, 100});
    input.Frame();
    input.script.TouchUp(2, {250, 100});
    input.Frame();
    EXPECT_EQ(input.state.Pointers().size(), 1u) << "the ignored finger's lift is ignored too";
    EXPECT_TRUE(input.state.Pointers()[0].IsMouse());

    // The first finger's pointer is gone by now, so the new finger gets the lowest id, 1.
    input.script.TouchDown(3, {10, 10});
    input.Frame();
    EXPECT_NE(input.state.FindPointer(1), nullptr) << "with the first finger gone, a new one counts";
}

TEST(InputStateTest, PadsAreListedInConnectionOrderAndTheFirstIsThePad) {
    InputTestContext input;
    // Pad() gives null while no pad is listed, so callers must check it before use.
    EXPECT_EQ(input.state.Pad(), nullptr);
    input.script.PadAdded(3);
    input.script.PadAdded(7);
    input.script.PadAdded(3);
    input.Frame();
    ASSERT_EQ(input.state.Pads().size(), 2u) << "a pad announced twice is listed once";
    EXPECT_EQ(input.state.Pad()->InstanceId(), 3);

    // Both pads hold a button before one is unplugged: the first shows that a held button is
    // released, the second that its neighbour's state survives the removal.
    input.script.PadButton(3, GamepadButton::A, true);
    input.script.PadButton(7, GamepadButton::B, true);
    input.Frame();
    input.script.PadRemoved(3);
    // This id was never added; its removal must leave the list alone.
    input.script.PadRemoved(42);
    input.Frame();
    // the unplugged pad stays first for one frame, so its held button is seen released
    ASSERT_NE(input.state.Pad(), nullptr);
    EXPECT_EQ(input.state.Pad()->InstanceId(), 3);
    EXPECT_FALSE(input.state.Pad()->Connected());
    EXPECT_TRUE(input.state.Pad()->ButtonReleased(GamepadButton::A));
    EXPECT_FALSE(input.state.Pad()->ButtonDown(GamepadButton::A));

    input.Frame();
    ASSERT_EQ(input.state.Pads().size(), 1u);
    EXPECT_EQ(input.state.Pad()->InstanceId(), 7);
    EXPECT_TRUE(input.state.Pad()->ButtonDown(GamepadButton::B)) << "the other pad kept its state";

    input.script.PadButton(3, GamepadButton::A, true);
    input.Frame();
    EXPECT_EQ(input.state.FindPad(3), nullptr) << "reports of a gone pad are dropped";

    // The returning pad is new to the list and goes behind pad 7, so plugging it in does not take
    // control away from the pad in use.
    input.script.PadAdded(3);
    input.Frame();
    EXPECT_EQ(input.state.Pad()->InstanceId(), 7) << "a pad plugged back in queues behind";
}

TEST(InputStateTest, PadsBeyondTheLimitAreIgnoredWithALogLine) {
    InputTestContext input;
    Engine::Log::SetCapture(true);
    // Drops lines captured earlier, which could otherwise satisfy the search below.
    Engine::Log::ClearCaptured();
    // The loop includes the limit itself, so it announces one pad more than fits: ids 0 to
    // kMaxPads.
    for (int id = 0; id <= static_cast<int>(InputState::kMaxPads); ++id) input.script.PadAdded(id);
    input.Frame();
    EXPECT_EQ(input.state.Pads().size(), InputState::kMaxPads);
    EXPECT_NE(Engine::Log::Captured().find("unplug one"), std::string::npos) << Engine::Log::Captured();
    Engine::Log::SetCapture(false);
}

TEST(InputStateTest, PadButtonsAndTriggerButtonsHaveOneFrameEdges) {
    InputTestContext input;
    input.script.PadAdded(1);
    input.script.PadButton(1, GamepadButton::X, true);
    input.script.PadAxis(1, GamepadAxis::RightTrigger, 0.7f);
    input.Frame();
    // Held across the next frames, which works because no pad is added or removed here and the
    // entry stays in place.
    const Engine::Gamepad &pad = *input.state.Pad();
    EXPECT_TRUE(pad.ButtonPressed(GamepadButton::X));
    EXPECT_TRUE(pad.ButtonPressed(GamepadButton::RightTrigger));

    input.script.PadButton(1, GamepadButton::X, true);
    // The trigger is an axis read as a button as well: 0.7 counts as down and 0.2 as up. A change
    // from 0.7 to 0.9 stays on the down side and so makes no edge.
    input.script.PadAxis(1, GamepadAxis::RightTrigger, 0.9f);
    input.Frame();
    EXPECT_TRUE(pad.ButtonDown(GamepadButton::X));
    EXPECT_FALSE(pad.ButtonPressed(GamepadButton::X)) << "a repeated report is no new press";
    EXPECT_FALSE(pad.ButtonPressed(GamepadButton::RightTrigger));

    input.script.PadAxis(1, GamepadAxis::RightTrigger, 0.2f);
    input.Frame();
    EXPECT_TRUE(pad.ButtonReleased(GamepadButton::RightTrigger));
    EXPECT_FALSE(pad.ButtonDown(GamepadButton::LeftTrigger));
}

struct StickCase {
    glm::vec2 raw;
    glm::vec2 expected;
    const char *meaning;
};

// The expected values follow from a dead zone of 0.2 around the centre: 0.6 becomes (0.6 - 0.2) /
// (1 - 0.2) = 0.5. The zone is measured on the stick's length, not per axis, so (0.14, 0.14) with
// length 0.198 still reads zero. A corner of (1, 1) has length 1.414 and is scaled back to 1,
// about 0.707 per axis.
const StickCase kStickCases[] = {
    {{0.15f, 0.0f}, {0.0f, 0.0f}, "rest noise inside the dead zone"},
    {{0.14f, 0.14f}, {0.0f, 0.0f}, "a diagonal inside the dead zone's circle"},
    {{0.2f, 0.0f}, {0.0f, 0.0f}, "the dead zone's edge reads 0"},
    {{0.6f, 0.0f}, {0.5f, 0.0f}, "the rest of the travel is rescaled"},
    {{0.0f, -1.0f}, {0.0f, -1.0f}, "full deflection reads 1"},
    {{1.0f, 1.0f}, {0.70710677f, 0.70710677f}, "a square pad's corner is cut to length 1"},
    {{-3.0f, 0.0f}, {-1.0f, 0.0f}, "out-of-range reports are clamped"},
};

TEST(InputStateTest, SticksCutTheDeadZoneAndStayWithinUnitLength) {
    for (const StickCase &c : kStickCases) {
        SCOPED_TRACE(c.meaning);
        InputTestContext input;
        input.script.PadAdded(1);
        // Both sticks get the same raw values, so one table covers the two of them.
        input.script.PadAxis(1, GamepadAxis::LeftX, c.raw.x);
        input.script.PadAxis(1, GamepadAxis::LeftY, c.raw.y);
        input.script.PadAxis(1, GamepadAxis::RightX, c.raw.x);
        input.script.PadAxis(1, GamepadAxis::RightY, c.raw.y);
        input.Frame();
        const glm::vec2 left = input.state.Pad()->LeftStick();
        const glm::vec2 right = input.state.Pad()->RightStick();
        // Compared with a tolerance, because rescaling and shortening leave small rounding errors.
        EXPECT_NEAR(left.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(left.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(right.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(right.y, c.expected.y, 1e-5f);
    }
}

TEST(InputStateTest, LosingFocusReleasesEverythingHeld) {
    InputTestContext input;
    input.script.PadAdded(1);
    input.script.KeyDown(Key::LeftShift);
    input.script.MouseButton(MouseButton::Left, true);
    input.script.PadButton(1, GamepadButton::A, true);
    input.script.PadAxis(1, GamepadAxis::LeftX, 1.0f);
    input.Frame();

    // No ups are scripted for the key, the mouse button or the pad, so the releases below come
    // from the loss of focus alone.
    input.script.Focus(false);
    input.Frame();
    EXPECT_TRUE(input.state.FocusLost());
    EXPECT_FALSE(input.state.HasFocus());
    EXPECT_TRUE(input.state.KeyReleased(Key::LeftShift));
    EXPECT_FALSE(input.state.KeyDown(Key::LeftShift));
    EXPECT_TRUE(input.OnlyPointer().released);
    EXPECT_TRUE(input.state.Pad()->ButtonReleased(GamepadButton::A));
    EXPECT_EQ(input.state.Pad()->LeftStick(), glm::vec2(0.0f));

    // The key is already up in the state, so this report must not create a second release edge.
    input.script.KeyUp(Key::LeftShift); // the late up from the system
    input.Frame();
    EXPECT_FALSE(input.state.FocusLost());
    EXPECT_FALSE(input.state.KeyReleased(Key::LeftShift)) << "released once, not twice";
    EXPECT_TRUE(input.state.Pointers().empty());
}

TEST(InputStateTest, TextAndWindowEventsLastOneFrame) {
    InputTestContext input;
    // Gives the state a known size without an event, so the first resize below is a real change.
    input.state.SetWindowSizeInternal({800, 600});
    // Text reports of one frame are joined in order into one string.
    input.script.Text("Zi");
    input.script.Text("ñd");
    input.script.Quit();
    input.script.Resize({1280, 720});
    input.Frame();
    EXPECT_EQ(input.state.Text(), "Ziñd");
    EXPECT_TRUE(input.state.QuitRequested());
    EXPECT_TRUE(input.state.Resized());
    EXPECT_EQ(input.state.WindowSize(), glm::ivec2(1280, 720));

    // Neither report may take effect: the first changes nothing, and taking the second would leave
    // a window size of zero.
    input.script.Resize({1280, 720});
    input.script.Resize({0, 0});
    input.Frame();
    EXPECT_TRUE(input.state.Text().empty());
    EXPECT_FALSE(input.state.QuitRequested());
    EXPECT_FALSE(input.state.Resized()) << "the same size again, or a degenerate one, is no resize";
    EXPECT_EQ(input.state.WindowSize(), glm::ivec2(1280, 720));
}

// Guards against allocating in each frame: once the lists and the text have grown to what a busy
// frame needs, their buffers must stay at the same addresses.
TEST(InputStateTest, WarmFramesReuseTheirStorage) {
    InputTestContext input;
    Engine::Input::SetMultiTouchEnabled(true);
    const auto busyFrame = [&input](int frame) {
        const float x = static_cast<float>(frame);
        for (std::int64_t finger = 0; finger < 10; ++finger) input.script.TouchDown(finger, {x, x});
        for (std::int64_t finger = 0; finger < 10; ++finger) input.script.TouchUp(finger, {x, 1});
        // The two pads swap places each frame. Frame 0 lists only pad 0; from frame 1 on, the
        // unplugged pad is still listed when the other arrives. The list thus needs room for two
        // without moving.
        input.script.PadAdded(frame % 2);
        input.script.PadRemoved((frame + 1) % 2);
        input.script.Text("typed this frame");
        input.Frame();
    };
    // The first busy frame may allocate; the addresses are taken after it and compared after 199
    // more.
    busyFrame(0);
    const Pointer *pointers = input.state.Pointers().data();
    const Engine::Gamepad *pads = input.state.Pads().data();
    const char *text = input.state.Text().data();
    for (int frame = 1; frame < 200; ++frame) busyFrame(frame);
    // This test does not use the multi-touch fixture, so it has to put the shared switch back
    // itself.
    Engine::Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(input.state.Pointers().data(), pointers);
    EXPECT_EQ(input.state.Pads().data(), pads);
    EXPECT_EQ(input.state.Text().data(), text);
}

TEST(InputStateTest, TheEngineStateIsUpdatedOncePerFrameFromTheBackend) {
    ScriptedInputBackend script;
    script.KeyDown(Key::Space);
    // Works on the engine's process-wide state and not on a local one, so the key is let go again
    // before the test ends.
    Engine::Input::UpdateInternal(script);
    EXPECT_TRUE(Engine::Input::State().KeyPressed(Key::Space));
    // An update takes everything queued, so no event is applied a second time in the next frame.
    EXPECT_EQ(script.Pending(), 0u);
    script.KeyUp(Key::Space);
    Engine::Input::UpdateInternal(script);
    EXPECT_TRUE(Engine::Input::State().KeyReleased(Key::Space));
    // With nothing queued the update still has to run, because it is what clears the previous
    // frame's edges.
    Engine::Input::UpdateInternal(script);
    EXPECT_FALSE(Engine::Input::State().KeyReleased(Key::Space));
}

} // namespace
