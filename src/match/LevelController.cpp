#include "match/LevelController.h"

#include "combat/MovementIndicator.h"
#include "combat/Pawn.h"
#include "engine/core/World.h"
#include "engine/physics/BulletAllocator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "match/GameManager.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObjectMarker.h"

namespace Quorv::Zindar::Game {

void LevelController::Load() {
    // Instances for this level are made now, before the markers take theirs,
    // rather than one by one when play first needs them.
    Engine::Scene *scene = GetWorld().Scenes().ActiveScene();
    if (Managers::PoolManager *pools = Managers::PoolManager::Instance()) {
        pools->TopUp();
        // every instance may stand in the arena at once, and listen for its end
        scene->ReserveRoots(scene->GetRootGameObjects().size() + pools->InstanceCount());
        onPostGameEvent.Reserve(pools->InstanceCount());
        onUnloadEvent.Reserve(pools->InstanceCount());
    }
    if (Engine::PhysicsWorld *physics = Engine::PhysicsWorld::Of(GetWorld())) physics->TopUp();
    Engine::BulletAllocator::TopUp();
    // Spawning adds roots to this scene: walk the markers found up front.
    std::vector<Engine::GameObject *> markers;
    for (Engine::GameObject *root : scene->GetRootGameObjects())
        if (root->CompareTag("PoolObjectMarker")) markers.push_back(root);
    for (Engine::GameObject *root : markers) {
        if (auto *marker = root->GetComponent<Pooling::PoolObjectMarker>()) marker->Spawn();
        root->SetActive(false);
    }
}

void LevelController::InitializePlayerControls(Pawn *pawn) {
    if (_movementIndicator && pawn) {
        MovementIndicator *indicator = _movementIndicator->Spawn<MovementIndicator>(nullptr, true);
        indicator->SetTarget(pawn);
        // The arrow goes back to its pool with the pawn. The callback stays on
        // the pooled pawn, which may later carry a bot: it acts only while
        // the arrow still follows that pawn.
        pawn->SetOnDespawn([indicator, pawn] {
            if (indicator->Target() != pawn) return;
            indicator->SetTarget(nullptr);
            indicator->Despawn();
        });
    }
    Managers::GameManager *manager = Managers::GameManager::Instance();
    if (manager && manager->Seams().setUserTarget) manager->Seams().setUserTarget(pawn);
}

Engine::RenderTexture *LevelController::MinimapTexture() const {
    return _minimapRenderCamera ? _minimapRenderCamera->TargetTexture() : nullptr;
}

void LevelController::ExecuteOnPostGame() {
    if (onPostGameEvent.HasSubscribers()) onPostGameEvent.Raise();
}

void LevelController::ExecuteOnUnload() {
    if (onUnloadEvent.HasSubscribers()) onUnloadEvent.Raise();
}

} // namespace Quorv::Zindar::Game
