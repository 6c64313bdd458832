/*
 * Clears the trail when the object is enabled; without a TrailRenderer it does nothing.
 */
#include "content/art/TrailRestart.h"

#include "engine/core/GameObject.h"
#include "engine/fx/TrailRenderer.h"

namespace Zindar::Content::Art {

void TrailRestart::OnEnable() {
    if (auto *trail = GetComponent<Engine::TrailRenderer>()) trail->Clear();
}

} // namespace Zindar::Content::Art
