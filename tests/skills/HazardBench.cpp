/*
 * Builds a small world for hazard tests: physics, a flat navigation mesh with a blade area and a
 * flame area, a pool manager and a tween runner. Blades, barrels and barrel blasts come out of
 * pools filled from prefabs made with the given options, while a flamethrower is built directly in
 * the world. Probes stand in for cars and write down each damage they take with its time. The
 * constructor has to finish its setup before a hazard can be spawned.
 */
#include "skills/HazardBench.h"

#include "combat/GenericHitbox.h"
#include "content/HazardTemplates.h"
#include "content/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "pooling/Pool.h"
#include "pooling/PoolManager.h"
#include "skills/BarrelExplosion.h"
#include "skills/EnvironmentSawBlade.h"
#include "skills/ExplosiveBarrel.h"
#include "skills/Flamethrower.h"
#include "uikit/tween/TweenRunner.h"

namespace Zindar::Testing {

using Content::HazardTemplates;

HazardBench::HazardBench(const Options &options) : _options(options) {
    Engine::Log::SetQuiet(true);
    // The same seed for each bench makes the random pauses repeat from run to run; a test wanting
    // other draws seeds again after building it.
    Engine::Random::Seed(1);
    _physics = std::make_unique<Engine::PhysicsWorld>(world);
    Content::Layers::ApplyCollisionMatrix(*_physics);

    Engine::NavMeshGeometry geometry;
    // A floor of 80 by 80 units at height 0, centred on the origin. The two areas laid on it are
    // what the blade and the flamethrower make costly for paths.
    geometry.AddQuad({-40, 0, -40}, {-40, 0, 40}, {40, 0, 40}, {40, 0, -40});
    geometry.AddArea(options.bladeSite.position, {3.0f, 1.0f, 2.0f}, options.bladeSite.yaw, kBladeArea);
    geometry.AddArea(options.flameSite.position + glm::vec3(5.0f, 0.0f, 0.0f), {4.0f, 1.0f, 3.0f}, 0.0f, kFlameArea);
    _navMesh.Build(geometry, Engine::NavMeshBuildSettings{});
    Engine::Navigation::SetActive(&_navMesh);

    const auto blade = std::make_shared<const Tuning::EnvironmentSawBladeData>(options.sawBlade);
    const auto barrel = std::make_shared<const Tuning::ExplosiveBarrelData>(options.barrel);
    // The order matters: the Spawn methods use the pool ids as indexes into this list, so each
    // prefab must stand at the place its id gives. The explosion also has to come before the
    // barrel, whose prefab is handed a pointer to it from index 1.
    _prefabs.push_back(
        HazardTemplates::MakeSawBladePrefab("HazardSawBlade", kSawBlade, blade, options.bladeSite, kBladeArea));
    _prefabs.push_back(HazardTemplates::MakeBarrelExplosionPrefab("BarrelExplosion", kBarrelExplosion, barrel));
    _prefabs.push_back(HazardTemplates::MakeBarrelPrefab("ExplosiveBarrel", kBarrel, barrel, _prefabs[1].get()));

    std::vector<Pooling::PoolObject *> items;
    for (const auto &prefab : _prefabs) items.push_back(prefab->Asset(world)->GetComponent<Pooling::PoolObject>());
    Engine::World::ConstructionScope scope(world);
    world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>()->SetPoolItems(items);
    world.CreateGameObject("TweenRunner")->AddComponent<Quorv::UIKit::Tweening::TweenRunner>();
}

HazardBench::~HazardBench() {
    // Clears the active mesh only if it is still this bench's own, so no pointer to a destroyed
    // mesh stays behind and a mesh set by someone else is left alone.
    if (Engine::Navigation::Active() == &_navMesh) Engine::Navigation::SetActive(nullptr);
}

Game::EnvironmentSawBlade &HazardBench::SpawnBlade() {
    auto *source = _prefabs[kSawBlade]->Asset(world)->GetComponent<Game::EnvironmentSawBlade>();
    return *source->Spawn<Game::EnvironmentSawBlade>(_options.bladeSite.position,
                                                     glm::vec3(0.0f, _options.bladeSite.yaw, 0.0f));
}

Game::ExplosiveBarrel &HazardBench::SpawnBarrel(glm::vec3 position) {
    auto *source = _prefabs[kBarrel]->Asset(world)->GetComponent<Game::ExplosiveBarrel>();
    return *source->Spawn<Game::ExplosiveBarrel>(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Takes damage, force and duration from the barrel options and leaves only the radius to the
// caller, so a test can choose which objects the blast reaches.
void HazardBench::SpawnBlast(glm::vec3 position, float radius) {
    auto *source = _prefabs[kBarrelExplosion]->Asset(world)->GetComponent<Game::BarrelExplosion>();
    source->Spawn<Game::BarrelExplosion>(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        ->Explode(_options.barrel.ExplosionDamage(), _options.barrel.ExplosionForce(), radius,
                  _options.barrel.ExplosionActiveDuration());
}

VFX::Flamethrower &HazardBench::BuildFlamethrower() {
    Engine::GameObject *root = HazardTemplates::BuildFlamethrower(
        world, _options.flameSite, std::make_shared<const Tuning::FlamethrowerData>(_options.flamethrower), kFlameArea);
    return *root->GetComponent<VFX::Flamethrower>();
}

// Each hit list is allocated on its own, so the returned reference and the pointer held by the
// callback stay valid when later probes make `_probes` grow. The list belongs to the bench, so the
// reference must not be used after the bench is gone.
const std::vector<HazardBench::Hit> &HazardBench::AddProbe(glm::vec3 position) {
    _probes.push_back(std::make_unique<std::vector<Hit>>());
    std::vector<Hit> *hits = _probes.back().get();
    Engine::World::ConstructionScope scope(world);
    Engine::GameObject *probe = world.CreateGameObject("Probe");
    probe->SetLayer(Content::Layers::Hitbox);
    probe->GetTransform().SetPosition(position);
    auto *box = probe->AddComponent<Engine::BoxCollider>();
    // Raises the one-unit box by half its height, so it stands on `position`, not halfway below
    // it.
    box->SetCenter({0.0f, 0.5f, 0.0f});
    box->SetSize(glm::vec3(1.0f));
    // zones without a body meet only volumes on one
    auto *body = probe->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    probe->AddComponent<Game::GenericHitbox>()->SetOnDamage([this, hits](float value) {
        hits->push_back({Now(), value});
    });
    return *hits;
}

int HazardBench::Active(int poolId) const {
    const Pooling::Pool *pool = Managers::PoolManager::Instance()->GetPool(poolId);
    // An id without a pool counts as 0, the same as a pool with nothing taken out.
    return pool ? static_cast<int>(pool->Taken()) : 0;
}

} // namespace Zindar::Testing
