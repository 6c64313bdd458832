/*
 * Builds the shared scene, draws it and finds the pixel that a world point lands on. SetUp() goes
 * in a fixed order: the window first, because the renderer needs its GL context, then the
 * renderer, then the world with its meshes and camera. Draw() fills the pixels and size that
 * PixelAt() reads, so it must come before any sampling, and the camera must not move in between.
 */
#include "RenderTestContext.h"

#include <cstdlib>

namespace Engine::Testing {

void RenderTestContext::SetUp() {
    // Applies only when neither variable is set, so a display or a driver chosen by the caller
    // stands.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.resizable = false;
    settings.vsync = false;
    // Skipping returns from SetUp() and the test body does not run, but TearDown() still does;
    // resetting the empty pointers there does nothing.
    if (!window.Open(settings)) GTEST_SKIP() << "no GL context (no display and no offscreen EGL)";
    renderer = std::make_unique<GLRenderer>();
    if (!renderer->Initialise()) GTEST_SKIP() << "the GL renderer could not start";
    renderer->SetViewportSize(window.Width(), window.Height());
    renderer->Settings().postProcessing = false;
    renderer->GetLighting().sunDirection = {-1.0f, -1.0f, 0.0f};
    renderer->GetLighting().fogDensity = 0.0f;
    // tests compare against the flat clear colour; the sky tests turn it back on
    renderer->GetLighting().skyGradient = false;

    world = std::make_unique<World>();
    Mesh::BuildCube(cubeMesh);
    Mesh::BuildPlane(floorMesh, 10.0f);
    floor = world->CreateGameObject("floor");
    floor->AddComponent<MeshRenderer>(&floorMesh, &floorMaterial);
    cube = AddCube("cube", {0.0f, 0.5f, 0.0f}, &cubeMaterial);

    GameObject *eye = world->CreateGameObject("camera");
    eye->GetTransform().SetPosition({0.0f, 3.0f, -6.0f});
    eye->GetTransform().LookAt({0.0f, 0.5f, 0.0f});
    camera = eye->AddComponent<Camera>();
    camera->SetClearColor(kClear);
}

GameObject *RenderTestContext::AddCube(const char *name, glm::vec3 position, Material *material) {
    GameObject *object = world->CreateGameObject(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<MeshRenderer>(&cubeMesh, material);
    return object;
}

TrailRenderer *RenderTestContext::LayTrail(glm::vec3 from, glm::vec3 to, int points) {
    GameObject *object = world->CreateGameObject("trail");
    object->GetTransform().SetPosition(from);
    auto *trail = object->AddComponent<TrailRenderer>(static_cast<std::size_t>(points));
    trail->SetTime(100.0f); // no point dies while laying
    trail->SetEmitting(true);
    for (int i = 0; i < points; ++i) {
        // Five points give t = 0, 0.25, 0.5, 0.75 and 1, so both ends are included. A single point
        // stays at the start, which avoids dividing by zero.
        const float t = points > 1 ? static_cast<float>(i) / static_cast<float>(points - 1) : 0.0f;
        object->GetTransform().SetPosition(from + (to - from) * t);
        world->RunFrames(1);
    }
    return trail;
}

void RenderTestContext::Draw() {
    renderer->Render(*world);
    ASSERT_TRUE(renderer->ReadPixels(pixels, width, height));
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
}

Rgba RenderTestContext::PixelAt(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

glm::ivec2 RenderTestContext::ScreenPoint(glm::vec3 world) const {
    const float aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
    const glm::vec4 clip = camera->ProjectionMatrix(aspect) * camera->ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to pixels, so the view's centre gives (160, 90). Nothing is clamped: a point
    // passed on to PixelAt() has to be in front of the camera and inside the image.
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kWidth), static_cast<int>((ndc.y * 0.5f + 0.5f) * kHeight)};
}

Rgba RenderTestContext::PixelOf(glm::vec3 world) const {
    const glm::ivec2 p = ScreenPoint(world);
    return PixelAt(p.x, p.y);
}

Rgba RenderTestContext::ClearPixel() const {
    // Adding a half rounds to the nearest byte: 0.2, 0.4 and 0.6 become 51, 102 and 153.
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return {byte(kClear.r), byte(kClear.g), byte(kClear.b), byte(kClear.a)};
}

} // namespace Engine::Testing
