/*
 * Copies the source's rotation, not its position, in LateUpdate; without a source nothing turns.
 */
#include "content/art/RotationFollower.h"

#include "engine/core/Transform.h"

namespace Zindar::Content::Art {

void RotationFollower::LateUpdate() {
    if (_source) GetTransform()->SetRotation(_source->Rotation());
}

} // namespace Zindar::Content::Art
