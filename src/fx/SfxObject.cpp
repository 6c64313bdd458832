#include "fx/SfxObject.h"

#include "fx/AudioPlayer.h"
#include "match/GameManager.h"
#include "match/LevelController.h"

namespace Quorv::Zindar::Audio {

void SfxObject::Awake() { _audioPlayer = GetGameObject()->GetComponent<AudioPlayer>(); }

void SfxObject::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Subscribe(this, &SfxObject::OnLevelUnload);
}

void SfxObject::OnDisable() {
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Unsubscribe(this, &SfxObject::OnLevelUnload);
    _subscribedLevel = nullptr;
}

} // namespace Quorv::Zindar::Audio
