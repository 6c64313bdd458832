#pragma once

#include "combat/Health.h"
#include "combat/Movement.h"
#include "engine/core/Event.h"
#include "pooling/PoolObject.h"
#include "skills/SkillManager.h"

#include <functional>

namespace Quorv::Zindar::Skills {
class Ram;
}
namespace Quorv::Zindar::UI {
class PawnInfo;
class PawnMinimapIcon;
} // namespace Quorv::Zindar::UI

namespace Quorv::Zindar::Game {

class Car;
class DetectionCollider;
class LevelController;
class PawnHitbox;

// A participant's vehicle in the arena: composes health, hitbox, driving
// model and skill slots, and wears a separately pooled car. Turns a depleted
// health into death effects and a return to the pools, and the kill into
// standings and a kill-feed line.
class Pawn : public Pooling::PoolObject {
public:
    static constexpr std::size_t kRiders = 3; // nodes parented to a pawn in play
    // Authored, set by the template builder before the pawn wakes.
    struct Authored {
        PawnHitbox *hitbox = nullptr;
        Game::DetectionCollider *detectionCollider = nullptr;
        PhysicsBody *physicsBody = nullptr; // template of the body each life spawns
        Engine::Transform *driftPivot = nullptr;
        UI::PawnInfo *pawnInfo = nullptr; // the label over the car, with the leader's crown
        UI::PawnMinimapIcon *minimapIcon = nullptr;
        std::uint32_t groundMask = ~0u;
        float maxHealth = 100.0f;
        float maxArmor = 50.0f;
        Skills::Ram *defaultSkill = nullptr; // on a child object
        const Engine::AudioClip *dropSkillClip = nullptr;
    };
    void SetAuthored(const Authored &authored);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    Game::Car *GetCar() const { return _car; }
    Game::Health &GetHealth() { return *_health; }
    Game::Movement &GetMovement() { return _movement; }
    Game::SkillManager &SkillManager() { return _skillManager; }
    PawnHitbox *Hitbox() const { return _hitbox; }
    UI::PawnInfo *GetPawnInfo() const { return _pawnInfo; }
    UI::PawnMinimapIcon *GetMinimapIcon() const { return _minimapIcon; }
    Game::DetectionCollider *GetDetectionCollider() const { return _detectionCollider; }
    int PlayerId() const { return _playerId; }
    void SetPlayerId(int playerId);

    void SetCar(Game::Car *car);
    void Despawn() override;
    void Unload();
    void SetVulnerability(bool vulnerable);
    bool Vulnerable() const;
    void SetCrownActive(bool value);
    bool CrownActive() const { return _crownActive; }

    void SetOnCarAssigned(std::function<void()> callback) { _onCarAssigned = std::move(callback); }
    void SetOnIdChanged(std::function<void(int)> callback) { _onIdChanged = std::move(callback); }

    Engine::Event<Pawn *> onKilledEvent;

private:
    void OnSpawned();
    void OnHealthDepleted();
    void OnKilled(int killerId, Damage::Source source);

    PawnHitbox *_hitbox = nullptr;
    UI::PawnInfo *_pawnInfo = nullptr;
    Game::DetectionCollider *_detectionCollider = nullptr;
    UI::PawnMinimapIcon *_minimapIcon = nullptr;
    int _playerId = 0;
    std::unique_ptr<Game::Health> _health = std::make_unique<Game::Health>();
    Game::Movement _movement;
    Game::SkillManager _skillManager;
    Game::Car *_car = nullptr;
    bool _crownActive = false;
    std::function<void()> _onCarAssigned;
    std::function<void(int)> _onIdChanged;
    LevelController *_subscribedLevel = nullptr;
};

} // namespace Quorv::Zindar::Game
