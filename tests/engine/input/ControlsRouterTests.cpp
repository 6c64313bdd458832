/*
 * Feeds scripted keys, pad buttons and touches through a router and checks what reaches the reader
 * behind it. Key and pad events wait in the script until a frame drains them into the input state,
 * which the router reads and applies before the touch stick has its step. Touch drift and touch
 * taps skip that path and go straight to the router, so they need no frame. The recorder keeps
 * running totals, so a test clears or snapshots them before the part it wants to measure.
 */
#include "engine/input/ControlsRouter.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::ControlsReader;
using Engine::ControlsRouter;
using Engine::GamepadButton;
using Engine::InputState;
using Engine::Key;
using Engine::ScriptedInputBackend;
using Engine::TouchButton;

namespace {

// The hold cases count in these steps: 0.3 s is 18 of them, so a longer or shorter step would
// change their expected numbers.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPad = 2;

// Stands in for the touch controls: records what the router drives.
class RecordingReader : public ControlsReader {
public:
    bool Driving() override { return driving; }
    bool TouchStickHeld() const override { return stickHeld; }
    // Kept as a list, so that a frame steered twice shows up as two entries and not just as its
    // last value.
    void Steer(glm::vec2 input) override { steering.push_back(input); }
    void SetDrifting(bool on) override {
        drifting = on;
        // Counts calls that repeat the same value too, which lets a test prove that an unchanged
        // drift is not reported again.
        ++driftCalls;
    }
    void UseDefaultSkill() override { ++rams; }
    void UseCurrentSkill() override { ++pickupUses; }
    void DropCurrentSkill() override { ++drops; }

    bool driving = true;
    bool stickHeld = false; // the finger, as the widget knows it now
    std::vector<glm::vec2> steering;
    bool drifting = false;
    int driftCalls = 0;
    int rams = 0;
    int pickupUses = 0;
    int drops = 0;
};

// A keyboard, one pad and a touch stick feeding one router, stepped as a
// windowed frame steps them: the keys read and applied before the world
// steps, the touch stick's step inside it.
class RouterTestContext {
public:
    // The pad's arrival is drained by an update of its own, so the pad is already listed when the
    // first Frame() runs.
    RouterTestContext() {
        router.SetReader(&reader);
        script.PadAdded(kPad);
        script.Update(state);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            script.Update(state);
            router.ReadKeys(state, 0.0f);
            router.ApplyKeys(kFrame);
            // Comes after the keys, so when a finger lands or lifts, the stick the router last
            // gathered is one frame old while the keys are applied. The reader's stickHeld already
            // has the new answer.
            router.StepTouchStick(stick, reader.stickHeld);
        }
    }
    // A finger on the stick, steering `input`; none when it is zero.
    void Touch(glm::vec2 input) {
        // Zero doubles as "no finger", so a finger resting at the stick's centre cannot be
        // expressed here.
        stick = input;
        reader.stickHeld = input != glm::vec2(0.0f);
    }

    ScriptedInputBackend script;
    InputState state;
    RecordingReader reader;
    ControlsRouter router;
    glm::vec2 stick{0.0f};
};

TEST(ControlsRouter, KeysAndTouchMergeIntoOneSteeringAndOneDrift) {
    struct Case {
        bool keyW;         // held through the frame
        glm::vec2 touch;   // the finger's stick, zero: none
        bool keyDrift;     // Shift held
        bool touchDrift;   // the drift button held
        glm::vec2 steered; // the frame's one steering
        bool drifting;
        const char *meaning;
    };
    const Case cases[] = {
        {true, {0.0f, 0.0f}, false, false, {0.0f, 1.0f}, false, "keys only: W steers forward"},
        {false, {0.6f, 0.0f}, false, false, {0.6f, 0.0f}, false, "touch only: the stick steers"},
        {true, {0.6f, 0.0f}, false, false, {0.6f, 0.0f}, false, "both: the finger on the stick wins"},
        {false, {0.0f, 0.0f}, false, false, {0.0f, 0.0f}, false, "neither: the keys at rest steer zero"},
        {true, {0.0f, 0.0f}, true, false, {0.0f, 1.0f}, true, "the drift key drifts"},
        {false, {0.6f, 0.0f}, false, true, {0.6f, 0.0f}, true, "the drift button drifts"},
        {true, {0.6f, 0.0f}, true, true, {0.6f, 0.0f}, true, "both drifts: one drift"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        RouterTestContext rig;
        if (c.keyW) rig.script.KeyDown(Key::W);
        if (c.keyDrift) rig.script.KeyDown(Key::LeftShift);
        if (c.touchDrift) rig.router.SetTouchDrift(true);
        rig.Touch(c.touch);
        // Leaves just the coming frame in the list, so its size counts the sources that steered
        // that frame.
        rig.reader.steering.clear();
        rig.Frame();
        // An assertion that stops the test, because back() on an empty list is undefined.
        ASSERT_EQ(rig.reader.steering.size(), 1u) << "one source steers a frame, never both";
        EXPECT_EQ(rig.reader.steering.back(), c.steered);
        EXPECT_EQ(rig.reader.drifting, c.drifting);
        EXPECT_EQ(rig.router.State().Drifting(), c.drifting);
    }
}

TEST(ControlsRouter, AFingerLiftedHandsTheSteeringBackToTheKeysInTheSameFrame) {
    RouterTestContext rig;
    rig.script.KeyDown(Key::W);
    rig.Touch({1.0f, 0.0f});
    // W is down as well, so these frames also show that the finger keeps winning over a held key.
    rig.Frame(3);
    EXPECT_EQ(rig.reader.steering.back(), glm::vec2(1.0f, 0.0f));
    rig.Touch({0.0f, 0.0f});
    rig.reader.steering.clear();
    // W has been down since the start and gets no new press: the keys must steer from their held
    // state.
    rig.Frame();
    ASSERT_EQ(rig.reader.steering.size(), 1u) << "the keys steer; the idle stick leaves them";
    EXPECT_EQ(rig.reader.steering.front(), glm::vec2(0.0f, 1.0f));
}

TEST(ControlsRouter, ADriftHeldByBothEndsOnlyWhenBothLetGo) {
    RouterTestContext rig;
    rig.script.KeyDown(Key::LeftShift);
    rig.Frame();
    rig.router.SetTouchDrift(true);
    rig.Frame(5);
    EXPECT_TRUE(rig.reader.drifting);
    rig.script.KeyUp(Key::LeftShift);
    rig.Frame();
    EXPECT_TRUE(rig.reader.drifting) << "the finger still holds it";
    rig.router.SetTouchDrift(false);
    // Checked without a frame in between: Shift was already read as up, so letting go of the touch
    // drift ends the drift within the call.
    EXPECT_FALSE(rig.reader.drifting);
    const int calls = rig.reader.driftCalls;
    rig.Frame(3);
    EXPECT_EQ(rig.reader.driftCalls, calls) << "nothing changes, nothing is told";
}

TEST(ControlsRouter, ButtonsActOnTheirPressAndThePickupKeyTellsATapFromAHold) {
    struct Case {
        Key key;
        // Frames run between the key's down and its up; the release is seen one frame later. With
        // 15, the press is on frame 1 and the release on frame 16, 15 steps or 0.25 s apart.
        int framesHeld;
        int rams;
        int pickupUses;
        int drops;
        const char *meaning;
    };
    const Case cases[] = {
        {Key::Space, 40, 1, 0, 0, "the ram fires on the press, not on every held frame"},
        {Key::Q, 40, 0, 0, 1, "the drop key drops once"},
        {Key::E, 15, 0, 1, 0, "0.25 s: one tap, on the release"},
        {Key::E, 1, 0, 1, 0, "down and up at once is still a tap"},
        // the hold begins once 0.3 s have passed since the press: frames 19 … 30
        {Key::E, 30, 0, 12, 0, "0.5 s: a use every frame from the threshold on, none on the release"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        RouterTestContext rig;
        rig.script.KeyDown(c.key);
        rig.Frame(c.framesHeld);
        rig.script.KeyUp(c.key);
        // The first frame sees the release and the other two would catch a use that fires late.
        rig.Frame(3);
        EXPECT_EQ(rig.reader.rams, c.rams);
        EXPECT_EQ(rig.reader.pickupUses, c.pickupUses);
        EXPECT_EQ(rig.reader.drops, c.drops);
    }
}

TEST(ControlsRouter, PadButtonsAndTouchTapsActAsTheKeysDo) {
    RouterTestContext rig;
    rig.script.PadButton(kPad, GamepadButton::A, true);
    rig.Frame(10);
    rig.script.PadButton(kPad, GamepadButton::A, false);
    rig.Frame();
    EXPECT_EQ(rig.reader.rams, 1) << "the pad's A";
    rig.router.TapTouchButton(TouchButton::DefaultSkill);
    rig.router.TapTouchButton(TouchButton::PickupSkill);
    rig.router.TapTouchButton(TouchButton::Drop);
    // No frame runs after the taps, so each must act inside its call; the ram total is the pad's
    // one plus this one.
    EXPECT_EQ(rig.reader.rams, 2);
    EXPECT_EQ(rig.reader.pickupUses, 1);
    EXPECT_EQ(rig.reader.drops, 1);
}

TEST(ControlsRouter, NothingIsDrivenWhileThereIsNoOneToDriveAndNoHoldOutlivesIt) {
    RouterTestContext rig;
    rig.script.KeyDown(Key::E);
    // Ten frames are about 0.17 s, short of the 0.3 s hold. If the press were still remembered,
    // the later release would count as a tap.
    rig.Frame(10);
    rig.reader.driving = false; // the pawn died, or the controls hid
    rig.reader.steering.clear();
    rig.Frame(5);
    EXPECT_TRUE(rig.reader.steering.empty() || rig.reader.steering.back() == glm::vec2(0.0f))
        << "only the touch stick's rest";
    // Driving is back before the key lifts, so the release meets a reader that could use the
    // skill. Otherwise a count of zero would prove nothing.
    rig.reader.driving = true;
    rig.script.KeyUp(Key::E);
    rig.Frame();
    EXPECT_EQ(rig.reader.pickupUses, 0) << "the hold was let go of with the pawn; its release is no tap";

    rig.script.KeyDown(Key::E);
    rig.Frame(5);
    // Driving stays true here, so dropping the hold rests on this call alone.
    rig.router.OnTargetSet(true); // a new life
    rig.script.KeyUp(Key::E);
    rig.Frame();
    EXPECT_EQ(rig.reader.pickupUses, 0) << "nor does a hold carry over into the next life";
}

TEST(ControlsRouter, HidingEndsAHeldDriftOnceAndAReaderlessRouterDrivesNothing) {
    RouterTestContext rig;
    // Starts the drift at once, without a frame, and no key holds it.
    rig.router.SetTouchDrift(true);
    ASSERT_TRUE(rig.reader.drifting);
    rig.router.ReleaseAll();
    EXPECT_FALSE(rig.reader.drifting);
    const int calls = rig.reader.driftCalls;
    rig.router.ReleaseAll();
    EXPECT_EQ(rig.reader.driftCalls, calls) << "nothing held: nothing to end";

    rig.router.SetReader(nullptr);
    // The recorder belongs to the rig and outlives its removal from the router, so its counters
    // can still show that neither the key nor the tap got through.
    rig.script.KeyDown(Key::Space);
    rig.Touch({1.0f, 0.0f});
    rig.Frame();
    rig.router.TapTouchButton(TouchButton::Drop);
    EXPECT_EQ(rig.reader.rams, 0);
    EXPECT_EQ(rig.reader.drops, 0);
    EXPECT_EQ(rig.router.State().touchStick, glm::vec2(1.0f, 0.0f)) << "still gathered";
}

} // namespace
