#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {

// Root of an interface tree, drawn over the 3D view. Its scaler turns
// reference pixels into window pixels: the width and height ratios of the
// window to the reference resolution are blended in log space, 0 following
// the width, 1 the height, and kept at no less than its minimum scale, so a
// small window still shows legible type (a layout that must fit a small
// window keeps to the units that leaves it). Canvases draw in ascending sorting order; a
// disabled canvas neither draws nor takes input. A canvas below another one
// is a root of its own, sorted by itself. Its RectTransform is stretched over
// the window when it awakes.
class Canvas : public Behaviour {
public:
    // Camera mode draws like the overlay for now; it is kept for scenes that
    // name it.
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution); // non-positive is logged and ignored
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match); // clamped to 0..1
    float MinScaleFactor() const { return _minScale; }
    void SetMinScaleFactor(float scale); // window pixels per unit; 0 for none, negative reads as 0
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }

    // Window pixels per interface unit for the window UiScreen describes
    // (1 while no window size is known).
    float ScaleFactor() const;
    static float ScaleFactorFor(glm::vec2 window, glm::vec2 reference, float match, float minScale = 0.0f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 _referenceResolution{1280.0f, 720.0f};
    float _match = 0.5f;
    float _minScale = 0.0f;
    int _sortingOrder = 0;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
};

} // namespace Engine
