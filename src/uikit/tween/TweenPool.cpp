#include "uikit/tween/TweenPool.h"

#include "engine/core/World.h"
#include "uikit/tween/Tween.h"

#include <memory>
#include <vector>

namespace Quorv::UIKit::Tweening {

namespace {

// one world's tweens
struct Pool {
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<Tween *> free; // capacity kept at tweens.size(): releasing never allocates
    std::uint64_t stepSerial = 0;
    bool stepping = false;
};

Pool &Own() { return Engine::World::Local<Pool>(); }

} // namespace

bool TweenPool::SteppingInternal() { return Own().stepping; }

std::uint64_t TweenPool::StepSerialInternal() { return Own().stepSerial; }

void TweenPool::Step(float deltaTime, float unscaledDeltaTime) {
    Pool &pool = Own();
    pool.stepping = true;
    ++pool.stepSerial;
    // by index: completion actions may make tweens and grow the pool; the new
    // ones start next frame anyway
    const std::size_t count = pool.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween &tween = *pool.tweens[i];
        if (tween._inUse) tween.AdvanceInternal(deltaTime, unscaledDeltaTime, pool.stepSerial);
    }
    pool.stepping = false;
}

void TweenPool::KillAll() {
    for (const auto &tween : Own().tweens)
        if (tween->_inUse) tween->Kill();
}

std::size_t TweenPool::InUseCount() {
    const Pool &pool = Own();
    return pool.tweens.size() - pool.free.size();
}

Tween &TweenPool::AcquireInternal() {
    Pool &pool = Own();
    if (pool.free.empty()) {
        pool.tweens.push_back(std::unique_ptr<Tween>(new Tween()));
        pool.free.reserve(pool.tweens.size());
        pool.free.push_back(pool.tweens.back().get());
    }
    Tween &tween = *pool.free.back();
    pool.free.pop_back();
    tween._inUse = true;
    return tween;
}

void TweenPool::ReleaseInternal(Tween &tween) {
    if (!tween._inUse) return;
    tween.ResetInternal();
    tween._inUse = false;
    ++tween._generation; // every handle to it goes stale
    Own().free.push_back(&tween);
}

TweenHandle TweenPool::HandleInternal(Tween &tween) { return TweenHandle(&tween, tween._generation); }

} // namespace Quorv::UIKit::Tweening
