#pragma once

#include "engine/core/Behaviour.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace Engine {

class RenderTexture;

// A camera on its object's transform, looking along its forward with its up.
// Renders to the screen, or into its target texture when it has one. Enabled
// cameras are drawn in depth order; objects on layers outside the culling mask
// are skipped.
class Camera : public Behaviour {
public:
    // What is wiped before drawing: an overlay camera keeps the colour below.
    enum class ClearFlags { SolidColor, Depth, Nothing };

    void OnEnable() override;
    void OnDisable() override;

    float FieldOfView() const { return _fieldOfView; } // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Width over height of what it renders into.
    float Aspect() const;
    void SetScreenAspect(float aspect) { _screenAspect = aspect > 0.0f ? aspect : _screenAspect; }
    RenderTexture *TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(RenderTexture *texture) { _targetTexture = texture; }
    glm::vec4 ClearColor() const { return _clearColor; }
    void SetClearColor(glm::vec4 color) { _clearColor = color; }
    ClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(ClearFlags flags) { _clearFlags = flags; }
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    int Depth() const { return _depth; } // drawing order, lower first
    void SetDepth(int depth) { _depth = depth; }
    float NearClipPlane() const { return _near; } // metres
    float FarClipPlane() const { return _far; }   // metres
    // Ignored unless 0 < near < far.
    void SetClipPlanes(float nearPlane, float farPlane);

    // An orthographic camera sees a box: half its height is the size, in
    // metres, its width follows the aspect.
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight); // non-positive is logged and ignored

    // A map or mirror camera can skip the costly passes: shadows, and the
    // particles and trails of effects.
    bool RendersShadows() const { return _rendersShadows; }
    void SetRendersShadows(bool renders) { _rendersShadows = renders; }
    bool RendersEffects() const { return _rendersEffects; }
    void SetRendersEffects(bool renders) { _rendersEffects = renders; }
    // A camera drawing into a texture may redraw only every n-th frame (a
    // map need not move at the screen's rate); its first frame always draws.
    int RenderInterval() const { return _renderInterval; }
    void SetRenderInterval(int frames) { _renderInterval = frames > 1 ? frames : 1; }
    bool DueInternal(std::uint64_t frame) const {
        if (_renderInterval <= 1 || !_targetTexture || !_drawnOnce) return true;
        return frame % static_cast<std::uint64_t>(_renderInterval) == 0;
    }
    void MarkDrawnInternal() const { _drawnOnce = true; }

    // Left-handed like the world: x right, y up, z into the screen.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

private:
    float _fieldOfView = 60.0f;
    float _screenAspect = 16.0f / 9.0f;
    RenderTexture *_targetTexture = nullptr;
    glm::vec4 _clearColor{0.1f, 0.12f, 0.16f, 1.0f};
    ClearFlags _clearFlags = ClearFlags::SolidColor;
    std::uint32_t _cullingMask = ~0u;
    int _depth = 0;
    float _near = 0.1f;
    float _far = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    bool _rendersShadows = true;
    bool _rendersEffects = true;
    int _renderInterval = 1;
    mutable bool _drawnOnce = false;
};

} // namespace Engine
