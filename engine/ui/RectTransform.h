#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiRect.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <array>

namespace Engine {

// Where an element's local space lies: `toWindow` maps local points (origin
// at the pivot, y up, interface units) to window pixels (origin top left,
// y down); `rect` is the element's rectangle in that local space.
struct RectFrame {
    glm::mat3 toWindow{1.0f};
    UiRect rect;
};

// An interface rectangle laid out in its parent's rectangle (the nearest
// ancestor RectTransform's, or the window's in canvas units at the root):
// the anchors mark fractions of the parent rectangle, sizeDelta is added to
// the span between them, and anchoredPosition places the pivot relative to
// the anchors' reference point. The object's Transform adds local rotation
// (about z) and scale around the pivot; its position is not used.
class RectTransform : public Behaviour {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    glm::vec2 Pivot() const { return _pivot; } // 0..1 of the rectangle
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; } // interface units
    void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 delta) { _sizeDelta = delta; }
    // Fills the parent rectangle exactly.
    void Stretch();

    // The computed size; it is sizeDelta when the anchors coincide. SetSize
    // changes sizeDelta so the computed size becomes `size`.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);

    UiRect Rect() const;      // in the parent's local space
    UiRect LocalRect() const; // around the pivot: where children lay out
    RectFrame Frame() const;  // computed now from the chain of parents
    // Window pixels: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<glm::vec2, 4> &corners) const;
    bool ContainsWindowPoint(glm::vec2 point) const;
    // False when the element is flattened to nothing (a zero scale).
    bool WindowToLocal(glm::vec2 point, glm::vec2 &local) const;

    RectTransform *ParentRect() const; // the nearest ancestor's, or nullptr

    // The frame of a child laid out in `parent`; the interface system walks
    // the tree with it instead of asking each element for its chain.
    RectFrame ComputeFrame(const RectFrame &parent) const;
    // The window in the units of a canvas scaled by `scale`.
    static RectFrame RootFrame(float scale);
    static bool FrameContains(const RectFrame &frame, glm::vec2 windowPoint);

private:
    UiRect RectIn(const UiRect &parent) const;
    RectFrame ParentFrame() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
};

} // namespace Engine
