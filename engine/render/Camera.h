#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

#include <cstdint>

namespace Engine {

class RenderTexture;

// A camera on its object's transform. Renders to the screen, or into its
// target texture when it has one.
class Camera : public Behaviour {
public:
    float FieldOfView() const { return _fieldOfView; } // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Width over height of what it renders into.
    float Aspect() const;
    void SetScreenAspect(float aspect) { _screenAspect = aspect > 0.0f ? aspect : _screenAspect; }
    RenderTexture *TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(RenderTexture *texture) { _targetTexture = texture; }
    glm::vec4 ClearColor() const { return _clearColor; }
    void SetClearColor(glm::vec4 color) { _clearColor = color; }
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    int Depth() const { return _depth; } // drawing order, lower first
    void SetDepth(int depth) { _depth = depth; }

private:
    float _fieldOfView = 60.0f;
    float _screenAspect = 16.0f / 9.0f;
    RenderTexture *_targetTexture = nullptr;
    glm::vec4 _clearColor{0.1f, 0.12f, 0.16f, 1.0f};
    std::uint32_t _cullingMask = ~0u;
    int _depth = 0;
};

} // namespace Engine
