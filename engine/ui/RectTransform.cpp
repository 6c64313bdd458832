/*
 * Computes rectangles and window mappings on demand from anchors, pivot, offset and size, caching
 * nothing. Frame climbs to the root through ParentFrame, then ComputeFrame adds one level of
 * layout, rotation and scale on the way back down. The root frame converts canvas units to window
 * pixels and flips y. Hit tests and point conversion invert the finished matrix, so they follow
 * rotation and scale too.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace Engine {

namespace {

glm::vec2 Apply(const glm::mat3 &m, glm::vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

} // namespace

void RectTransform::Stretch() {
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    _anchoredPosition = glm::vec2(0.0f);
    _sizeDelta = glm::vec2(0.0f);
}

UiRect RectTransform::RectIn(const UiRect &parent) const {
    // Along x, a parent from 0 to 800 with anchors 0.25 and 0.75 spans 200 to 600. A sizeDelta of
    // -20 makes the size 380, and a centred pivot at 400 puts the left edge at 210.
    const glm::vec2 anchorLow = parent.min + _anchorMin * parent.size;
    const glm::vec2 anchorHigh = parent.min + _anchorMax * parent.size;
    const glm::vec2 size = anchorHigh - anchorLow + _sizeDelta;
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition;
    return {pivotAt - _pivot * size, size};
}

RectTransform *RectTransform::ParentRect() const {
    // Ancestors without a RectTransform are passed over, so their own transforms don't affect the
    // layout.
    for (const Transform *t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto *rect = t->GetGameObject()->GetComponent<RectTransform>()) return rect;
    return nullptr;
}

RectFrame RectTransform::RootFrame(float scale) {
    // Zero, negative and NaN scales fall back to 1, which keeps the division below valid.
    if (!(scale > 0.0f)) scale = 1.0f;
    const glm::vec2 window = UiScreen::WindowSize();
    RectFrame frame;
    frame.rect = {glm::vec2(0.0f), window / scale};
    // y up in the canvas, y down in the window
    frame.toWindow[0][0] = scale;
    frame.toWindow[1][1] = -scale;
    // Canvas y 0 lands on the window's bottom row. With a height of 1080 and scale 2, the canvas
    // top at 540 maps to 1080 - 2 * 540 = 0.
    frame.toWindow[2][1] = window.y;
    return frame;
}

RectFrame RectTransform::ParentFrame() const {
    // The recursion ends at the topmost RectTransform, where the canvas scale, or 1 without a
    // canvas, sets the root frame.
    if (const RectTransform *parent = ParentRect()) return parent->Frame();
    const Canvas *canvas = GetGameObject()->GetComponentInParent<Canvas>();
    return RootFrame(canvas ? canvas->ScaleFactor() : 1.0f);
}

RectFrame RectTransform::ComputeFrame(const RectFrame &parent) const {
    const UiRect inParent = RectIn(parent.rect);
    const glm::vec2 pivotAt = inParent.min + _pivot * inParent.size;
    const Transform &transform = *GetTransform();
    // the angle the rotation turns the x axis by, whatever axes it was built from
    const glm::vec3 xAxis = transform.LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const float angle = std::atan2(xAxis.y, xAxis.x);
    const glm::vec3 scale = transform.LocalScale();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    glm::mat3 local(1.0f);
    // The columns hold the scaled and then rotated axes, and the last one moves the origin to the
    // pivot. Multiplying on the parent's right applies this before the parent's mapping.
    local[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    local[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    local[2] = glm::vec3(pivotAt, 1.0f);
    // The rectangle is restated around the pivot: size 100 with pivot 0.5 runs from -50 to 50.
    return {parent.toWindow * local, {-_pivot * inParent.size, inParent.size}};
}

glm::vec2 RectTransform::Size() const {
    // Coinciding anchors span nothing, so the parent chain need not be walked.
    if (_anchorMin == _anchorMax) return _sizeDelta;
    return RectIn(ParentFrame().rect).size;
}

void RectTransform::SetSize(glm::vec2 size) {
    if (_anchorMin == _anchorMax) {
        _sizeDelta = size;
        return;
    }
    const glm::vec2 parentSize = ParentFrame().rect.size;
    // Solves the size formula in RectIn for sizeDelta: size 300 with anchors 0 and 1 in a 400 wide
    // parent stores -100.
    _sizeDelta = size - (_anchorMax - _anchorMin) * parentSize;
}

UiRect RectTransform::Rect() const { return RectIn(ParentFrame().rect); }

UiRect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    return {-_pivot * size, size};
}

RectFrame RectTransform::Frame() const { return ComputeFrame(ParentFrame()); }

void RectTransform::GetWorldCorners(std::array<glm::vec2, 4> &corners) const {
    const RectFrame frame = Frame();
    const glm::vec2 lo = frame.rect.min;
    const glm::vec2 hi = frame.rect.Max();
    corners[0] = Apply(frame.toWindow, lo);
    corners[1] = Apply(frame.toWindow, {lo.x, hi.y});
    corners[2] = Apply(frame.toWindow, hi);
    corners[3] = Apply(frame.toWindow, {hi.x, lo.y});
}

bool RectTransform::FrameContains(const RectFrame &frame, glm::vec2 windowPoint) {
    // A flattened element has no usable inverse, so it contains no point.
    if (std::abs(glm::determinant(frame.toWindow)) < 1e-12f) return false;
    const glm::vec2 local = Apply(glm::inverse(frame.toWindow), windowPoint);
    return frame.rect.Contains(local);
}

bool RectTransform::ContainsWindowPoint(glm::vec2 point) const { return FrameContains(Frame(), point); }

bool RectTransform::WindowToLocal(glm::vec2 point, glm::vec2 &local) const {
    const RectFrame frame = Frame();
    // On failure the caller's local is left unchanged.
    if (std::abs(glm::determinant(frame.toWindow)) < 1e-12f) return false;
    local = Apply(glm::inverse(frame.toWindow), point);
    return true;
}

} // namespace Engine
