#pragma once

#include "combat/Health.h"
#include "combat/Movement.h"
#include "combat/PawnSkills.h"
#include "engine/core/Event.h"
#include "pooling/PoolObject.h"

#include <functional>
#include <memory>

namespace Quorv::Zindar::Game {

class Car;
class DetectionCollider;
class PawnHitbox;
class PawnLabel;
class PawnMapMark;
class SkillManager;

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
        PawnLabel *pawnInfo = nullptr; // the label over the car, with the leader's crown
        PawnMapMark *minimapIcon = nullptr;
        std::uint32_t groundMask = ~0u;
        float maxHealth = 100.0f;
        float maxArmor = 50.0f;
    };
    void SetAuthored(const Authored &authored);
    // The skill slots, made by the template builder before the pawn wakes:
    // the skills' SkillManager, which the pawn itself drives only as PawnSkills.
    template <typename Skills> void SetSkills(std::unique_ptr<Skills> skills) {
        _skillManager = skills.get();
        _skills = std::move(skills);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    Game::Car *GetCar() const { return _car; }
    Game::Health &GetHealth() { return *_health; }
    Game::Movement &GetMovement() { return _movement; }
    Game::SkillManager &SkillManager() { return *_skillManager; }
    PawnHitbox *Hitbox() const { return _hitbox; }
    PawnLabel *GetPawnInfo() const { return _pawnInfo; }
    PawnMapMark *GetMinimapIcon() const { return _minimapIcon; }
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
    PawnLabel *_pawnInfo = nullptr;
    Game::DetectionCollider *_detectionCollider = nullptr;
    PawnMapMark *_minimapIcon = nullptr;
    int _playerId = 0;
    std::unique_ptr<Game::Health> _health = std::make_unique<Game::Health>();
    Game::Movement _movement;
    std::unique_ptr<PawnSkills> _skills;         // none until the template hands them in
    Game::SkillManager *_skillManager = nullptr; // _skills, as the skills know them
    Game::Car *_car = nullptr;
    bool _crownActive = false;
    std::function<void()> _onCarAssigned;
    std::function<void(int)> _onIdChanged;
    Engine::Event<> *_levelUnload = nullptr; // the unload we hear: of the level in play when enabled
};

} // namespace Quorv::Zindar::Game
