/*
 * Builds, configures and steps pooled tweens that write a value, a rotation or a punch through a
 * setter function. The makers take a tween from TweenPool, read the current value as its start and
 * return a handle; SetFrom can replace that start. While a tween plays, AdvanceInternal adds up
 * time and has Apply write the value for that progress, then at the end calls ApplyEnd and the
 * completion action. Values of one to four floats all travel in a vec4, with a width saying how
 * many count. A finished tween is released to the pool unless it is kept or its action restarted
 * it.
 */
#include "uikit/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "uikit/tween/TweenPool.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace Quorv::UIKit::Tweening {

namespace {

using GamedevKit::Utils::Easings;

constexpr float kTwoPi = 6.2831855f;

// Offset of a punch at linear progress t, as a fraction of its strength: a
// sine of `vibrato` periods under a falling envelope, so it is 0 at both ends.
float PunchWave(float t, int vibrato, float elasticity) {
    float wave = std::sin(kTwoPi * static_cast<float>(vibrato) * t);
    // Elasticity weakens just the swings against the punch. With one oscillation and an elasticity
    // of 0.5, the wave is 1 * 0.75 = 0.75 at t = 0.25 and -0.5 * 0.25 = -0.125 at t = 0.75.
    if (wave < 0.0f) wave *= elasticity;
    return wave * (1.0f - t);
}

template <typename T> constexpr int WidthOf = 0;
template <> constexpr int WidthOf<float> = 1;
template <> constexpr int WidthOf<glm::vec2> = 2;
template <> constexpr int WidthOf<glm::vec3> = 3;
template <> constexpr int WidthOf<glm::vec4> = 4;

// Unused components are zero, so the vec4 arithmetic in Apply leaves them at zero and Narrow drops
// them.
glm::vec4 Widen(float value) { return glm::vec4(value, 0.0f, 0.0f, 0.0f); }
glm::vec4 Widen(glm::vec2 value) { return glm::vec4(value, 0.0f, 0.0f); }
glm::vec4 Widen(glm::vec3 value) { return glm::vec4(value, 0.0f); }
glm::vec4 Widen(glm::vec4 value) { return value; }

template <typename T> T Narrow(const glm::vec4 &value) {
    if constexpr (WidthOf<T> == 1)
        return value.x;
    else if constexpr (WidthOf<T> == 2)
        return glm::vec2(value);
    else if constexpr (WidthOf<T> == 3)
        return glm::vec3(value);
    else
        return value;
}

// Hides the value's type behind one vec4 signature, so a single _setValue member serves each
// width.
template <typename T> std::function<void(const glm::vec4 &)> WideSetter(std::function<void(T)> set) {
    return [set = std::move(set)](const glm::vec4 &value) { set(Narrow<T>(value)); };
}

template <typename T> std::function<T()> Reader(T *target) {
    assert(target && "a tween needs a target");
    // The raw pointer is captured here and in Writer, so the target must outlive the tween.
    return [target] { return *target; };
}

template <typename T> std::function<void(T)> Writer(T *target) {
    return [target](T value) { *target = value; };
}

} // namespace

// ---------------------------------------------------------------- making

Tween &Tween::Make(float duration) {
    // Written as a negation so that NaN is caught too. A duration of 0 passes: AdvanceInternal
    // then finds the elapsed time not below it and goes to the end without dividing by it.
    if (!(duration >= 0.0f)) {
        Engine::Log::Error("tween: duration {} is not 0 or more; it finishes on its first frame", duration);
        duration = 0.0f;
    }
    Tween &tween = TweenPool::AcquireInternal();
    tween._duration = duration;
    return tween;
}

template <typename T>
Tween &Tween::MakeValue(const std::function<T()> &get, std::function<void(T)> set, T end, float duration) {
    assert(get && set && "a tween needs a getter and a setter");
    Tween &tween = Make(duration);
    tween._width = WidthOf<T>;
    // The getter is called once, here, and not kept: a value that changes between making and
    // playing does not move the start.
    tween._start = Widen(get());
    tween._end = Widen(end);
    tween._setValue = WideSetter<T>(std::move(set));
    return tween;
}

TweenHandle Tween::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return TweenPool::HandleInternal(MakeValue<float>(get, std::move(set), end, duration));
}
TweenHandle Tween::To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                      float duration) {
    return TweenPool::HandleInternal(MakeValue<glm::vec2>(get, std::move(set), end, duration));
}
TweenHandle Tween::To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                      float duration) {
    return TweenPool::HandleInternal(MakeValue<glm::vec3>(get, std::move(set), end, duration));
}
TweenHandle Tween::To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                      float duration) {
    return TweenPool::HandleInternal(MakeValue<glm::vec4>(get, std::move(set), end, duration));
}
TweenHandle Tween::To(float *target, float end, float duration) {
    return To(Reader(target), Writer(target), end, duration);
}
TweenHandle Tween::To(glm::vec2 *target, glm::vec2 end, float duration) {
    return To(Reader(target), Writer(target), end, duration);
}
TweenHandle Tween::To(glm::vec3 *target, glm::vec3 end, float duration) {
    return To(Reader(target), Writer(target), end, duration);
}
TweenHandle Tween::To(glm::vec4 *target, glm::vec4 end, float duration) {
    return To(Reader(target), Writer(target), end, duration);
}

TweenHandle Tween::Rotate(std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::vec3 endDegrees,
                          float duration, RotateMode mode) {
    assert(get && set && "a tween needs a getter and a setter");
    Tween &tween = Make(duration);
    const glm::quat now = get();
    tween._kind = Kind::Rotation;
    // A width of 3 is what lets the vec3 SetFrom through the check in SetFromValue.
    tween._width = 3;
    tween._rotateMode = mode;
    // LocalAxisAdd turns on from this quaternion, while Fast interpolates from the Euler angles in
    // _start; both are filled whatever the mode.
    tween._base = now;
    tween._start = glm::vec4(Engine::Transform::QuatToEuler(now), 0.0f);
    tween._end = glm::vec4(endDegrees, 0.0f);
    tween._setRotation = std::move(set);
    return TweenPool::HandleInternal(tween);
}

TweenHandle Tween::Rotate(glm::quat *target, glm::vec3 endDegrees, float duration, RotateMode mode) {
    return Rotate(Reader(target), Writer(target), endDegrees, duration, mode);
}

namespace {

int CheckedVibrato(int vibrato) {
    // With 0 oscillations the sine in PunchWave would be 0 throughout and nothing would move.
    if (vibrato >= 1) return vibrato;
    Engine::Log::Error("tween: punch vibrato {} is below 1; it shakes once (give 1 or more oscillations)", vibrato);
    return 1;
}

float CheckedElasticity(float elasticity) {
    // NaN fails this test as well and ends up as 0 below.
    if (elasticity >= 0.0f && elasticity <= 1.0f) return elasticity;
    Engine::Log::Error("tween: punch elasticity {} is outside 0 … 1; it is clamped", elasticity);
    return elasticity > 1.0f ? 1.0f : 0.0f;
}

} // namespace

TweenHandle Tween::Punch(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 strength,
                         float duration, int vibrato, float elasticity) {
    Tween &tween = MakeValue<glm::vec2>(get, std::move(set), strength, duration);
    // From here on _end is an offset, not a target: Apply adds a share of the strength to _start,
    // and ApplyEnd returns to _start.
    tween._kind = Kind::Punch;
    tween._vibrato = CheckedVibrato(vibrato);
    tween._elasticity = CheckedElasticity(elasticity);
    return TweenPool::HandleInternal(tween);
}

TweenHandle Tween::Punch(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 strength,
                         float duration, int vibrato, float elasticity) {
    Tween &tween = MakeValue<glm::vec3>(get, std::move(set), strength, duration);
    tween._kind = Kind::Punch;
    tween._vibrato = CheckedVibrato(vibrato);
    tween._elasticity = CheckedElasticity(elasticity);
    return TweenPool::HandleInternal(tween);
}

// ---------------------------------------------------------------- configuring

Tween &Tween::SetFrom(float value) {
    SetFromValue(Widen(value), 1);
    return *this;
}
Tween &Tween::SetFrom(glm::vec2 value) {
    SetFromValue(Widen(value), 2);
    return *this;
}
Tween &Tween::SetFrom(glm::vec3 value) {
    SetFromValue(Widen(value), 3);
    return *this;
}
Tween &Tween::SetFrom(glm::vec4 value) {
    SetFromValue(Widen(value), 4);
    return *this;
}

void Tween::SetFromValue(glm::vec4 value, int width) {
    assert(width == _width && "the start value is not as wide as the animated value");
    // With asserts compiled out, a start of the wrong width is ignored and the tween keeps its old
    // one.
    if (width != _width) return;
    _start = value;
    // The base has to follow the new start, or a LocalAxisAdd turn would still begin at the
    // rotation read when the tween was made.
    if (_kind == Kind::Rotation) _base = Engine::Transform::EulerToQuat(glm::vec3(value));
    // The start shows at once, even if the tween is not played until later.
    ApplyStart();
}

Tween &Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween &Tween::SetRealTime(bool realTime) {
    _realTime = realTime;
    return *this;
}

Tween &Tween::SetKeepOnComplete(bool keep) {
    // A kept tween is not released on completion, so Restart can run it again.
    _keepOnComplete = keep;
    return *this;
}

Tween &Tween::SetOnComplete(Action action) {
    _onComplete = std::move(action);
    return *this;
}

// ---------------------------------------------------------------- playing

void Tween::Play() {
    // Play resumes from the elapsed time after a pause; a completed tween needs Restart.
    if (!_inUse || _complete) return;
    _playing = true;
    // Started while the pool is stepping, the tween notes the current step, and AdvanceInternal
    // skips it for that step, so its first frame is not charged with time from before it began.
    if (TweenPool::SteppingInternal()) _heldStep = TweenPool::StepSerialInternal();
}

void Tween::Pause() { _playing = false; }

void Tween::Restart() {
    if (!_inUse) return;
    _elapsed = 0.0f;
    // Clearing this and setting _playing also keeps a tween restarted by its own completion action
    // from being released when AdvanceInternal resumes.
    _complete = false;
    _playing = true;
    ApplyStart();
    // started from a completion action: the first frame is the next one
    if (TweenPool::SteppingInternal()) _heldStep = TweenPool::StepSerialInternal();
}

void Tween::Kill() {
    if (!_inUse) return;
    _playing = false;
    // AdvanceInternal still uses the tween after the action returns, so a kill from inside the
    // action is just noted and carried out there.
    if (_inCompletion) {
        _killRequested = true;
        return;
    }
    TweenPool::ReleaseInternal(*this);
}

void Tween::AdvanceInternal(float deltaTime, float unscaledDeltaTime, std::uint64_t step) {
    if (!_playing || _heldStep == step) return;
    _elapsed += _realTime ? unscaledDeltaTime : deltaTime;
    if (_elapsed < _duration) {
        Apply(_elapsed / _duration);
        return;
    }
    // Time beyond the duration is dropped, so a restart does not begin partway in.
    _elapsed = _duration;
    _playing = false;
    _complete = true;
    // The end value is written before the action runs, so whatever the action writes to the same
    // target stays.
    ApplyEnd();
    if (_onComplete) {
        // the action runs from the stack: it may replace itself or kill the tween
        Action action = std::move(_onComplete);
        _onComplete = nullptr;
        _inCompletion = true;
        action();
        _inCompletion = false;
        // Puts the action back for the next run of a kept or restarted tween, unless it installed
        // another one meanwhile.
        if (!_onComplete) _onComplete = std::move(action);
    }
    // A requested kill releases even a kept tween. Otherwise the flags are read again here,
    // because the action may have called Restart.
    if (_killRequested || (!_keepOnComplete && _complete && !_playing)) TweenPool::ReleaseInternal(*this);
}

// ---------------------------------------------------------------- values

void Tween::Apply(float progress) {
    switch (_kind) {
    case Kind::Value:
        // From 10 to 20 at an eased progress of 0.25 this writes 12.5; a curve that goes above 1
        // carries the value past the end.
        _setValue(_start + (_end - _start) * _ease.Evaluate(progress));
        break;
    case Kind::Rotation:
        _setRotation(RotationAt(_ease.Evaluate(progress)));
        break;
    case Kind::Punch:
        // Punches use linear progress; the ease is not applied to them.
        _setValue(_start + _end * PunchWave(progress, _vibrato, _elasticity));
        break;
    }
}

// The ends are set exactly, whatever the curve gives at 0 and 1.
void Tween::ApplyStart() {
    switch (_kind) {
    case Kind::Value:
    case Kind::Punch:
        _setValue(_start);
        break;
    case Kind::Rotation:
        _setRotation(RotationAt(0.0f));
        break;
    }
}

void Tween::ApplyEnd() {
    switch (_kind) {
    case Kind::Value:
        _setValue(_end);
        break;
    case Kind::Rotation:
        _setRotation(RotationAt(1.0f));
        break;
    case Kind::Punch:
        // A punch ends where it began, since _end holds its strength.
        _setValue(_start);
        break;
    }
}

glm::quat Tween::RotationAt(float eased) const {
    // Multiplying on the right turns about the object's own axes: with _end at 90 degrees about z,
    // an eased progress of 0.5 adds 45 degrees to the base.
    if (_rotateMode == RotateMode::LocalAxisAdd) return _base * Engine::Transform::EulerToQuat(glm::vec3(_end) * eased);
    // Mixing angles as numbers keeps full turns: from 720 to 0 degrees at 0.25 is 540, whereas a
    // quaternion cannot tell 720 from 0.
    return Engine::Transform::EulerToQuat(glm::mix(glm::vec3(_start), glm::vec3(_end), eased));
}

void Tween::ResetInternal() {
    _kind = Kind::Value;
    _width = 1;
    _start = glm::vec4(0.0f);
    _end = glm::vec4(0.0f);
    _base = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    _rotateMode = RotateMode::Fast;
    // Dropping the functions also destroys what they captured, so a released tween does not hold
    // on to its last user's objects.
    _setValue = nullptr;
    _setRotation = nullptr;
    _onComplete = nullptr;
    _duration = 0.0f;
    _elapsed = 0.0f;
    _vibrato = 1;
    _elasticity = 1.0f;
    _ease = kDefaultEase;
    _realTime = false;
    _keepOnComplete = false;
    _playing = false;
    _complete = false;
    _inCompletion = false;
    _killRequested = false;
    _heldStep = 0;
}

} // namespace Quorv::UIKit::Tweening
