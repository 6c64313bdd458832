#pragma once

namespace Engine {
class Renderer;
}

namespace Zindar::App {

// Lights the arena: every lit scene light (a burning flame), and for the
// moment of a blast or a shot every young particle of the explosion,
// muzzle-flash and fire effects brings a short point light, and particles
// close together share one. Read from the shared particle systems
// each frame before drawing; the simulation never sees it.
class EffectLights {
public:
    static constexpr float kMergeDistance = 4.0f; // metres within which flashes share a light

    // Replaces the renderer's point lights with this frame's.
    static void Gather(Engine::Renderer &renderer);
};

} // namespace Zindar::App
