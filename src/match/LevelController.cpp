#include "match/LevelController.h"

#include "combat/MovementIndicator.h"
#include "combat/Pawn.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObjectMarker.h"

namespace Quorv::Zindar::Game {

void LevelController::Load() {
    // Instances for this level are made now, before the markers take theirs,
    // rather than one by one when play first needs them.
    if (Managers::PoolManager *pools = Managers::PoolManager::Instance()) pools->TopUp();
    Engine::Scene *scene = GetWorld().Scenes().ActiveScene();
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

void LevelController::ExecuteOnPostGame() {
    if (onPostGameEvent.HasSubscribers()) onPostGameEvent.Raise();
}

void LevelController::ExecuteOnUnload() {
    if (onUnloadEvent.HasSubscribers()) onUnloadEvent.Raise();
}

} // namespace Quorv::Zindar::Game
