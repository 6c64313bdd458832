/*
 * Enabled cameras join the render registry, which the renderer reads to find them. The setters
 * refuse unusable ranges and keep the old value, and both matrices are built afresh on each call.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderRegistry.h"
#include "engine/render/RenderTexture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void Camera::OnEnable() { RenderRegistry::AddInternal(this); }
void Camera::OnDisable() { RenderRegistry::RemoveInternal(this); }

float Camera::Aspect() const { return _targetTexture ? _targetTexture->Aspect() : _screenAspect; }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // The test is negated so that NaN, which fails both comparisons, is refused as well.
    if (!(nearPlane > 0.0f && farPlane > nearPlane)) {
        Log::Error("Camera: clip planes {} … {} need 0 < near < far; kept {} … {}", nearPlane, farPlane, _near, _far);
        return;
    }
    _near = nearPlane;
    _far = farPlane;
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (!(halfHeight > 0.0f)) {
        Log::Error("Camera: orthographic size {} is not positive; kept {}", halfHeight, _orthographicSize);
        return;
    }
    _orthographicSize = halfHeight;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform &t = *GetTransform();
    const glm::vec3 eye = t.Position();
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (aspect <= 0.0f) aspect = 1.0f;
    if (_orthographic) {
        // The size is half the height: size 5 with aspect 2 gives a box 20 wide and 10 high.
        const float h = _orthographicSize, w = _orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far);
}

} // namespace Engine
