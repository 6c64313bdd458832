/*
 * Keeps a renderer registered while it is enabled and turns its transform, or a blend of its last
 * two captured poses, into a world matrix. Captures shift the current pose to previous; the matrix
 * reads both without changing them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/RenderRegistry.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void MeshRenderer::OnEnable() {
    // a renderer taken back from a pool must not slide in from where it died
    _captures = 0;
    RenderRegistry::AddInternal(this);
}

void MeshRenderer::OnDisable() { RenderRegistry::RemoveInternal(this); }

int MeshRenderer::Layer() const { return GetGameObject()->Layer(); }

void MeshRenderer::CapturePoseInternal() {
    const Transform &t = *GetTransform();
    _previous = _current;
    _current = {t.Position(), t.Rotation(), t.LossyScale()};
    // A first capture has no predecessor, so both poses are made equal and every alpha gives the
    // same place.
    if (_captures == 0) _previous = _current;
    if (_captures < 2) ++_captures;
}

glm::mat4 MeshRenderer::WorldMatrixInternal(float alpha) const {
    Pose pose;
    if (_interpolated && _captures > 0) {
        const float a = glm::clamp(alpha, 0.0f, 1.0f);
        // Between x = 2 and x = 6, alpha 0.25 draws at 3.
        pose.position = glm::mix(_previous.position, _current.position, a);
        pose.rotation = glm::slerp(_previous.rotation, _current.rotation, a);
        pose.scale = glm::mix(_previous.scale, _current.scale, a);
    } else {
        const Transform &t = *GetTransform();
        pose = {t.Position(), t.Rotation(), t.LossyScale()};
    }
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
    // Scale applies to a vertex first, then rotation, then translation.
    return glm::scale(m, pose.scale);
}

} // namespace Engine
