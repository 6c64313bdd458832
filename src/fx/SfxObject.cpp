/*
 * Returns a pooled sound to its pool when its countdown runs out or its level unloads, whichever
 * comes first. Disabling ends both waits.
 */
#include "fx/SfxObject.h"

#include "engine/core/Time.h"
#include "fx/AudioPlayer.h"
#include "fx/MatchSignals.h"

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
    Managers::MatchSignals *match = Managers::MatchSignals::Current();
    // The event is remembered so that OnDisable unsubscribes from this same one, even if the match
    // has since moved to another level.
    _levelUnload = match ? match->LevelUnloadEvent() : nullptr;
    if (_levelUnload) _levelUnload->Subscribe(this, &SfxObject::OnLevelUnload);
}

void SfxObject::OnDisable() {
    _counting = false;
    if (_levelUnload) _levelUnload->Unsubscribe(this, &SfxObject::OnLevelUnload);
    _levelUnload = nullptr;
}

} // namespace Quorv::Zindar::Audio
