/*
 * Projects world points into window anchors and turns ground directions into places along the
 * window's edge. Of captures the camera once, and the other methods only read that capture, so a
 * view must be built again after the camera moves. The unit scale is not set by Of; the caller
 * fills it in before asking for EdgeAnchor.
 */
#include "ui/ThreatView.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quorv::Zindar::UI {

namespace {

// Drops the height and normalizes; a vector with almost no ground part would divide by nearly
// zero, so it yields the fallback.
glm::vec3 Flat(glm::vec3 v, glm::vec3 fallback) {
    v.y = 0.0f;
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : fallback;
}

} // namespace

ThreatView ThreatView::Of(const Engine::Camera &camera, glm::vec2 window) {
    ThreatView view;
    // At least one pixel each way keeps the aspect ratio and later divisions finite.
    view.window = glm::max(window, glm::vec2(1.0f));
    view.viewProjection = camera.ProjectionMatrix(view.window.x / view.window.y) * camera.ViewMatrix();
    const Engine::Transform &t = *camera.GetTransform();
    // straight down, the camera's up is what the screen shows as ahead
    view.ahead = Flat(t.Forward(), Flat(t.Up(), {0.0f, 0.0f, 1.0f}));
    // A quarter turn of ahead on the ground, still of unit length: ahead (0, 0, 1) gives right (1,
    // 0, 0).
    view.right = glm::vec3(view.ahead.z, 0.0f, -view.ahead.x);
    return view;
}

bool ThreatView::ToAnchor(glm::vec3 world, glm::vec2 &anchor) const {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // On failure the anchor is left untouched.
    if (!(clip.w > 1e-4f)) return false;
    // Clip x and y of (2, -1) with w 4 become (0.5, -0.25), then the anchor (0.75, 0.375).
    anchor = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
    return true;
}

bool ThreatView::OnScreen(glm::vec3 world, float margin) const {
    glm::vec2 anchor;
    if (!ToAnchor(world, anchor)) return false;
    return anchor.x >= margin && anchor.x <= 1.0f - margin && anchor.y >= margin && anchor.y <= 1.0f - margin;
}

glm::vec2 ThreatView::ScreenDirection(glm::vec3 from, glm::vec3 to) const {
    const glm::vec3 offset = to - from;
    return {glm::dot(offset, right), glm::dot(offset, ahead)};
}

glm::vec2 ThreatView::EdgeAnchor(glm::vec2 direction, float marginUnits) const {
    const float marginPixels = marginUnits * unitPixels;
    const float length = glm::length(direction);
    if (!(length > 1e-6f)) return {0.5f, 1.0f - marginPixels / window.y}; // no way known: the top
    const glm::vec2 d = direction / length;
    const glm::vec2 half = glm::max(window * 0.5f - glm::vec2(marginPixels), glm::vec2(1.0f));
    const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
    // The nearer side stops the ray. In a 1920 by 1080 window with a 40 pixel margin, direction
    // (3, 4) reaches the top after 625 pixels and the side after 1533, so it ends at pixel (1335,
    // 1040).
    const glm::vec2 pixel = window * 0.5f + d * std::min(tx, ty);
    return pixel / window;
}

float ThreatView::AngleOf(glm::vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

} // namespace Quorv::Zindar::UI
