/*
 * Counts down a spawned sound in game time and despawns it at zero, or earlier when its level
 * unloads.
 */
#include "fx/SfxObject.h"

#include "engine/core/Time.h"
#include "fx/AudioPlayer.h"
#include "match/GameManager.h"
#include "match/LevelController.h"

namespace Quorv::Zindar::Audio {

void SfxObject::Awake() { _audioPlayer = GetGameObject()->GetComponent<AudioPlayer>(); }

void SfxObject::Update() {
    if (!_counting) return;
    _remaining -= Engine::Time::DeltaTime();
    if (_remaining > 0.0f) return;
    _counting = false;
    Despawn();
}

void SfxObject::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    // Remembered so that OnDisable unsubscribes from this same level, even if another has become
    // current.
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Subscribe(this, &SfxObject::OnLevelUnload);
}

void SfxObject::OnDisable() {
    // A pooled object must not carry an old countdown into its next use.
    _counting = false;
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Unsubscribe(this, &SfxObject::OnLevelUnload);
    _subscribedLevel = nullptr;
}

} // namespace Quorv::Zindar::Audio
