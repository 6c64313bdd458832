/*
 * Keeps a list per component type for the active world. Each add or remove call looks up that
 * world's registry, then edits the list for its argument's type through one of two shared helpers.
 * The lists hold bare pointers and own nothing, so a component has to leave before it is
 * destroyed.
 */
#include "engine/graphics/RenderRegistry.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

namespace {

template <typename T> void AddOnce(std::vector<T *> &list, T *item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T> void RemoveKeepingOrder(std::vector<T *> &list, T *item) {
    // order is kept so draws with equal sort keys stay in a fixed order
    auto it = std::find(list.begin(), list.end(), item);
    // Later entries move down a slot, so a loop over this list must not trigger a removal.
    if (it != list.end()) list.erase(it);
}

} // namespace

// A removal must run with the same world active as its add, or the search misses and the pointer
// stays listed.
RenderRegistry &RenderRegistry::Instance() { return World::Local<RenderRegistry>(); }

void RenderRegistry::AddInternal(MeshRenderer *renderer) { AddOnce(Instance()._meshRenderers, renderer); }
void RenderRegistry::RemoveInternal(MeshRenderer *renderer) { RemoveKeepingOrder(Instance()._meshRenderers, renderer); }
void RenderRegistry::AddInternal(Camera *camera) { AddOnce(Instance()._cameras, camera); }
void RenderRegistry::RemoveInternal(Camera *camera) { RemoveKeepingOrder(Instance()._cameras, camera); }
void RenderRegistry::AddInternal(ParticleRenderer *renderer) { AddOnce(Instance()._particleRenderers, renderer); }
void RenderRegistry::RemoveInternal(ParticleRenderer *renderer) {
    RemoveKeepingOrder(Instance()._particleRenderers, renderer);
}
void RenderRegistry::AddInternal(TrailRenderer *renderer) { AddOnce(Instance()._trailRenderers, renderer); }
void RenderRegistry::RemoveInternal(TrailRenderer *renderer) {
    RemoveKeepingOrder(Instance()._trailRenderers, renderer);
}

void RenderRegistry::AddInternal(PostProcessStack *stack) { AddOnce(Instance()._postProcessStacks, stack); }
void RenderRegistry::RemoveInternal(PostProcessStack *stack) {
    RemoveKeepingOrder(Instance()._postProcessStacks, stack);
}

} // namespace Engine
