/*
 * Scales the rate by the frame's delta time, so the turn per second does not depend on the frame
 * rate.
 */
#include "kit/InfiniteRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quorv::GamedevKit::Utils {

void InfiniteRotator::Update() {
    GetTransform()->Rotate(_rotationRate * Engine::Time::DeltaTime(), Engine::Space::World);
}

} // namespace Quorv::GamedevKit::Utils
