/*
 * Times how long the renderer takes to draw a crowded scene under several shadow and
 * post-processing settings. BM_ArenaFrame opens a window, starts a renderer on it and builds an
 * ArenaScene, whose constructor fills a World with boxes, cars, trails and particles. A frame then
 * has two halves: Advance moves the scene on outside the clock, and the render, the swap and the
 * wait for the device are timed. That time is handed to the benchmark library directly, so the
 * cost of simulating the scene stays out of the result.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <glm/trigonometric.hpp>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <epoxy/gl.h>
#include <memory>
#include <vector>

namespace {

using namespace Engine;

// What a match shows at its busiest: a 60 m arena with 40 boxes, ten cars of
// six parts each driving in circles with skid marks behind their back wheels,
// tracers, smoke and sparks, a shield bubble, and the frame-time readout.
class ArenaScene {
public:
    static constexpr int kCars = 10;
    static constexpr int kBoxes = 40;

    ArenaScene() {
        Mesh::BuildCube(_cube);
        Mesh::BuildPlane(_floor, 60.0f);
        _materials[0].SetColor({0.55f, 0.56f, 0.58f, 1.0f});
        _materials[1].SetColor({0.75f, 0.45f, 0.2f, 1.0f});
        _materials[2].SetColor({0.2f, 0.35f, 0.8f, 1.0f});
        _materials[3].SetColor({0.08f, 0.08f, 0.08f, 1.0f});
        _shield.SetColor({0.3f, 0.7f, 1.0f, 0.35f});
        _shield.SetEmission({0.1f, 0.3f, 0.5f});

        world.CreateGameObject("floor")->AddComponent<MeshRenderer>(&_floor, &_materials[0]);
        for (int i = 0; i < kBoxes; ++i) {
            // a ring of walls and a scatter of cover, from a fixed pattern
            const float angle = glm::radians(static_cast<float>(i) * 137.5f);
            // Boxes 0 to 23 form the ring at 27 m and the other 16 lie 6 to 21 m out. Box 24 has
            // 24 % 7 = 3, so it lands at 13.5 m.
            const float radius = i < 24 ? 27.0f : 6.0f + static_cast<float>(i % 7) * 2.5f;
            // Box 7 measures 3 by 3.25 by 2, and its centre is then set at half its height, 1.625,
            // so that it stands on y = 0.
            const glm::vec3 size{2.0f + static_cast<float>(i % 3), 1.0f + static_cast<float>(i % 4) * 0.75f, 2.0f};
            GameObject *box = world.CreateGameObject("box");
            box->GetTransform().SetPosition({std::cos(angle) * radius, size.y * 0.5f, std::sin(angle) * radius});
            box->GetTransform().SetLocalScale(size);
            box->AddComponent<MeshRenderer>(&_cube, &_materials[i % 2]);
        }
        // The cars come before the shield bubble, which is parented to _cars[0]; that entry is
        // null until AddCar(0) has run.
        for (int i = 0; i < kCars; ++i) AddCar(i);

        GameObject *bubble = world.CreateGameObject("shield");
        bubble->GetTransform().SetParent(&_cars[0]->GetTransform(), false);
        bubble->GetTransform().SetLocalScale(glm::vec3(3.5f));
        auto *shieldRenderer = bubble->AddComponent<MeshRenderer>(&_cube, &_shield);
        // The bubble is translucent, so it must not throw a solid shadow over the car inside it.
        shieldRenderer->SetCastShadows(false);

        for (int i = 0; i < 4; ++i) {
            GameObject *emitter = world.CreateGameObject("particles");
            emitter->GetTransform().SetPosition({-8.0f + static_cast<float>(i) * 5.0f, 1.0f, 4.0f});
            auto *system = emitter->AddComponent<ParticleSystem>(150);
            system->SetStartVelocity({0.0f, 1.5f, 0.0f});
            system->SetStartLifetime(2.0f);
            auto *particles = emitter->AddComponent<ParticleRenderer>();
            // Even emitters blend by alpha and odd ones add, so a frame exercises both blend
            // modes.
            particles->SetBlend(i % 2 ? ParticleRenderer::BlendMode::Additive : ParticleRenderer::BlendMode::Alpha);
            particles->SetSize(0.6f);
            _systems.push_back(system);
        }

        GameObject *eye = world.CreateGameObject("camera");
        eye->GetTransform().SetPosition({0.0f, 14.0f, -24.0f});
        eye->GetTransform().LookAt({0.0f, 0.0f, 2.0f});
        eye->AddComponent<Camera>();
    }

    // One frame of play: cars drive on, emitters emit, trails lay points.
    void Advance() {
        // A fixed step, not wall time: where the cars are depends on the number of frames run, not
        // on how fast the machine draws them.
        _time += World::kHeadlessFrameTime;
        for (int i = 0; i < kCars; ++i) {
            // 36 degrees is 360 / kCars, which spreads the cars evenly round the full turn, so
            // change the two together. Car 4 starts at 144 degrees on the 14 m circle, because 4 %
            // 3 = 1.
            const float angle = _time * 0.6f + static_cast<float>(i) * glm::radians(36.0f);
            const float radius = 10.0f + static_cast<float>(i % 3) * 4.0f;
            Transform &t = _cars[static_cast<std::size_t>(i)]->GetTransform();
            t.SetPosition({std::cos(angle) * radius, 0.0f, std::sin(angle) * radius});
            // The negated angle keeps the car's long z axis along its path. At angle 0 the car
            // sits on the +x side and faces +z, the way it is about to move.
            t.SetEulerAngles({0.0f, -glm::degrees(angle), 0.0f});
        }
        for (ParticleSystem *system : _systems) system->Emit(3);
        world.RunFrames(1);
    }

    World world;

private:
    void AddCar(int i) {
        GameObject *root = world.CreateGameObject("car");
        _cars[static_cast<std::size_t>(i)] = root;
        struct Part {
            glm::vec3 position, size;
            int material;
        };
        // Body, cabin and four wheels, placed relative to the car's root. The body takes material
        // 1 on even cars and 2 on odd ones; the rest share the dark material 3.
        const Part parts[] = {
            {{0.0f, 0.6f, 0.0f}, {1.8f, 0.6f, 4.0f}, 1 + i % 2}, {{0.0f, 1.15f, -0.3f}, {1.5f, 0.5f, 2.0f}, 3},
            {{-0.95f, 0.35f, 1.3f}, {0.3f, 0.7f, 0.7f}, 3},      {{0.95f, 0.35f, 1.3f}, {0.3f, 0.7f, 0.7f}, 3},
            {{-0.95f, 0.35f, -1.3f}, {0.3f, 0.7f, 0.7f}, 3},     {{0.95f, 0.35f, -1.3f}, {0.3f, 0.7f, 0.7f}, 3},
        };
        for (const Part &part : parts) {
            GameObject *piece = world.CreateGameObject("part", &root->GetTransform());
            piece->GetTransform().SetLocalPosition(part.position);
            piece->GetTransform().SetLocalScale(part.size);
            piece->AddComponent<MeshRenderer>(&_cube, &_materials[static_cast<std::size_t>(part.material)]);
        }
        // The skid trails start at the x and z of the back wheels but at ground height, and being
        // children of the root they are dragged along as it moves.
        for (float side : {-0.95f, 0.95f}) {
            GameObject *skid = world.CreateGameObject("skid", &root->GetTransform());
            skid->GetTransform().SetLocalPosition({side, 0.0f, -1.3f});
            auto *trail = skid->AddComponent<TrailRenderer>(64);
            trail->SetAlignment(TrailRenderer::Alignment::Flat);
            trail->SetTime(3.0f);
            trail->SetEmitting(true);
        }
        GameObject *tracer = world.CreateGameObject("tracer", &root->GetTransform());
        tracer->GetTransform().SetLocalPosition({0.0f, 1.2f, 2.5f});
        auto *trail = tracer->AddComponent<TrailRenderer>(32);
        trail->SetBlend(TrailRenderer::BlendMode::Additive);
        trail->SetColor({1.0f, 0.8f, 0.4f, 0.9f});
        trail->SetWidth(0.12f);
        trail->SetEmitting(true);
    }

    // Components are given the addresses of these meshes and materials, so a scene must stay where
    // it was constructed and not be copied or moved.
    Mesh _cube{"cube"};
    Mesh _floor{"floor"};
    std::array<Material, 4> _materials;
    Material _shield{"shield"};
    // Plain pointers to objects and components made through the world, kept so that Advance can
    // reach them without a search.
    std::array<GameObject *, kCars> _cars{};
    std::vector<ParticleSystem *> _systems;
    float _time = 0.0f;
};

// Wall time of a 1280x720 frame of the arena until the device is done with
// it. Arguments: shadows, post-processing, shadow-map size.
void BM_ArenaFrame(benchmark::State &state) {
    Log::SetQuiet(true);
    // Falls back to SDL's offscreen driver only when the environment names neither a display nor a
    // driver. It has to happen before the window opens, since SDL reads the variable when its
    // video starts.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window;
    WindowSettings settings;
    settings.resizable = false;
    // With vsync on, the swap could wait for the display's refresh and the result would show that
    // wait instead of the drawing cost.
    settings.vsync = false;
    if (!window.Open(settings)) {
        state.SkipWithError("no GL context");
        return;
    }
    {
        // The inner block ends the scene first and the renderer second, both before
        // window.Close(), so their clean-up runs while the window is still open.
        GLRenderer renderer;
        renderer.Settings().shadows = state.range(0) != 0;
        renderer.Settings().postProcessing = state.range(1) != 0;
        renderer.Settings().shadowMapSize = static_cast<int>(state.range(2));
        if (!renderer.Initialise()) {
            state.SkipWithError("the renderer did not start");
            return;
        }
        renderer.SetViewportSize(window.Width(), window.Height());
        ArenaScene scene;
        char readout[64];
        auto frame = [&](double lastMs) {
            scene.Advance();
            renderer.ClearDebugLines();
            const int n = std::snprintf(readout, sizeof readout, "frame %.1f ms", lastMs);
            renderer.AddDebugText(12, 12, std::string_view(readout, static_cast<std::size_t>(n)), glm::vec4(1.0f));
            const auto start = std::chrono::steady_clock::now();
            renderer.Render(scene.world);
            window.SwapBuffers();
            // GL calls may return before the device has done the work. Without this wait the clock
            // would cover little more than handing over the commands.
            glFinish();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        double last = 0.0;
        for (int i = 0; i < 90; ++i) // trails fill, buffers and targets are made
            last = frame(last * 1e3);
        for (auto _ : state) {
            last = frame(last * 1e3);
            // In seconds, as the library expects; UseManualTime below makes it count this value
            // instead of timing the loop body.
            state.SetIterationTime(last);
        }
        state.counters["draws"] = renderer.DrawCalls();
        if (const char *shot = std::getenv("ZINDAR_ARENA_SCREENSHOT")) {
            renderer.Render(scene.world); // the swap left the back buffer undefined
            renderer.SaveScreenshot(shot);
        }
    }
    window.Close();
}
// Arguments follow the order of state.range(0) to range(2). The first row is the base case; the
// others change the shadow-map size, drop post-processing, drop shadows, or drop both, so a
// difference from the first row gives the cost of that part.
BENCHMARK(BM_ArenaFrame)
    ->ArgNames({"shadows", "post", "shadowmap"})
    ->Args({1, 1, 1024})
    ->Args({1, 1, 2048})
    ->Args({1, 0, 1024})
    ->Args({0, 1, 1024})
    ->Args({0, 0, 1024})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace
