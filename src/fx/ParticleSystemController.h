#pragma once

#include "engine/core/Behaviour.h"
#include "fx/ParticleSystemPool.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}
namespace Quorv::Zindar::Managers {
class ParticleSystemManager;
}

namespace Quorv::Zindar::VFX {

// Emits one effect kind from a scene object's emit locations, each along its
// forward direction, when its condition fires: becoming active, being
// disabled or destroyed, a solid contact, a volume entering its trigger,
// every frame, every `interval` seconds, or only when called.
class ParticleSystemController : public Engine::Behaviour {
public:
    enum class emitCondition : std::int32_t {
        manual = 0,
        awake = 1,
        destroy = 2,
        collision = 3,
        trigger = 4,
        everyFrame = 5,
        fixedInterval = 6,
        onDisable = 7,
    };

    // Authored, set by the template builder before the object wakes.
    void SetParticleType(ParticleSystemPool::Type type) { _particleType = type; }
    void SetEmitLocations(std::vector<Engine::Transform *> locations) { _emitLocations = std::move(locations); }
    void SetEmitCondition(emitCondition condition) { _particleEmitCondition = condition; }
    void SetInterval(float seconds) { _interval = seconds; }
    void SetIntervalCounter(float seconds) { _intervalCounter = seconds; } // the first wait; 0 emits at once
    void SetForce(float force) { _force = force; }
    void SetAmmount(int perLocation) { _ammount = perLocation; }

    ParticleSystemPool::Type ParticleType() const { return _particleType; }
    emitCondition EmitCondition() const { return _particleEmitCondition; }
    float IntervalCounter() const { return _intervalCounter; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision &collision) override;
    void OnTriggerEnter(Engine::Collider &other) override;

    // For each emit location in order, skipping empty ones: its forward x
    // force, ammount particles, a random rotation.
    void Emit();

private:
    ParticleSystemPool::Type _particleType = ParticleSystemPool::Type::Spark;
    std::vector<Engine::Transform *> _emitLocations;
    emitCondition _particleEmitCondition = emitCondition::manual;
    float _interval = 0.0f;        // seconds
    float _intervalCounter = 0.0f; // seconds left
    float _force = 1.0f;
    int _ammount = 1; // particles per location
    Managers::ParticleSystemManager *_manager = nullptr;
    bool _started = false; // the first activation's emission waits for Start, when the manager is known
};

} // namespace Quorv::Zindar::VFX
