/*
 * Steps the game until a flamethrower has burned long enough with a raised saw blade near it, then
 * arranges the scene around the pair. The midpoint of flame, blade and, if found, a barrel decides
 * where the user's pawn is respawned and which way it faces. After that the camera is pointed at
 * the new pawn and a blast is set off at the barrel. The arena must already be loaded, because the
 * throwers are collected once, before the first step, and their pointers are used throughout.
 */
#include "app/HazardMoment.h"

#include "combat/Pawn.h"
#include "content/GameBootstrap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "match/Player.h"
#include "skills/EnvironmentSawBlade.h"
#include "skills/Explosion.h"
#include "skills/ExplosiveBarrel.h"
#include "skills/Flamethrower.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <limits>
#include <vector>

namespace Zindar::App {

using namespace Quorv::Zindar;

namespace {

// Measures every T in the world that passes `usable` and keeps the closest; null when none passes.
// The strict comparison means that of two at equal distance the first found wins.
template <typename T> T *Nearest(const Engine::World &world, glm::vec3 to, bool (*usable)(const T &)) {
    std::vector<T *> all;
    world.FindObjectsOfType(all);
    T *best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (T *item : all) {
        if (!usable(*item)) continue;
        const float d = glm::distance(item->GetTransform()->Position(), to);
        if (d < bestDistance) {
            bestDistance = d;
            best = item;
        }
    }
    return best;
}

bool IsUp(const Game::EnvironmentSawBlade &blade) {
    return blade.IsActive() && blade.SawBladeNode()->LocalPosition().y > 0.0f;
}

} // namespace

bool HazardMoment::Stage(Content::GameBootstrap &game, Engine::World &world, const std::function<void()> &step,
                         int maxFrames) {
    std::vector<VFX::Flamethrower *> throwers;
    world.FindObjectsOfType(throwers);
    if (throwers.empty()) return false;
    // a burst well under way, and a blade up within sight of the flame
    VFX::Flamethrower *burning = nullptr;
    Game::EnvironmentSawBlade *blade = nullptr;
    // One counter per thrower, at the same index as in `throwers`.
    std::vector<int> burningFrames(throwers.size(), 0);
    constexpr int kFlameGrown = 50; // frames until the jet reaches its full length
    for (int frame = 0; frame < maxFrames && !blade; ++frame) {
        step();
        for (std::size_t i = 0; i < throwers.size(); ++i) {
            VFX::Flamethrower *thrower = throwers[i];
            // Counts unbroken burning only: a single frame without emission sends a count of 49
            // back to 0.
            burningFrames[i] = thrower->IsEmitting() ? burningFrames[i] + 1 : 0;
            if (burningFrames[i] < kFlameGrown) continue;
            Game::EnvironmentSawBlade *near =
                Nearest<Game::EnvironmentSawBlade>(world, thrower->GetTransform()->Position(), IsUp);
            if (!near || glm::distance(near->GetTransform()->Position(), thrower->GetTransform()->Position()) > 24.0f)
                continue;
            // Both are set together, so a found blade also means a valid thrower. The inner loop
            // runs on, so when several throwers qualify in one frame the last one is taken.
            burning = thrower;
            blade = near;
        }
    }
    if (!blade) return false;

    auto standing = [](const Game::ExplosiveBarrel &) { return true; };
    // The flame's point is 4 units ahead of the thrower along its jet, not the thrower itself.
    const glm::vec3 flame = burning->GetTransform()->Position() + burning->GetTransform()->Forward() * 4.0f;
    Game::ExplosiveBarrel *barrel =
        Nearest<Game::ExplosiveBarrel>(world, (flame + blade->GetTransform()->Position()) * 0.5f, +standing);

    Managers::GameManager &manager = *game.Manager();
    Players::Player *user = manager.GetPlayer(0);
    // Checked before the old pawn is despawned, so this failure leaves the user's pawn alone,
    // though the frames have been played.
    if (!user || !user->GetCar()) return false;
    const glm::vec3 saw = blade->GetTransform()->Position();
    glm::vec3 middle = (flame + saw) * 0.5f;
    if (barrel) middle = (flame + saw + barrel->GetTransform()->Position()) / 3.0f;
    middle.y = 0.0f;
    // the view is wider than deep: flame and blade side by side across it,
    // the car a little short of them, facing away from the arena's centre
    glm::vec3 across(flame.z - saw.z, 0.0f, saw.x - flame.x);
    // This vector is at right angles to the line from blade to flame on the floor. The fixed
    // direction stands in when the two nearly coincide, since a zero vector cannot be normalized.
    across = glm::length(across) > 0.1f ? glm::normalize(across) : glm::vec3(0.0f, 0.0f, 1.0f);
    // Flips the vector to point away from the world's origin. With the flame at (4, 0, 10), the
    // blade at (-4, 0, 10) and no barrel, it starts as (0, 0, -1), its dot product with the middle
    // (0, 0, 10) is -10, and it becomes (0, 0, 1). The car then goes to (0, 0.3, 5) with a yaw of
    // 0.
    if (glm::dot(across, middle) < 0.0f) across = -across;
    const glm::vec3 place = middle - across * 5.0f + glm::vec3(0.0f, 0.3f, 0.0f);
    const float yaw = glm::degrees(std::atan2(across.x, across.z));
    if (Game::Pawn *old = user->CurrentPawn()) old->Despawn();
    auto *pawnTemplate = game.PoolPrefab(Content::GameBootstrap::kPawn).Asset(world)->GetComponent<Game::Pawn>();
    user->Spawn(0, pawnTemplate, place, glm::vec3(0.0f, yaw, 0.0f));
    // Fetched again after the spawn, because the earlier pawn has been despawned.
    Game::Pawn *pawn = user->CurrentPawn();
    if (Game::LevelController *level = manager.CurrentLevelController()) level->InitializePlayerControls(pawn);
    if (manager.Seams().followCameraTarget) {
        // the pool may hand back the same pawn: a fresh target makes the camera pick it up anew
        manager.Seams().followCameraTarget(nullptr);
        manager.Seams().followCameraTarget(pawn->GetTransform());
    }

    // a harmless blast beside the barrel sets it off, and the chain follows
    if (barrel) {
        const Engine::Prefab *prefab = game.PrefabNamed("Explosion");
        auto *blast = prefab->Asset(world)->GetComponent<Game::Explosion>()->Spawn<Game::Explosion>(
            barrel->GetTransform()->Position() + glm::vec3(0.0f, 0.5f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        blast->Explode(0.0f, 0.0f, 1.0f, 0.1f);
    }
    return true;
}

} // namespace Zindar::App
