#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "skills/FlamethrowerData.h"

#include <memory>
#include <optional>

namespace Engine {
class GameObject;
class Light;
class ParticleSystem;
} // namespace Engine
namespace Quorv::Zindar::Audio {
class AudioPlayer;
}

namespace Quorv::Zindar::VFX {

// A fixed arena flamethrower that burns in bursts of Duration seconds,
// separated by random pauses counted from the end of each burst; it lives
// as long as its arena.
//
//   waiting (MinDelay ... MaxDelay) -> burning (Duration) -> waiting ...
class Flamethrower : public Engine::Behaviour {
public:
    // Authored, before the object wakes.
    void SetData(std::shared_ptr<const Tuning::FlamethrowerData> data) { _data = std::move(data); }
    void SetFlameThrowerParticle(Engine::ParticleSystem *particle) { _flameThrowerParticle = particle; }
    void SetHurtbox(Engine::GameObject *hurtbox) { _hurtbox = hurtbox; } // the flame's damage zone
    void SetLight(Engine::Light *light) { _light = light; }
    // The navigation area its flame zone is marked with (0: none) and what
    // crossing it costs while it burns.
    void SetNavigationArea(int area, float burningCost) {
        _navigationArea = area;
        _navigationCost = burningCost;
    }

    const Tuning::FlamethrowerData &Data() const { return *_data; }
    bool IsEmitting() const { return _isEmitting; }
    float CurrentDelay() const { return _currentDelay; } // seconds of pause left

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void EmitFlame();
    void StopEmitting();
    void SetLightOn(bool on) const;
    void SetNavigationCost(bool burning) const;

    std::shared_ptr<const Tuning::FlamethrowerData> _data;
    Engine::ParticleSystem *_flameThrowerParticle = nullptr;
    Engine::GameObject *_hurtbox = nullptr;
    Engine::Light *_light = nullptr;
    Audio::AudioPlayer *_audioPlayer = nullptr;
    bool _isEmitting = false;
    float _currentDelay = 0.0f;                             // seconds
    std::optional<Engine::WaitForSeconds> _waitForDuration; // Duration seconds, made at creation
    Engine::RoutineHandle _stopRoutine;
    int _navigationArea = 0;
    float _navigationCost = 1.0f;
};

} // namespace Quorv::Zindar::VFX
