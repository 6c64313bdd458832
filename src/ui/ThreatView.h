#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Camera;
}

namespace Quorv::Zindar::UI {

// What the threat widgets need of the arena camera in one drawn frame:
// where a point lands in the window and which way "up the screen" runs on
// the ground. Anchors count from the window's bottom-left, 0 … 1.
struct ThreatView {
    glm::mat4 viewProjection{1.0f};
    glm::vec2 window{1.0f};            // pixels
    glm::vec3 right{1.0f, 0.0f, 0.0f}; // the camera's right, on the ground
    glm::vec3 ahead{0.0f, 0.0f, 1.0f}; // the camera's forward, on the ground
    float unitPixels = 1.0f;           // window pixels per interface unit of the widgets' canvas

    static ThreatView Of(const Engine::Camera &camera, glm::vec2 window);

    // False behind the camera.
    bool ToAnchor(glm::vec3 world, glm::vec2 &anchor) const;
    // Inside the window, `margin` (a fraction of it) in from every edge.
    bool OnScreen(glm::vec3 world, float margin = 0.0f) const;
    // The way from one point to another as the screen shows it, in pixels
    // (x right, y up), read off the ground so it holds behind the camera too.
    glm::vec2 ScreenDirection(glm::vec3 from, glm::vec3 to) const;
    // Where a ray from the window's middle along `direction` (pixels) meets
    // a frame `marginUnits` (interface units) in from the edges.
    glm::vec2 EdgeAnchor(glm::vec2 direction, float marginUnits) const;
    // Degrees a picture pointing right turns to point along `direction`.
    static float AngleOf(glm::vec2 direction);
};

} // namespace Quorv::Zindar::UI
