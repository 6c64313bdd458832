/*
 * Holds one car model's numbers, clips and hitbox layout behind getters, so a record can be
 * replaced whole but not edited field by field. A Values is filled first and moved into the
 * CarData, which Car then exposes through Data() for its engine clips and pitch. Strings and zones
 * are owned by the record, while clips are plain pointers.
 */
#pragma once

#include "combat/PawnHitbox.h"
#include "combat/Stat.h"
#include "kit/SerializableGuid.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Quorv::Zindar::Tuning {

// Tuning and display record of one car model, authored; read-only.
class CarData {
public:
    using Zone = Game::PawnHitbox::Zone;

    // Fields left unset keep the defaults below, so a record can be authored by naming just what
    // differs. The clips default to null.
    struct Values {
        GamedevKit::Core::SerializableGuid guid;
        float maxHealth = 100.0f;
        float maxArmor = 50.0f;
        std::string name;
        Game::Stat stat;
        int price = 0;
        const Engine::AudioClip *explodeClip = nullptr;
        const Engine::AudioClip *engineIdleClip = nullptr;
        const Engine::AudioClip *engineRunClip = nullptr;
        const Engine::AudioClip *driftingClip = nullptr;
        glm::vec3 hitboxCenter{0.0f};
        // One number fills all three components, giving a box of 1 by 1 by 1 centred on the offset
        // above.
        glm::vec3 hitboxSize{1.0f};
        // Assigning another list replaces these three zones; it does not add to them.
        std::vector<Zone> hitboxZones{Zone(30.0f, 0.1f), Zone(150.0f, 0.5f), Zone(180.0f, 1.0f)};
        float power = 1400.0f;             // drive strength
        // Car::RotateTires divides by this to set the engine pitch; at zero or below it leaves the
        // pitch alone.
        float topSpeed = 15.0f;            // units per second
        float turnRate = 125.0f;           // degrees per second at full steering
        float driftHandling = 2.0f;        // drift pivot easing rate, per second
        float driftRotationTarget = 45.0f; // degrees
        float driftTurnRateMultiplier = 1.5f;
        float ramDamage = 30.0f;
        float ramForce = 1100.0f;
    };

    CarData() = default;
    // Taken by value and moved, so a caller passing a temporary avoids copying the name and the
    // zone list.
    explicit CarData(Values values) : _v(std::move(values)) {}

    const GamedevKit::Core::SerializableGuid &Guid() const { return _v.guid; }
    float MaxHealth() const { return _v.maxHealth; }
    float MaxArmor() const { return _v.maxArmor; }
    // Name, Guid, GetStat and HitboxZones return references into this record: they end with it,
    // and assigning a new record changes what they show.
    const std::string &Name() const { return _v.name; }
    const Game::Stat &GetStat() const { return _v.stat; }
    int Price() const { return _v.price; }
    const Engine::AudioClip *ExplodeClip() const { return _v.explodeClip; }
    const Engine::AudioClip *EngineIdleClip() const { return _v.engineIdleClip; }
    const Engine::AudioClip *EngineRunClip() const { return _v.engineRunClip; }
    const Engine::AudioClip *DriftingClip() const { return _v.driftingClip; }
    glm::vec3 HitboxCenter() const { return _v.hitboxCenter; }
    glm::vec3 HitboxSize() const { return _v.hitboxSize; }
    const std::vector<Zone> &HitboxZones() const { return _v.hitboxZones; }
    float Power() const { return _v.power; }
    float TopSpeed() const { return _v.topSpeed; }
    float TurnRate() const { return _v.turnRate; }
    float DriftHandling() const { return _v.driftHandling; }
    float DriftRotationTarget() const { return _v.driftRotationTarget; }
    float DriftTurnRateMultiplier() const { return _v.driftTurnRateMultiplier; }
    float RamDamage() const { return _v.ramDamage; }
    float RamForce() const { return _v.ramForce; }

private:
    Values _v;
};

} // namespace Quorv::Zindar::Tuning
