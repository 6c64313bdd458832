#include "engine/render/PostProcessStack.h"

#include "engine/graphics/RenderRegistry.h"

namespace Engine {

// known from its first activation to its end, on or off
void PostProcessStack::Awake() { RenderRegistry::AddInternal(this); }
void PostProcessStack::OnDestroy() { RenderRegistry::RemoveInternal(this); }

} // namespace Engine
