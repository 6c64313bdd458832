#pragma once

#include <cassert>
#include <cstdint>

namespace Quorv::UIKit::Tweening {

class Tween;

// A reference to a pooled tween that knows when the tween has gone back to the
// pool (killed, or finished without being kept): it then answers null and its
// operations do nothing, so an owner may keep it past the tween's end.
class TweenHandle {
public:
    TweenHandle() = default;

    Tween *Get() const; // null once the tween is back in the pool
    explicit operator bool() const { return Get() != nullptr; }
    Tween *operator->() const {
        Tween *tween = Get();
        assert(tween && "the tween was killed or finished; check the handle first");
        return tween;
    }
    bool operator==(const TweenHandle &other) const = default;

    bool IsPlaying() const;
    // Stops the tween without completing it and forgets it.
    void Kill();
    void Forget() { *this = TweenHandle(); }

private:
    friend class TweenPool;
    TweenHandle(Tween *tween, std::uint32_t generation) : _tween(tween), _generation(generation) {}

    Tween *_tween = nullptr;
    std::uint32_t _generation = 0;
};

} // namespace Quorv::UIKit::Tweening
