/*
 * Lists a particle renderer in RenderRegistry from OnEnable until OnDisable, and in Awake takes
 * the ParticleSystem of its own object unless one is already set.
 */
#include "engine/fx/ParticleRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/graphics/RenderRegistry.h"

namespace Engine {

void ParticleRenderer::Awake() {
    if (!_system) _system = GetComponent<ParticleSystem>();
}

void ParticleRenderer::OnEnable() { RenderRegistry::AddInternal(this); }
void ParticleRenderer::OnDisable() { RenderRegistry::RemoveInternal(this); }

int ParticleRenderer::Layer() const { return GetGameObject()->Layer(); }

} // namespace Engine
