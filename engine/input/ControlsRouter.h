#pragma once

#include "engine/input/MatchControls.h"

#include <glm/vec2.hpp>

namespace Engine {

class InputState;

// What a controls router drives: the touch controls of a match, which know
// the user's live pawn and act on it through the game's own operations.
class ControlsReader {
public:
    // A live pawn to drive and the controls shown.
    virtual bool Driving() = 0;
    // A finger holds the touch stick now.
    virtual bool TouchStickHeld() const = 0;
    virtual void Steer(glm::vec2 input) = 0; // world (x, z) or the touch stick's, length ≤ 1
    virtual void SetDrifting(bool drifting) = 0;
    virtual void UseDefaultSkill() = 0;
    virtual void UseCurrentSkill() = 0;
    virtual void DropCurrentSkill() = 0;

protected:
    ~ControlsReader() = default;
};

// The touch controls' buttons that act when tapped (or, the pickup skill's,
// held or swiped).
enum class TouchButton { DefaultSkill, PickupSkill, Drop };

// One frame's controls, keyboard and pad and touch gathered.
struct ControlsState {
    MatchControls keys;          // the keyboard and pad, as read this frame
    glm::vec2 touchStick{0.0f};  // the touch stick at its last step
    bool touchStickHeld = false; // a finger on it at its last step
    bool touchDrift = false;     // the touch drift button held
    bool keyDrift = false;       // the drift key or trigger held, as last applied
    bool keysSteered = false;    // the keys set the steering since the stick last stepped
    bool pickupKeyHeld = false;
    float pickupKeyHeldFor = 0.0f; // seconds since the press; the hold begins at kKeyHoldThreshold

    bool Drifting() const { return touchDrift || keyDrift; }
};

// Every way of driving the user's pawn goes through here: the keyboard and
// pad, read once per frame before the world steps, and the touch controls'
// stick and buttons as their widgets step and are tapped. The two merge:
//   steering   a finger on the stick wins while it is held; else the keys
//   drift      held while the key, the trigger or the touch button holds it
//   ram        a key or pad press, or a touch tap
//   pickup     a tap of its key or button uses it, a hold (every frame from
//              the threshold on) uses it again and again; the drop key or a
//              swipe drops it
// Each acts on the reader at once, in the frame it happens.
class ControlsRouter {
public:
    static constexpr float kKeyHoldThreshold = 0.3f; // seconds, as the touch button's

    // Null: nothing is driven, the touch and keys are still gathered.
    void SetReader(ControlsReader *reader) { _reader = reader; }
    ControlsReader *Reader() const { return _reader; }

    // ---- the keyboard and pad, once per frame before the world steps
    // Reads this frame's keys and pad (cameraYaw as MatchControls::Read takes it).
    const MatchControls &ReadKeys(const InputState &state, float cameraYaw);
    // Drives with the keys read for this frame.
    void ApplyKeys(float frameSeconds) { ApplyKeys(_state.keys, frameSeconds); }
    // Drives with `keys` as this frame's.
    void ApplyKeys(const MatchControls &keys, float frameSeconds);

    // ---- the touch controls
    // The stick's step, once per frame: its input and whether a finger holds it.
    void StepTouchStick(glm::vec2 input, bool held);
    void SetTouchDrift(bool down);
    void TapTouchButton(TouchButton button);

    // ---- the controls' life
    // Shown again: the keys have steered nothing since.
    void OnShown() { _state.keysSteered = false; }
    // A target set: no drift carried over to it, and for another pawn than
    // before (a new life) no key hold either.
    void OnTargetSet(bool anotherPawn);
    // Hidden: a drift held ends (a hidden button never hears its finger
    // lift), and so does every key hold.
    void ReleaseAll();

    const ControlsState &State() const { return _state; }

private:
    void ReleaseKeys();
    void UpdateDrift();
    void ApplyPickupKey(bool held, float frameSeconds);

    ControlsReader *_reader = nullptr;
    ControlsState _state;
};

} // namespace Engine
