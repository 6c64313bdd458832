/*
 * Exercises the rendering code that can be checked without a GL context: the null renderer, the
 * registry of live components, interpolation, culling, mesh validation, window sizes and trail
 * points. Tests that depend on time step a World with RunFrames(), which moves every frame by a
 * fixed amount, so ages and positions can be worked out by hand. The log capture and the SDL
 * driver variable are shared by the whole process, so a test that changes one puts it back before
 * it ends.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/graphics/RenderRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

TEST(NullRenderer, RunsTheTestSceneWithoutADeviceAndReadsNothing) {
    World world;
    Mesh cube("cube");
    Mesh::BuildCube(cube);
    Material material;
    world.CreateGameObject("cube")->AddComponent<MeshRenderer>(&cube, &material);
    world.CreateGameObject("camera")->AddComponent<Camera>();
    NullRenderer renderer;
    world.SetRenderHook([&] { renderer.Render(world, 1.0f); });
    world.RunFrames(3);
    EXPECT_EQ(renderer.DrawCalls(), 0);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "headless never starts SDL video";

    // Starts filled, so finding it empty afterwards proves that a failed read clears the buffer
    // instead of leaving old pixels behind.
    std::vector<std::uint8_t> pixels(16, 1);
    int w = 7, h = 7;
    EXPECT_FALSE(renderer.ReadPixels(pixels, w, h, nullptr));
    EXPECT_TRUE(pixels.empty());
    Log::SetCapture(true);
    Log::ClearCaptured();
    EXPECT_FALSE(renderer.SaveScreenshot("/tmp/zindar-null-shot.png"));
    EXPECT_NE(Log::Captured().find("nothing to read"), std::string::npos);
    Log::SetCapture(false);

    // debug drawing goes through the interface and is ignored
    Renderer &any = renderer;
    any.AddDebugLine(glm::vec3(0.0f), glm::vec3(1.0f), glm::vec4(1.0f));
    any.AddDebugText(0, 0, "ignored", glm::vec4(1.0f));
    any.ClearDebugLines();
    world.RunFrames(1);
    EXPECT_EQ(renderer.DrawCalls(), 0);
}

TEST(RenderRegistry, HoldsTheEnabledRenderersAndCamerasOnly) {
    World world;
    Mesh mesh;
    Material material;
    GameObject *object = world.CreateGameObject("box");
    auto *renderer = object->AddComponent<MeshRenderer>(&mesh, &material);
    auto *camera = world.CreateGameObject("eye")->AddComponent<Camera>();
    // The trail's object is a child of the box. Switching the box off has to take the trail out of
    // the registry too, although the trail itself is never touched.
    auto *trail = world.CreateGameObject("trail", &object->GetTransform())->AddComponent<TrailRenderer>();
    auto holds = [](const auto &list, const auto *item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    EXPECT_TRUE(holds(RenderRegistry::MeshRenderers(), renderer));
    EXPECT_TRUE(holds(RenderRegistry::Cameras(), camera));
    EXPECT_TRUE(holds(RenderRegistry::TrailRenderers(), trail));
    object->SetActive(false);
    // Two ways out of the registry are covered here: an inactive object above, and a disabled
    // component on an object that stays active.
    camera->SetEnabled(false);
    EXPECT_FALSE(holds(RenderRegistry::MeshRenderers(), renderer));
    EXPECT_FALSE(holds(RenderRegistry::Cameras(), camera));
    EXPECT_FALSE(holds(RenderRegistry::TrailRenderers(), trail)) << "its parent went inactive";
    object->SetActive(true);
    EXPECT_TRUE(holds(RenderRegistry::MeshRenderers(), renderer));
    world.Destroy(object);
    // The check comes after a frame has run. From here on the renderer pointer is only compared as
    // an address and must not be dereferenced, as its object has been destroyed.
    world.RunFrames(1);
    EXPECT_FALSE(holds(RenderRegistry::MeshRenderers(), renderer)) << "a destroyed renderer leaves";
}

// Each CapturePhysicsState() call records the transform of the moment, and the last two records
// become the previous and current states. WorldMatrixInternal(alpha) then blends between them, so
// the test can ask for any moment without running a physics step.
TEST(MeshRenderer, AnInterpolatedRendererIsDrawnBetweenTheLastTwoCapturedStates) {
    World world;
    Mesh mesh;
    Material material;
    GameObject *object = world.CreateGameObject("car");
    auto *renderer = object->AddComponent<MeshRenderer>(&mesh, &material);
    NullRenderer frame;
    renderer->SetInterpolated(true);
    object->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    frame.CapturePhysicsState(world);
    object->GetTransform().SetPosition({2.0f, 0.0f, 4.0f});
    object->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    frame.CapturePhysicsState(world);

    struct Case {
        float alpha;
        glm::vec3 position;
    };
    const Case cases[] = {
        {0.0f, {0.0f, 0.0f, 0.0f}}, // the previous state
        {0.5f, {1.0f, 0.0f, 2.0f}}, // halfway
        {1.0f, {2.0f, 0.0f, 4.0f}}, // the current state
        {1.7f, {2.0f, 0.0f, 4.0f}}, // never past it
    };
    for (const Case &c : cases) {
        // Column 3 of a glm matrix holds the translation.
        const glm::vec3 at(renderer->WorldMatrixInternal(c.alpha)[3]);
        EXPECT_NEAR(at.x, c.position.x, 1e-5f) << c.alpha;
        EXPECT_NEAR(at.z, c.position.z, 1e-5f) << c.alpha;
    }
    // halfway through a quarter turn, forward points between +z and +x
    const glm::vec3 forward = glm::mat3(renderer->WorldMatrixInternal(0.5f)) * glm::vec3(0.0f, 0.0f, 1.0f);
    // Half of a 90 degree turn is 45 degrees, which gives x = z = 0.707. Keeping the old rotation
    // would give (0, 0, 1), and jumping to the new one (1, 0, 0), so both would fail.
    EXPECT_NEAR(forward.x, forward.z, 1e-4f);

    renderer->SetInterpolated(false);
    // Alpha 0 would mean x = 0 with interpolation on; with it off, alpha is ignored and the
    // present x = 2 comes back.
    EXPECT_NEAR(renderer->WorldMatrixInternal(0.0f)[3].x, 2.0f, 1e-5f) << "not interpolated: where it is now";

    // a renderer re-enabled (a pool respawn) does not slide from its old state
    renderer->SetInterpolated(true);
    object->SetActive(false);
    object->SetActive(true);
    object->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // A single capture after re-enabling has to be enough. Alpha 0 asks for the previous state, so
    // an answer of 2 would mean that the state from before the switch-off had survived.
    frame.CapturePhysicsState(world);
    EXPECT_NEAR(renderer->WorldMatrixInternal(0.0f)[3].x, 10.0f, 1e-5f);
}

TEST(Frustum, KeepsBoxesTouchingTheViewAndDropsThoseWhollyOutside) {
    // At z = 10 the half height is 10 * tan(30°) = 5.77 and the half width 5.77 * 16 / 9 = 10.26.
    // The box centred on x = -10.5 spans -11.5 to -9.5 and so crosses the left edge, while the one
    // at x = 60 is far outside.
    const glm::mat4 viewProjection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f) *
                                     glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    const Frustum frustum(viewProjection);
    struct Case {
        const char *what;
        glm::vec3 center;
        bool visible;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"past the far plane", {0, 0, 120}, false},
        {"far to the right", {60, 0, 10}, false},
        {"straddling the left edge", {-10.5f, 0, 10}, true},
        {"straddling the near plane", {0, 0, 0.0f}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frustum.Intersects({c.center - glm::vec3(1.0f), c.center + glm::vec3(1.0f)}), c.visible) << c.what;

    // a box turned 45 degrees reaches further than its local size
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0));
    const Bounds world = Frustum::TransformBounds({glm::vec3(-1.0f), glm::vec3(1.0f)}, turned);
    // The corner at (1, 1) in x and z swings onto an axis at distance √2 = 1.414. The turn is
    // about y, so the height stays 1.
    EXPECT_NEAR(world.max.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(world.max.y, 1.0f, 1e-5f);
}

TEST(Mesh, BadVertexDataIsLoggedAndDroppedWithoutHarm) {
    Log::SetCapture(true);
    Log::ClearCaptured();
    Mesh mesh("bad");
    // One normal and one uv for three vertices. The two mismatches are handled differently:
    // normals are filled in for every vertex, uvs are dropped altogether.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}}, {}, {{0, 0}});
    EXPECT_EQ(mesh.Normals().size(), 3u) << "mismatched normals replaced by up";
    EXPECT_TRUE(mesh.Uvs().empty());
    // Read in threes: 0 1 2 is good, 0 2 7 names a vertex beyond the three present and goes as a
    // whole, and the last 1 has no triangle to belong to.
    mesh.SetIndices({0, 1, 2, 0, 2, 7, 1});
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2}))
        << "the triangle past the vertices and the stray index go";
    EXPECT_NE(Log::Captured().find("'bad'"), std::string::npos);
    Log::SetCapture(false);
    EXPECT_EQ(mesh.GetBounds().min, glm::vec3(0.0f));
    EXPECT_EQ(mesh.GetBounds().max, glm::vec3(1.0f, 0.0f, 1.0f));
}

TEST(Window, ParsesSizesAndRejectsTheRest) {
    struct Case {
        const char *text;
        bool ok;
        int width, height;
    };
    const Case cases[] = {
        {"1280x720", true, 1280, 720}, {"640X360", true, 640, 360}, {"1280", false, 0, 0},      {"0x720", false, 0, 0},
        {"-5x5", false, 0, 0},         {"12a0x720", false, 0, 0},   {"800x600x2", false, 0, 0}, {"", false, 0, 0},
    };
    for (const Case &c : cases) {
        // Starts at 1 by 1, a size that no case parses to, so a rejected text that still wrote to
        // either value would show.
        int w = 1, h = 1;
        EXPECT_EQ(Window::ParseSize(c.text, w, h), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.width, c.height)) << c.text;
        else
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(1, 1)) << c.text << " leaves the size alone";
    }
}

TEST(Window, OpenAnswersFalseWithOneErrorLineWhenThereIsNoDisplay) {
    const char *previous = std::getenv("SDL_VIDEODRIVER");
    // The text is copied because setenv() may invalidate what getenv() returned. Afterwards the
    // old pointer only tells whether the variable was set at all, since an unset variable has to
    // be unset again, not made empty.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    Log::SetCapture(true);
    Log::ClearCaptured();
    Window window;
    EXPECT_FALSE(window.Open());
    // The log is copied and the driver restored before the checks, so later tests find the
    // environment as it was.
    const std::string log = Log::Captured();
    Log::SetCapture(false);
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(window.Handle(), nullptr);
    // One newline means one line: a failed open must not report the same trouble twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("no display"), std::string::npos) << log;
    EXPECT_EQ(window.Width(), 0);
    window.SwapBuffers(); // closed: harmless
}

TEST(TrailRenderer, KeepsItsLivePointsOldestFirstWithTheirAgesAndDropsTheOldestWhenFull) {
    World world;
    GameObject *object = world.CreateGameObject("tracer");
    auto *trail = object->AddComponent<TrailRenderer>(4);
    EXPECT_FLOAT_EQ(trail->Width(), 0.3f);
    EXPECT_EQ(trail->Color(), glm::vec4(0.1f, 0.1f, 0.1f, 0.6f));
    EXPECT_EQ(trail->GetAlignment(), TrailRenderer::Alignment::View);
    trail->SetTime(1.0f);
    trail->SetEmitting(true);
    const float dt = World::kHeadlessFrameTime;
    for (int i = 0; i < 6; ++i) {
        object->GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        world.RunFrames(1);
    }
    ASSERT_EQ(trail->PointCount(), 4u) << "six laid, four kept";
    // Points were laid at x = 0 to 5 and the first two were pushed out. Index 0 is therefore x =
    // 2, laid three frames before the last one, and index 3 is x = 5 with age 0.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(trail->GetPoint(i).position.x, static_cast<float>(i + 2)) << "point " << i;
        EXPECT_NEAR(trail->GetPoint(i).age, dt * static_cast<float>(3 - i), 1e-5f) << "point " << i;
    }
    // standing still lays nothing; the points age out after the lifetime
    trail->SetTime(0.1f);
    // After two frames the oldest point is 5 dt old and must still be inside the 0.1 s lifetime;
    // after five more the youngest is 7 dt old and must be past it. These counts therefore need a
    // frame time between about 1/70 s and 1/50 s.
    world.RunFrames(2);
    EXPECT_EQ(trail->PointCount(), 4u);
    world.RunFrames(5);
    ASSERT_EQ(trail->PointCount(), 1u) << "all aged out; a new one is laid where it stands";
    EXPECT_FLOAT_EQ(trail->GetPoint(0).position.x, 5.0f);
}
