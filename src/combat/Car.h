#pragma once

#include "combat/CarData.h"
#include "combat/Movement.h"
#include "data/CarKind.h"
#include "pooling/PoolObject.h"

#include <cstdint>
#include <vector>

namespace Quorv::Zindar::Audio {
class AudioPlayer;
}
namespace Quorv::Zindar::VFX {
class ParticleSystemController;
class TrailManager;
} // namespace Quorv::Zindar::VFX

namespace Quorv::Zindar::Game {

// The visible body of a vehicle with its tuning record, pooled apart from
// the pawn that wears it. Switches engine sounds and skid trails with the
// driving state.
class Car : public Pooling::PoolObject {
public:
    using Type = CarKind;

    // Authored, set by the template builder.
    struct Authored {
        Tuning::CarData data;
        Engine::Transform *attachmentSocket = nullptr;
        std::vector<Engine::Transform *> frontTires; // each one's parent is its steering node
        std::vector<Engine::Transform *> backTires;
        Type type = Type::Angkot;
        VFX::ParticleSystemController *explosion = nullptr; // the car's own blast; none shows nothing
    };
    void SetAuthored(Authored authored) { _authored = std::move(authored); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    const Tuning::CarData &Data() const { return _authored.data; }
    Type CarType() const { return _authored.type; }

    // Steering nodes yaw to input × 45 degrees, pitch and roll kept.
    void AlignTires(float input);
    // Every wheel turns about its own x axis by `velocity` degrees.
    void RotateTires(float velocity);
    void ResetTires();
    // Mounts a skill's visual under the attachment socket.
    void Attach(Engine::Transform &attachment);
    // The car's own blast, when its pawn is destroyed.
    void EmitExplosion();
    void Despawn() override;

    Movement::State carState = Movement::State::Idle; // written by the pawn every physics step

private:
    void OnSpawned();

    Authored _authored;
    Audio::AudioPlayer *_audioPlayer = nullptr;
    Movement::State _lastMovementState = Movement::State::Idle;
    VFX::TrailManager *_trailManager = nullptr;
};

} // namespace Quorv::Zindar::Game
