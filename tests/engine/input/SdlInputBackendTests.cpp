/*
 * Feeds hand-made SDL events to an SdlInputBackend and checks the InputState that comes out. The
 * Push helpers queue events and Frame() runs one backend update, so what was pushed since the last
 * Frame() lands in a single frame's state. Edges such as pressed, released and resized should last
 * one frame, which the tests see by calling Frame() again with nothing new queued. The pad tests
 * at the end leave the queue alone: one hands events straight to HandleEvent, the other drives
 * SDL's virtual joysticks and lets SDL raise the events.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

using Engine::GamepadButton;
using Engine::InputState;
using Engine::Key;
using Engine::SdlInputBackend;

namespace {

// SDL's event queue works without a display; each test starts with it empty.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test meets a backend that
        // failed to open.
        if (!backend.Open()) GTEST_SKIP() << "SDL events unavailable: " << SDL_GetError();
        // Flushing comes after Open, so events raised while opening are dropped too and the first
        // Frame() sees the test's own.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Finger positions arrive as fractions of the window, so the touch test's numbers depend
        // on this size: 0.5 of 800 is 400 and 0.25 of 600 is 150.
        state.SetWindowSizeInternal({800, 600});
    }

    // The switch is static and outlives the fixture; the touch test turns it on.
    void TearDown() override { Engine::Input::SetMultiTouchEnabled(false); }

    void Frame() { backend.Update(state); }

    // SDL_PushEvent answers 1 when queued, 0 when filtered out and a negative number on error, so
    // comparing with 1 catches both failures. SDL copies the event, which is why a local copy is
    // enough. A failed assertion leaves this helper but not the test that called it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // Fills in the scancode and leaves the key symbol zero, so a backend that went by symbol
    // instead of position would fail the key tests. A repeat other than 0 marks SDL's auto-repeat.
    static void PushKey(SDL_Scancode code, bool down, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.scancode = code;
        Push(event);
    }

    // Passing SDL_TOUCH_MOUSEID as which marks the motion as one SDL derived from a touch.
    static void PushMouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }

    // A button event carries its own position, which may differ from that of the last motion
    // event.
    static void PushMouseButton(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.which = which;
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    // x and y run from 0 to 1 across the window, as SDL reports them. Passing SDL_MOUSE_TOUCHID as
    // touch marks a finger that SDL derived from the mouse.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = touch;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }

    // data1 and data2 are the new width and height for a size change and stay 0 for the focus
    // events.
    static void PushWindow(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        Push(event);
    }

    SdlInputBackend backend;
    InputState state;
};

TEST_F(SdlInputTest, KeysByPositionWithOneFrameEdges) {
    PushKey(SDL_SCANCODE_W, true);
    PushKey(SDL_SCANCODE_LSHIFT, true);
    PushKey(SDL_SCANCODE_F12, true);
    PushKey(SDL_SCANCODE_0, true);
    PushKey(SDL_SCANCODE_KP_ENTER, true);
    // F12 goes down and up before the same Frame(), so both edges must be reported although the
    // key is no longer held when the frame ends.
    PushKey(SDL_SCANCODE_F12, false);
    Frame();
    EXPECT_TRUE(state.KeyPressed(Key::W) && state.KeyDown(Key::W));
    EXPECT_TRUE(state.KeyDown(Key::LeftShift));
    EXPECT_TRUE(state.KeyDown(Key::Num0));
    EXPECT_TRUE(state.KeyDown(Key::Enter)) << "the keypad's enter is Enter";
    EXPECT_TRUE(state.KeyPressed(Key::F12) && state.KeyReleased(Key::F12) && !state.KeyDown(Key::F12));
    EXPECT_FALSE(state.KeyDown(Key::Q));

    PushKey(SDL_SCANCODE_W, true, 1);
    Frame();
    EXPECT_TRUE(state.KeyDown(Key::W));
    EXPECT_FALSE(state.KeyPressed(Key::W)) << "auto-repeat";

    PushKey(SDL_SCANCODE_W, false);
    PushKey(SDL_SCANCODE_APPLICATION, true); // a key the game has no name for
    Frame();
    EXPECT_TRUE(state.KeyReleased(Key::W));
    // Nothing was queued for this frame, so the release of W has to fade by itself.
    Frame();
    EXPECT_FALSE(state.KeyReleased(Key::W));
    EXPECT_FALSE(state.KeyDown(Key::Unknown));
}

// Pointer 0 exists while the button is held and through the frame of its release; one frame later
// the list is empty.
TEST_F(SdlInputTest, MouseActsAsPointerZero) {
    PushMouseMove(40, 30);
    PushMouseButton(SDL_BUTTON_LEFT, true, 40, 30);
    Frame();
    ASSERT_EQ(state.Pointers().size(), 1u);
    EXPECT_EQ(state.Pointers()[0].id, 0);
    EXPECT_TRUE(state.Pointers()[0].pressed);

    PushMouseMove(50, 45);
    Frame();
    ASSERT_EQ(state.Pointers().size(), 1u);
    EXPECT_TRUE(state.Pointers()[0].moved);
    // From (40, 30) to (50, 45) is a step of (10, 15).
    EXPECT_EQ(state.Pointers()[0].delta, glm::vec2(10, 15));

    // No motion event leads to x = 52, so the released pointer can have that position from the
    // button event alone.
    PushMouseButton(SDL_BUTTON_LEFT, false, 52, 45);
    Frame();
    ASSERT_EQ(state.Pointers().size(), 1u);
    EXPECT_TRUE(state.Pointers()[0].released);
    EXPECT_EQ(state.Pointers()[0].position, glm::vec2(52, 45)) << "the button's own position counts";

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // Just the precise field is set; the whole-number one stays 0, so the expected -1.5 must come
    // from here with its sign turned.
    wheel.wheel.preciseY = 1.5f;
    Push(wheel);
    Frame();
    EXPECT_TRUE(state.Pointers().empty());
    EXPECT_EQ(state.MouseWheel(), glm::vec2(0.0f, -1.5f)) << "a flipped wheel is turned back";
}

TEST_F(SdlInputTest, TouchesAreFurtherPointersInWindowPixels) {
    Engine::Input::SetMultiTouchEnabled(true);
    PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
    // the mouse SDL makes up from a touch is not a second pointer
    PushMouseButton(SDL_BUTTON_LEFT, true, 400, 150, SDL_TOUCH_MOUSEID);
    PushMouseMove(400, 150, SDL_TOUCH_MOUSEID);
    Frame();
    ASSERT_EQ(state.Pointers().size(), 2u);
    EXPECT_EQ(state.Pointers()[0].id, 1);
    // Pointer ids start at 1 because 0 is the mouse's; SDL's own finger id is kept beside it.
    EXPECT_EQ(state.Pointers()[0].fingerId, 77);
    EXPECT_EQ(state.Pointers()[0].position, glm::vec2(400, 150));
    EXPECT_EQ(state.Pointers()[1].id, 2);
    EXPECT_FALSE(state.MouseButtonDown(Engine::MouseButton::Left));
    EXPECT_EQ(state.MousePosition(), glm::vec2(0.0f)) << "the made-up mouse does not move the real one";

    // 0.75 of 800 is 600, and 600 less the earlier 400 gives the delta of 200.
    PushFinger(SDL_FINGERMOTION, 77, 0.75f, 0.25f);
    PushFinger(SDL_FINGERUP, 78, 0.1f, 0.1f);
    Frame();
    EXPECT_EQ(state.FindPointer(1)->delta, glm::vec2(200, 0));
    EXPECT_TRUE(state.FindPointer(2)->released);

    // nor is the touch SDL makes up from the mouse
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    // Finger 78 was released in the last frame and drops out now, so the one pointer left is
    // finger 77; a finger accepted from the mouse would make it two.
    Frame();
    EXPECT_EQ(state.Pointers().size(), 1u);
}

TEST_F(SdlInputTest, TextQuitAndWindowEvents) {
    backend.SetTextInputActive(true);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The buffer inside the event is a small fixed array, so the text must stay short and end in a
    // zero byte.
    std::strcpy(text.text.text, "é!");
    Push(text);
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768);
    // Space must be queued before the focus loss, so that it is held at the moment focus goes.
    PushKey(SDL_SCANCODE_SPACE, true);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_EQ(state.Text(), "é!");
    EXPECT_TRUE(state.Resized());
    EXPECT_EQ(state.WindowSize(), glm::ivec2(1024, 768));
    EXPECT_TRUE(state.FocusLost());
    EXPECT_TRUE(state.KeyReleased(Key::Space)) << "the space held when focus went is let go";
    EXPECT_TRUE(state.QuitRequested());

    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    // Focus is a lasting state, unlike the flags below, which were set in the last frame and must
    // be clear in this one.
    EXPECT_TRUE(state.HasFocus());
    EXPECT_FALSE(state.QuitRequested() || state.Resized() || state.FocusLost());
    EXPECT_TRUE(state.Text().empty());
    // TearDown does not reset text input, so the test ends it here.
    backend.SetTextInputActive(false);
}

TEST_F(SdlInputTest, AnAnnouncedPadThatCannotBeOpenedIsLoggedAndIgnored) {
    Engine::Log::SetCapture(true);
    Engine::Log::ClearCaptured();
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 57; // no such device
    // In an added event SDL's which is a device index, in a removed event an instance id. Both use
    // 57 here, so the removal names a pad that was never opened and must pass without effect.
    backend.HandleEvent(state, added);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 57;
    backend.HandleEvent(state, removed);
    EXPECT_TRUE(state.Pads().empty());
    EXPECT_NE(Engine::Log::Captured().find("cannot open game controller 57"), std::string::npos)
        << Engine::Log::Captured();
    Engine::Log::SetCapture(false);
}

// SDL's virtual joystick plays a real controller: it is announced, opened,
// reports through the controller events and is unplugged.
class SdlVirtualPadTest : public SdlInputTest {
protected:
    // Answers a device index, negative on failure, and not the instance id by which the state
    // knows a pad. With axis and button counts taken from the controller enums, those enums serve
    // directly as the joystick's axis and button numbers.
    int AttachPad() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        return index;
    }
    // Finds joysticks that are already open, so the backend must have opened the pad in an earlier
    // Frame().
    static SDL_Joystick *Joystick(int instanceId) { return SDL_JoystickFromInstanceID(instanceId); }
    // Device indexes shift when a joystick leaves, so the index is looked up again from the
    // instance id, which stays the same.
    static void DetachPad(int instanceId) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instanceId) SDL_JoystickDetachVirtual(i);
    }
};

TEST_F(SdlVirtualPadTest, PadsArePluggedInReportAndAreUnplugged) {
    if (!backend.HasControllers()) GTEST_SKIP() << "no game controller support";
    const int first = AttachPad();
    if (first < 0 || !SDL_IsGameController(first)) GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
    const int second = AttachPad();
    ASSERT_GE(second, 0) << SDL_GetError();
    Frame();
    ASSERT_EQ(state.Pads().size(), 2u);
    const int firstId = state.Pads()[0].InstanceId();
    const int secondId = state.Pads()[1].InstanceId();
    EXPECT_EQ(state.Pad()->InstanceId(), firstId);

    SDL_Joystick *stick = Joystick(firstId);
    ASSERT_NE(stick, nullptr);
    // Values set on a virtual joystick take effect at SDL's next joystick update, so nothing shows
    // before Frame().
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's stick axis is negative when pushed up, so the minimum must come out as +1 on y.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Frame();
    const Engine::Gamepad *pad = state.Pad();
    EXPECT_TRUE(pad->ButtonPressed(GamepadButton::A));
    EXPECT_NEAR(pad->LeftStick().y, 1.0f, 1e-4f) << "pushed away from the player reads up";
    EXPECT_NEAR(pad->RightTrigger(), 1.0f, 1e-4f);
    // The trigger is an axis in SDL, but pulled this far it must count as a held button as well.
    EXPECT_TRUE(pad->ButtonDown(GamepadButton::RightTrigger));

    // unplugging the first: its held button is let go, then the second is the pad
    DetachPad(firstId);
    // A pad that was unplugged stays in the list for one frame, disconnected, so that the game can
    // see its button released. The next Frame() removes it.
    Frame();
    ASSERT_NE(state.Pad(), nullptr);
    EXPECT_FALSE(state.Pad()->Connected());
    EXPECT_TRUE(state.Pad()->ButtonReleased(GamepadButton::A));
    Frame();
    ASSERT_EQ(state.Pads().size(), 1u);
    EXPECT_EQ(state.Pad()->InstanceId(), secondId);

    DetachPad(secondId);
    // Two frames again: the first reports the disconnect, the second drops the pad.
    Frame();
    Frame();
    EXPECT_TRUE(state.Pads().empty());
}

} // namespace
