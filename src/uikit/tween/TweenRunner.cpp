/*
 * Drives TweenPool from the world's frame times.
 */
#include "uikit/tween/TweenRunner.h"

#include "engine/core/World.h"
#include "uikit/tween/TweenPool.h"

namespace Quorv::UIKit::Tweening {

void TweenRunner::Update() {
    // A second runner would advance each tween twice per frame.
    if (Instance() != this) return;
    const Engine::World &world = GetWorld();
    TweenPool::Step(world.DeltaTime(), world.UnscaledDeltaTime());
}

void TweenRunner::OnDestroy() {
    // A surplus runner must leave the tweens alone when it goes.
    if (Instance() == this) TweenPool::KillAll();
    Singleton<TweenRunner>::OnDestroy();
}

} // namespace Quorv::UIKit::Tweening
