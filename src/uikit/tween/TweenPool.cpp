#include "uikit/tween/TweenPool.h"

#include "engine/core/World.h"
#include "uikit/tween/Tween.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Quorv::UIKit::Tweening {

namespace {

// Tweens of worlds that have ended. A handle may outlive its world, and asking
// it whether its tween still plays reads the tween, so the storage is kept for
// the process and handed to the next world that needs a tween.
struct Retired {
    std::mutex mutex;
    std::vector<std::unique_ptr<Tween>> tweens;
};

Retired &RetiredTweens() {
    static Retired retired;
    return retired;
}

// one world's tweens
struct Pool {
    Pool() = default;
    Pool(const Pool &) = delete;
    Pool &operator=(const Pool &) = delete;
    ~Pool() {
        Retired &retired = RetiredTweens();
        const std::lock_guard<std::mutex> lock(retired.mutex);
        for (auto &tween : tweens) {
            TweenPool::RetireInternal(*tween);
            retired.tweens.push_back(std::move(tween));
        }
    }

    // a retired tween, or null when there is none
    std::unique_ptr<Tween> TakeRetired() {
        Retired &retired = RetiredTweens();
        const std::lock_guard<std::mutex> lock(retired.mutex);
        if (retired.tweens.empty()) return nullptr;
        std::unique_ptr<Tween> tween = std::move(retired.tweens.back());
        retired.tweens.pop_back();
        return tween;
    }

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
        std::unique_ptr<Tween> tween = pool.TakeRetired();
        if (!tween) tween.reset(new Tween());
        pool.tweens.push_back(std::move(tween));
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

void TweenPool::RetireInternal(Tween &tween) {
    // nothing completes: what the actions point at ends with the world
    tween.ResetInternal();
    tween._inUse = false;
    ++tween._generation; // every handle to it goes stale
}

TweenHandle TweenPool::HandleInternal(Tween &tween) { return TweenHandle(&tween, tween._generation); }

} // namespace Quorv::UIKit::Tweening
