/*
 * Assembles the arena's objects in a world from a layout, the templates and optional art. Build
 * runs the steps in order: navigation first, then solids, effects, spawner markers and hazards,
 * and last the level object, which is wired to the play area, the movement indicator and the
 * minimap camera. Where art is null the same objects are built undressed. PrepareNavigation shares
 * the mesh step with Build but needs no world.
 */
#include "content/ArenaScene.h"

#include "combat/Car.h"
#include "combat/MovementIndicator.h"
#include "content/ArenaBuilder.h"
#include "content/ArenaLayout.h"
#include "content/TemplateAssembly.h"
#include "content/art/ArtBook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "fx/ParticleSystemManager.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"
#include "pooling/PoolObject.h"
#include "pooling/PoolObjectMarker.h"

#include <utility>
#include <vector>

namespace Zindar::Content {

using namespace Quorv::Zindar;

// The mesh object is created empty here and filled by Build, so the pointer handed out by
// NavMesh() stays the same for the scene's lifetime.
ArenaScene::ArenaScene(const ArenaLayout &layout, const TemplateAssembly &templates, const Art::ArtBook *art)
    : _layout(layout), _templates(templates), _art(art), _navMesh(std::make_unique<Engine::NavMesh>()) {}

// Defined here because the header only declares Engine::NavMesh, and the unique_ptr needs the full
// type to delete it.
ArenaScene::~ArenaScene() = default;

void ArenaScene::Build(Engine::World &world) {
    const Art::ArtBook *art = _art;
    // A failed mesh is logged and the rest of the arena is still built.
    if (!BuildNavigation(_layout, *_navMesh))
        Engine::Log::Error("Arena '{}': the navigation mesh could not be built", _layout.name);
    // Only a raw pointer is passed on; the scene keeps ownership of the mesh.
    Engine::Navigation::SetActive(_navMesh.get());
    Engine::GameObject *solids = ArenaBuilder::BuildGeometry(world, _layout);
    if (art) art->DressArena(world, *solids, _layout);

    BuildEffects(world);

    // pickup spawners stand in the arena as pool markers, spawned when the level loads
    for (std::size_t i = 0; i < _layout.spawners.size(); ++i) {
        // Marker i takes its position from the layout and its pool object from SpawnerOf(i), so
        // the templates must follow the layout's spawner order.
        Engine::GameObject *marker = world.CreateGameObject("SpawnerMarker");
        marker->SetTag("PoolObjectMarker");
        marker->GetTransform().SetPosition(_layout.spawners[i].position);
        marker->AddComponent<Pooling::PoolObjectMarker>()->SetPoolObject(
            _templates.SpawnerOf(i)->Asset(world)->GetComponent<Pooling::PoolObject>());
    }

    _templates.Hazards().Build(world, _layout, art);

    Engine::GameObject *level = world.CreateGameObject("Level");
    auto *controller = level->AddComponent<Game::LevelController>();
    auto *playArea = level->AddComponent<Game::PlayArea>();
    std::vector<Game::PlayArea::Footprint> keepOut;
    _layout.KeepOut(keepOut);
    playArea->SetKeepOut(std::move(keepOut));
    controller->SetPlayArea(playArea);
    controller->SetMovementIndicator(
        _templates.PrefabNamed("MovementIndicator")->Asset(world)->GetComponent<Game::MovementIndicator>());
    controller->SetMinimapRenderCamera(_minimap.Build(world, _layout, art ? solids : nullptr));
}

// Both callers use the same geometry and default settings, so what PrepareNavigation puts in the
// cache matches what Build later asks for.
bool ArenaScene::BuildNavigation(const ArenaLayout &layout, Engine::NavMesh &mesh) {
    Engine::NavMeshGeometry geometry;
    layout.FillNavigation(geometry);
    return Engine::NavMeshCache::Build(mesh, geometry, Engine::NavMeshBuildSettings{});
}

void ArenaScene::PrepareNavigation(const ArenaLayout &layout) {
    // This mesh is dropped on return; the cache entry is what the call is for.
    Engine::NavMesh mesh;
    BuildNavigation(layout, mesh); // a failure is logged again, and named, when the arena loads
}

void ArenaScene::BuildEffects(Engine::World &world) {
    const Art::ArtBook *art = _art;
    // one shared particle system per effect kind, and a wreck emitter per car type
    Engine::GameObject *effects = world.CreateGameObject("Effects");
    auto *particles = effects->AddComponent<Managers::ParticleSystemManager>();
    std::vector<VFX::ParticleSystemPool> kinds;
    // The loop casts plain numbers to types, so the enumerators must run without gaps from 0, and
    // a kind placed after BigSaw would get no system.
    for (int t = 0; t <= static_cast<int>(VFX::ParticleSystemPool::Type::BigSaw); ++t) {
        Engine::GameObject *system = world.CreateGameObject("Particles", &effects->GetTransform());
        kinds.push_back(
            {static_cast<VFX::ParticleSystemPool::Type>(t), system->AddComponent<Engine::ParticleSystem>(128)});
        if (art) art->DressEffect(*system, kinds.back().type);
    }
    particles->SetParticles(std::move(kinds));
    std::vector<VFX::JunkCarParticleSystem> wrecks;
    // Car types are likewise taken as 0 up to kCarCount - 1.
    for (int t = 0; t < TemplateAssembly::kCarCount; ++t) {
        Engine::GameObject *system = world.CreateGameObject("Wreck", &effects->GetTransform());
        Engine::ParticleSystem *emitter = system->AddComponent<Engine::ParticleSystem>(16);
        emitter->SetStartLifetime(8.0f);
        // Zero start velocity gives a wreck no motion of its own from the emitter.
        emitter->SetStartVelocity(glm::vec3(0.0f));
        wrecks.push_back({static_cast<Game::Car::Type>(t), emitter});
        if (art) art->DressWreck(world, *system, wrecks.back().type);
    }
    particles->SetJunkCars(std::move(wrecks));
}

} // namespace Zindar::Content
