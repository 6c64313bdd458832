#pragma once

#include "combat/Hitbox.h"
#include "engine/core/Event.h"
#include "engine/physics/ForceMode.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class BoxCollider;
}

namespace Quorv::Zindar::Game {

class Pawn;

// The box around a pawn. Damages are scaled by the direction they come from
// and queued in the pawn's health; the pawn's own hurtboxes are refused.
// While enabled it relays the pawn's kill to continuous-damage hurtboxes.
// The pawn switches its vulnerability by (de)activating this object.
class PawnHitbox : public Hitbox {
public:
    // subscribers of onKilledEvent: in a crowd of 160 a car touches more than 16 at once
    static constexpr std::size_t kExpectedWatchers = 64;
    // A directional multiplier: hits from less than `angle` degrees off the
    // hitbox's forward direction are scaled by `multiplier`.
    struct Zone {
        Zone() = default;
        Zone(float angle, float multiplier) : angle(angle), multiplier(multiplier) {}
        float angle = 0.0f; // degrees, exclusive upper bound
        float multiplier = 1.0f;
    };

    void SetPawn(Pawn *pawn) { _pawn = pawn; } // authored, before the object wakes
    Pawn *Owner() const { return _pawn; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Zones in ascending angle; the first that matches wins, none means x1.
    void SetZones(const std::vector<Zone> &zones) { _zones.assign(zones.begin(), zones.end()); }
    const std::vector<Zone> &Zones() const { return _zones; }
    // The box in the hitbox's local space; called when a car is mounted.
    void AdjustCollider(glm::vec3 center, glm::vec3 size);
    // `damage` scaled by the zone of the horizontal direction towards sourcePosition.
    float CalculateDamage(glm::vec3 sourcePosition, float damage) const;

    bool AddDamage(Hurtbox &hurtbox, const Damage &damage) override;
    PawnHitbox *AsPawnHitbox() override { return this; }

    // Pushes the body that carries the pawn's driving forces, at once;
    // nothing while the pawn has no body.
    void AddForce(glm::vec3 force, Engine::ForceMode mode);

    Engine::Event<PawnHitbox *> onKilledEvent;

private:
    void ExecuteOnKilled(Pawn *pawn);
    Engine::BoxCollider *Box();

    Pawn *_pawn = nullptr;
    std::vector<Zone> _zones;
    Engine::BoxCollider *_box = nullptr; // looked up once; the mount may come before the first wake
};

} // namespace Quorv::Zindar::Game
