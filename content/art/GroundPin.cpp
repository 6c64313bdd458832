/*
 * Each update puts its object back below its parent along the car's up, undoing any carry from the
 * tyre's spin.
 */
#include "content/art/GroundPin.h"

#include "engine/core/Transform.h"

namespace Zindar::Content::Art {

void GroundPin::Update() {
    Engine::Transform &transform = *GetTransform();
    const Engine::Transform *tyre = transform.Parent();
    if (!_car || !tyre) return;
    transform.SetPosition(tyre->Position() - _car->Up() * _drop);
}

} // namespace Zindar::Content::Art
