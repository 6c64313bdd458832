#pragma once

#include "uikit/tween/Ease.h"
#include "uikit/tween/TweenHandle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>

namespace Quorv::UIKit::Tweening {

// One animation of a value from a start value to an end value over a duration.
// The factories below take the start from the target as it is now and hand out
// a handle to a pooled tween; it does not play until Play or Restart. The one
// TweenRunner advances every playing tween once per frame and runs completion
// actions there, on the main thread.
//
// Once made, playing, replaying and advancing allocate nothing; making one
// and giving it a completion action may (both callables are stored).
//
// A finished tween goes back to the pool unless it is kept
// (SetKeepOnComplete), which is what a tween meant for replay wants.
class Tween {
public:
    using Ease = Tweening::Ease;
    using Action = std::function<void()>;

    // How a rotation tween reads its angles (Euler degrees, see Transform).
    enum class RotateMode : std::uint8_t {
        Fast,         // the angles are interpolated as numbers: 0 to 720 turns twice
        LocalAxisAdd, // the end angles are a turn added to the start about its own axes
    };

    static constexpr Ease kDefaultEase{Ease::Curve::OutQuad};

    // ---- making (duration in seconds; a negative one is logged and taken as 0)
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static TweenHandle To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                          float duration);
    static TweenHandle To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                          float duration);
    static TweenHandle To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                          float duration);
    static TweenHandle To(float *target, float end, float duration);
    static TweenHandle To(glm::vec2 *target, glm::vec2 end, float duration);
    static TweenHandle To(glm::vec3 *target, glm::vec3 end, float duration);
    static TweenHandle To(glm::vec4 *target, glm::vec4 end, float duration);
    static TweenHandle Rotate(std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::vec3 endDegrees,
                              float duration, RotateMode mode);
    static TweenHandle Rotate(glm::quat *target, glm::vec3 endDegrees, float duration, RotateMode mode);
    // A shake about the value the target holds now: it swings towards
    // origin + strength, `vibrato` times over the duration, dying out, and
    // ends exactly at the origin. Elasticity 0 … 1 is how far it swings back
    // past the origin (0: never). Punches have no easing.
    static TweenHandle Punch(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 strength,
                             float duration, int vibrato, float elasticity);
    static TweenHandle Punch(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 strength,
                             float duration, int vibrato, float elasticity);

    Tween(const Tween &) = delete;
    Tween &operator=(const Tween &) = delete;

    // ---- configuring; each answers the tween for chaining
    // The start value, applied to the target at once. A rotation takes Euler
    // degrees; the value must have the tween's own width.
    Tween &SetFrom(float value);
    Tween &SetFrom(glm::vec2 value);
    Tween &SetFrom(glm::vec3 value);
    Tween &SetFrom(glm::vec4 value);
    Tween &SetEase(Ease ease);
    Tween &SetRealTime(bool realTime); // true: unscaled time, runs while the game is paused
    Tween &SetKeepOnComplete(bool keep);
    // Replaces the completion action, also from inside the action itself.
    Tween &SetOnComplete(Action action);

    // ---- playing
    void Play(); // resumes where it stands; a finished tween stays finished
    void Pause();
    void Restart(); // back to the start value, playing
    // Stops without completing (the completion action does not run) and goes
    // back to the pool. From inside its own completion action it takes
    // effect when the action returns.
    void Kill();

    bool IsPlaying() const { return _playing; }
    bool IsComplete() const { return _complete; }
    float Elapsed() const { return _elapsed; }   // seconds, 0 … Duration
    float Duration() const { return _duration; } // seconds
    Ease GetEase() const { return _ease; }
    bool RealTime() const { return _realTime; }
    bool KeepOnComplete() const { return _keepOnComplete; }

    // ---- pool internals
    void AdvanceInternal(float deltaTime, float unscaledDeltaTime, std::uint64_t step);

private:
    friend class TweenPool;
    friend class TweenHandle;

    enum class Kind : std::uint8_t { Value, Rotation, Punch };

    Tween() = default;
    static Tween &Make(float duration);
    template <typename T>
    static Tween &MakeValue(const std::function<T()> &get, std::function<void(T)> set, T end, float duration);
    void ResetInternal(); // back to a blank pooled tween; keeps the generation
    void Apply(float progress);
    void ApplyStart();
    void ApplyEnd();
    void SetFromValue(glm::vec4 value, int width);
    glm::quat RotationAt(float eased) const;

    Kind _kind = Kind::Value;
    int _width = 1;                          // components of the animated value, 1 … 4
    glm::vec4 _start{0.0f};                  // a rotation: Euler degrees; a punch: its origin
    glm::vec4 _end{0.0f};                    // a punch: its strength
    glm::quat _base{1.0f, 0.0f, 0.0f, 0.0f}; // start of a LocalAxisAdd rotation
    RotateMode _rotateMode = RotateMode::Fast;
    std::function<void(const glm::vec4 &)> _setValue;
    std::function<void(glm::quat)> _setRotation;
    Action _onComplete;

    float _duration = 0.0f;   // seconds
    float _elapsed = 0.0f;    // seconds
    int _vibrato = 1;         // oscillations of a punch, at least 1
    float _elasticity = 1.0f; // 0 … 1
    Ease _ease = kDefaultEase;
    bool _realTime = false;
    bool _keepOnComplete = false;

    bool _inUse = false;
    bool _playing = false;
    bool _complete = false;
    bool _inCompletion = false;
    bool _killRequested = false;
    std::uint64_t _heldStep = 0; // a restart made during a runner step waits for the next one
    std::uint32_t _generation = 1;
};

} // namespace Quorv::UIKit::Tweening
