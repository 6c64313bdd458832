/*
 * Turns the driving state and speed a car is given into sound, trails and wheel poses. Awake looks
 * up the audio and trail components once; either may be absent, so later uses test for null.
 * Update reacts to changes of carState alone, while the tire methods act only when called. Despawn
 * straightens the wheels and clears the trails before the base class takes the object back.
 */
#include "combat/Car.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "fx/AudioPlayer.h"
#include "fx/ParticleSystemController.h"
#include "fx/TrailManager.h"

#include <algorithm>
#include <cmath>

namespace Quorv::Zindar::Game {

namespace {
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);
constexpr float kSteeringLock = 45.0f; // degrees at full steering
constexpr float kIdlePitch = 0.85f;
constexpr float kTopSpeedPitch = 1.45f;
} // namespace

void Car::Awake() {
    // the socket holds the pickup skill of the moment
    if (_authored.attachmentSocket) _authored.attachmentSocket->ReserveChildren(1);
    _audioPlayer = GetGameObject()->GetComponent<Audio::AudioPlayer>();
    _trailManager = GetGameObject()->GetComponent<VFX::TrailManager>();
    SetOnSpawn([this] { OnSpawned(); });
}

// Update ignores an unchanged state, and a new car starts with both states at Idle, so the idle
// clip has to be started here.
void Car::OnSpawned() {
    if (!_audioPlayer) return;
    _audioPlayer->SetClip(Data().EngineIdleClip(), true);
    _audioPlayer->Play();
}

void Car::OnEnable() {
    // _lastMovementState keeps its old value: a car put away while Drifting sees a change to Idle
    // at its next Update and switches its clip then.
    carState = Movement::State::Idle;
    if (!_trailManager) return;
    _trailManager->SetIsEmitting(false);
    _trailManager->Clear();
}

void Car::Update() {
    if (carState == _lastMovementState) return;
    const Engine::AudioClip *clip = nullptr;
    const bool trails = carState == Movement::State::Drifting;
    switch (carState) {
    case Movement::State::Normal:
        clip = Data().EngineRunClip();
        break;
    case Movement::State::Drifting:
        clip = Data().DriftingClip();
        break;
    case Movement::State::Idle:
        clip = Data().EngineIdleClip();
        break;
    }
    if (_trailManager) _trailManager->SetIsEmitting(trails);
    if (_audioPlayer) {
        _audioPlayer->SetClip(clip, true);
        _audioPlayer->Play();
    }
    // Remembering the state keeps the clip from being set and played again on every Update.
    _lastMovementState = carState;
}

// Steering turns the parent node and rolling turns the tire itself, so neither overwrites the
// other. The yaw is absolute, not added up: an input of -0.5 gives -22.5 degrees however often it
// is applied.
void Car::AlignTires(float input) {
    for (Engine::Transform *tire : _authored.frontTires) {
        Engine::Transform *steering = tire->Parent();
        if (!steering) continue;
        glm::vec3 angles = steering->LocalEulerAngles();
        angles.y = input * kSteeringLock;
        steering->SetLocalEulerAngles(angles);
    }
}

void Car::RotateTires(float velocity) {
    // the engine sings higher the faster the car goes
    if (_audioPlayer && _audioPlayer->Source() && Data().TopSpeed() > 0.0f) {
        // Reversing raises the pitch as well, and the cap holds it at 1.45 above top speed. With a
        // top speed of 15, a velocity of -7.5 gives 0.5 and a pitch of 1.15.
        const float fraction = std::min(std::abs(velocity) / Data().TopSpeed(), 1.0f);
        _audioPlayer->Source()->SetPitch(kIdlePitch + (kTopSpeedPitch - kIdlePitch) * fraction);
    }
    for (Engine::Transform *tire : _authored.frontTires)
        tire->Rotate(glm::vec3(1, 0, 0), velocity, Engine::Space::Self);
    for (Engine::Transform *tire : _authored.backTires) tire->Rotate(glm::vec3(1, 0, 0), velocity, Engine::Space::Self);
}

void Car::ResetTires() {
    for (Engine::Transform *tire : _authored.frontTires) {
        tire->SetLocalRotation(kIdentity);
        if (tire->Parent()) tire->Parent()->SetLocalRotation(kIdentity);
    }
    for (Engine::Transform *tire : _authored.backTires) tire->SetLocalRotation(kIdentity);
}

void Car::Attach(Engine::Transform &attachment) {
    if (!_authored.attachmentSocket) return;
    attachment.SetParent(_authored.attachmentSocket, false);
    attachment.SetLocalEulerAngles(glm::vec3(0.0f));
}

void Car::EmitExplosion() {
    if (_authored.explosion) _authored.explosion->Emit();
}

void Car::Despawn() {
    ResetTires();
    if (_trailManager) _trailManager->Clear();
    PoolObject::Despawn();
}

} // namespace Quorv::Zindar::Game
