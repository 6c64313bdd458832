#pragma once

#include <vector>

namespace Engine {

class Camera;
class MeshRenderer;
class ParticleRenderer;
class PostProcessStack;
class TrailRenderer;
class World;

// The enabled cameras, mesh, particle and trail renderers of a world, in
// enabling order, so a renderer walks what it draws without searching the
// scene. Components add themselves in OnEnable and leave in OnDisable, with
// their world active; the lists read are the active world's.
class RenderRegistry {
public:
    static void AddInternal(MeshRenderer *renderer);
    static void RemoveInternal(MeshRenderer *renderer);
    static void AddInternal(Camera *camera);
    static void RemoveInternal(Camera *camera);
    static void AddInternal(ParticleRenderer *renderer);
    static void RemoveInternal(ParticleRenderer *renderer);
    static void AddInternal(TrailRenderer *renderer);
    static void RemoveInternal(TrailRenderer *renderer);
    static void AddInternal(PostProcessStack *stack);
    static void RemoveInternal(PostProcessStack *stack);

    static const std::vector<MeshRenderer *> &MeshRenderers() { return Instance()._meshRenderers; }
    static const std::vector<Camera *> &Cameras() { return Instance()._cameras; }
    static const std::vector<ParticleRenderer *> &ParticleRenderers() { return Instance()._particleRenderers; }
    static const std::vector<TrailRenderer *> &TrailRenderers() { return Instance()._trailRenderers; }
    // every stack from its first activation on, active or not
    static const std::vector<PostProcessStack *> &PostProcessStacks() { return Instance()._postProcessStacks; }

private:
    static RenderRegistry &Instance();
    std::vector<MeshRenderer *> _meshRenderers;
    std::vector<Camera *> _cameras;
    std::vector<ParticleRenderer *> _particleRenderers;
    std::vector<TrailRenderer *> _trailRenderers;
    std::vector<PostProcessStack *> _postProcessStacks;
};

} // namespace Engine
