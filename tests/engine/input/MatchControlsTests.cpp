/*
 * Checks how keys and a gamepad are combined into one set of match controls: a stick, the same
 * stick turned into a world direction by the camera's yaw, and buttons with edges. Scripted events
 * are applied to the input state first, and the controls are then read from that state as a value.
 * Tables cover each mapping by itself, and later tests cover key and pad overlapping and the pad
 * being unplugged.
 */
#include "engine/input/InputState.h"
#include "engine/input/MatchControls.h"
#include "engine/input/ScriptedInputBackend.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::ControlButton;
using Engine::GamepadAxis;
using Engine::GamepadButton;
using Engine::InputState;
using Engine::Key;
using Engine::MatchControls;
using Engine::ScriptedInputBackend;

namespace {

constexpr int kPad = 4;
// One over the square root of two: each axis of a diagonal whose length is 1.
constexpr float kDiagonal = 0.70710677f;

// A keyboard and one pad, read as match controls each frame.
class ControlsTestContext {
public:
    // Uses up the frame in which the pad arrives, so a test's first Frame() reads a pad that is
    // already listed.
    ControlsTestContext() {
        script.PadAdded(kPad);
        Frame();
    }

    // Updates before reading, since the controls are derived from the state of the current frame.
    // The yaw is in degrees.
    MatchControls Frame(float cameraYaw = 0.0f) {
        script.Update(state);
        return MatchControls::Read(state, cameraYaw);
    }
    void Hold(const std::vector<Key> &keys) {
        for (Key key : keys) script.KeyDown(key);
    }
    // Takes raw axis values, before the dead zone; a positive y is forward.
    void PadStick(glm::vec2 raw) {
        script.PadAxis(kPad, GamepadAxis::LeftX, raw.x);
        script.PadAxis(kPad, GamepadAxis::LeftY, raw.y);
    }

    ScriptedInputBackend script;
    InputState state;
};

// The tolerance is needed because turning by 90 or 180 degrees in floats leaves tiny remainders
// where the table says 0.
void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << "y";
}

struct StickCase {
    std::vector<Key> keys;
    glm::vec2 padRaw;
    float cameraYaw;
    glm::vec2 stick; // x right, y forward
    glm::vec2 move;  // world x, z
    const char *meaning;
};

// The moves follow x' = x cos + y sin and y' = y cos - x sin. W at yaw 90 is (0, 1) and becomes
// (1, 0); D is (1, 0) and becomes (0, -1). Where keys and pad both push, the longer one is taken
// whole and not added: W with length 1 beats a pad at 0.6, which reads 0.5 after the dead zone. At
// equal length the keys win.
const StickCase kStickCases[] = {
    {{}, {0, 0}, 0, {0, 0}, {0, 0}, "nothing held"},
    {{Key::W}, {0, 0}, 0, {0, 1}, {0, 1}, "W drives forward"},
    {{Key::S}, {0, 0}, 0, {0, -1}, {0, -1}, "S drives back"},
    {{Key::A}, {0, 0}, 0, {-1, 0}, {-1, 0}, "A drives left"},
    {{Key::D}, {0, 0}, 0, {1, 0}, {1, 0}, "D drives right"},
    {{Key::Up}, {0, 0}, 0, {0, 1}, {0, 1}, "arrows as WASD: up"},
    {{Key::Down}, {0, 0}, 0, {0, -1}, {0, -1}, "arrows as WASD: down"},
    {{Key::Left}, {0, 0}, 0, {-1, 0}, {-1, 0}, "arrows as WASD: left"},
    {{Key::Right}, {0, 0}, 0, {1, 0}, {1, 0}, "arrows as WASD: right"},
    {{Key::W, Key::D}, {0, 0}, 0, {kDiagonal, kDiagonal}, {kDiagonal, kDiagonal}, "a diagonal is unit length"},
    {{Key::S, Key::Left}, {0, 0}, 0, {-kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}, "WASD and arrows mix"},
    {{Key::W, Key::S}, {0, 0}, 0, {0, 0}, {0, 0}, "opposite keys cancel"},
    {{Key::W, Key::Up}, {0, 0}, 0, {0, 1}, {0, 1}, "W and up together are no faster"},
    {{Key::W}, {0, 0}, 90, {0, 1}, {1, 0}, "yaw 90: forward is world right"},
    {{Key::D}, {0, 0}, 90, {1, 0}, {0, -1}, "yaw 90: right is world back"},
    {{Key::W}, {0, 0}, 180, {0, 1}, {0, -1}, "yaw 180: forward is world back"},
    {{Key::A}, {0, 0}, 180, {-1, 0}, {1, 0}, "yaw 180: left is world right"},
    {{Key::W}, {0, 0}, -90, {0, 1}, {-1, 0}, "yaw -90: forward is world left"},
    {{}, {0.1f, 0.15f}, 0, {0, 0}, {0, 0}, "a resting stick inside the dead zone"},
    {{}, {0.0f, 0.6f}, 0, {0, 0.5f}, {0, 0.5f}, "half travel past the dead zone"},
    {{}, {1.0f, 0.0f}, 90, {1, 0}, {0, -1}, "the pad's stick turns with the camera too"},
    {{Key::W}, {0.0f, 0.6f}, 0, {0, 1}, {0, 1}, "the keys' full push beats a half stick"},
    {{Key::W}, {-1.0f, 0.0f}, 0, {0, 1}, {0, 1}, "keys win a tie"},
    {{}, {-1.0f, -1.0f}, 0, {-kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}, "a pad corner is unit length"},
};

TEST(MatchControlsTest, KeysAndStickGiveOneJoystickTurnedByTheCamera) {
    for (const StickCase &c : kStickCases) {
        SCOPED_TRACE(c.meaning);
        ControlsTestContext input;
        input.Hold(c.keys);
        // Keys and stick are queued for the same frame, so neither gains from having come first.
        input.PadStick(c.padRaw);
        const MatchControls controls = input.Frame(c.cameraYaw);
        ExpectVec(controls.stick, c.stick);
        ExpectVec(controls.move, c.move);
    }
}

TEST(MatchControlsTest, WithoutAPadTheKeysStillDrive) {
    // Built by hand because the shared context plugs in a pad, and here the reading has to cope
    // with having none.
    ScriptedInputBackend script;
    InputState state;
    script.KeyDown(Key::W);
    script.KeyDown(Key::Space);
    script.Update(state);
    const MatchControls controls = MatchControls::Read(state, 0.0f);
    ExpectVec(controls.move, {0, 1});
    EXPECT_TRUE(controls.defaultSkill.pressed);
}

using ControlOf = ControlButton MatchControls::*;

struct ButtonCase {
    Key key;
    GamepadButton padButton;
    // A pointer to member, which lets one test body check a different control for each row.
    ControlOf control;
    const char *meaning;
};

const ButtonCase kButtonCases[] = {
    {Key::Space, GamepadButton::A, &MatchControls::defaultSkill, "Space / A: default skill"},
    {Key::E, GamepadButton::X, &MatchControls::pickupSkill, "E / X: pickup skill"},
    {Key::Q, GamepadButton::B, &MatchControls::drop, "Q / B: drop"},
    {Key::LeftShift, GamepadButton::RightTrigger, &MatchControls::drift, "left Shift / right trigger: drift"},
    {Key::RightShift, GamepadButton::RightTrigger, &MatchControls::drift, "right Shift: drift"},
    {Key::Escape, GamepadButton::Start, &MatchControls::pause, "Escape / Start: pause"},
    {Key::P, GamepadButton::Start, &MatchControls::pause, "P: pause"},
};

// Used to check that a key does not leak into other controls; a control missing from this list
// would go unchecked.
ControlOf kAllControls[] = {&MatchControls::defaultSkill, &MatchControls::pickupSkill, &MatchControls::drop,
                            &MatchControls::drift, &MatchControls::pause};

void ExpectButton(const ControlButton &button, bool held, bool pressed, bool released) {
    EXPECT_EQ(button.held, held) << "held";
    EXPECT_EQ(button.pressed, pressed) << "pressed";
    EXPECT_EQ(button.released, released) << "released";
}

void PressPad(ControlsTestContext &input, GamepadButton button, bool down) {
    // The trigger is reported as an axis, so it is pulled fully or let go instead of being sent as
    // a button.
    if (button == GamepadButton::RightTrigger)
        input.script.PadAxis(kPad, GamepadAxis::RightTrigger, down ? 1.0f : 0.0f);
    else
        input.script.PadButton(kPad, button, down);
}

TEST(MatchControlsTest, EachKeyAndPadButtonDrivesItsControlWithEdges) {
    for (const ButtonCase &c : kButtonCases) {
        SCOPED_TRACE(c.meaning);
        // Each source gets a fresh context, so the keyboard's pass cannot leave a held control
        // behind for the pad's.
        for (bool fromPad : {false, true}) {
            SCOPED_TRACE(fromPad ? "from the pad" : "from the keyboard");
            ControlsTestContext input;
            const auto press = [&](bool down) {
                if (fromPad)
                    PressPad(input, c.padButton, down);
                else if (down)
                    input.script.KeyDown(c.key);
                else
                    input.script.KeyUp(c.key);
            };

            press(true);
            // Four frames walk through the whole cycle: press edge, plain hold, release edge,
            // rest. Each edge must be gone one frame later.
            MatchControls controls = input.Frame();
            ExpectButton(controls.*c.control, true, true, false);
            for (ControlOf other : kAllControls) {
                if (other != c.control) {
                    EXPECT_FALSE((controls.*other).held) << "only its own control";
                }
            }

            controls = input.Frame();
            ExpectButton(controls.*c.control, true, false, false);
            press(false);
            controls = input.Frame();
            ExpectButton(controls.*c.control, false, false, true);
            controls = input.Frame();
            ExpectButton(controls.*c.control, false, false, false);
        }
    }
}

TEST(MatchControlsTest, KeyboardAndPadTogetherMarkEdgesOfTheCombinedHold) {
    ControlsTestContext input;
    input.script.KeyDown(Key::E);
    input.Frame();

    // E already holds the control, so the pad's press changes nothing in the combined hold and
    // gives no edge. Simply joining the two sources' edges would report a second press here.
    input.script.PadButton(kPad, GamepadButton::X, true);
    ExpectButton(input.Frame().pickupSkill, true, false, false);
    // the key lets go while the button still holds
    input.script.KeyUp(Key::E);
    ExpectButton(input.Frame().pickupSkill, true, false, false);
    // The last source lets go, so the combined release comes now and not when the key went up.
    input.script.PadButton(kPad, GamepadButton::X, false);
    ExpectButton(input.Frame().pickupSkill, false, false, true);

    // a tap inside one frame still fires once
    input.script.KeyDown(Key::Space);
    input.script.KeyUp(Key::Space);
    // The control ends the frame up, so held is false; code that looks at held alone would miss
    // this tap.
    ExpectButton(input.Frame().defaultSkill, false, true, true);

    // the key taking over from the button in one frame is no new press
    input.script.PadButton(kPad, GamepadButton::B, true);
    input.Frame();
    // One source releases and the other presses in the same frame, but the control was held before
    // it and is held after it, so neither edge is set.
    input.script.PadButton(kPad, GamepadButton::B, false);
    input.script.KeyDown(Key::Q);
    ExpectButton(input.Frame().drop, true, false, false);
}

TEST(MatchControlsTest, UnpluggingThePadReleasesWhatItHeld) {
    ControlsTestContext input;
    input.script.PadButton(kPad, GamepadButton::X, true);
    input.PadStick({0, 1});
    input.Frame();
    // No button-up and no stick at rest are scripted: unplugging alone has to give the release
    // edge and stop the movement. Otherwise a pulled cable would leave the player driving on.
    input.script.PadRemoved(kPad);
    const MatchControls controls = input.Frame();
    ExpectButton(controls.pickupSkill, false, false, true);
    ExpectVec(controls.move, {0, 0});
}

} // namespace
