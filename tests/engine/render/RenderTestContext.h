#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Testing {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba &) const = default;
    int Brightness() const { return r + g + b; }
};

inline std::ostream &operator<<(std::ostream &out, const Rgba &c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// A window with a GL context (SDL's offscreen driver when no display is set),
// a GL renderer, and the test scene: a 10 m floor, a 1 m cube on it, a camera
// looking down at the cube from the front, and a sun from the upper right so
// the cube's shadow falls to its left. Tests skip when no context can be made.
class RenderTestContext : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    static constexpr glm::vec4 kClear{0.2f, 0.4f, 0.6f, 1.0f};

    void SetUp() override;

    // Renders the world and reads the default framebuffer back.
    void Draw();
    Rgba PixelAt(int x, int y) const; // y from the bottom
    // Where a world point lands in the last image, through the main camera.
    glm::ivec2 ScreenPoint(glm::vec3 world) const;
    Rgba PixelOf(glm::vec3 world) const;
    Rgba ClearPixel() const; // the clear colour as the framebuffer holds it

    GameObject *AddCube(const char *name, glm::vec3 position, Material *material);
    // A trail dragged in a straight line, one point per frame, the last laid
    // at `to` just before the image is drawn.
    TrailRenderer *LayTrail(glm::vec3 from, glm::vec3 to, int points);

    Window window;
    std::unique_ptr<GLRenderer> renderer;
    std::unique_ptr<World> world;
    Mesh cubeMesh{"cube"};
    Mesh floorMesh{"floor"};
    Material cubeMaterial{"cube", {0.9f, 0.35f, 0.1f, 1.0f}};
    Material floorMaterial{"floor", {0.7f, 0.7f, 0.7f, 1.0f}};
    Camera *camera = nullptr;
    GameObject *cube = nullptr;
    GameObject *floor = nullptr;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;

    void TearDown() override {
        world.reset();
        renderer.reset();
        window.Close();
    }
};

} // namespace Engine::Testing
