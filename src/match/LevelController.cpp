#include "match/LevelController.h"

#include "engine/core/World.h"
#include "match/GameManager.h"
#include "pooling/PoolObjectMarker.h"

namespace Quorv::Zindar::Game {

void LevelController::Load() {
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
