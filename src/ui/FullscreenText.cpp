/*
 * Shows the count-in and the closing phrase, handing the compositor a callback that leads to the
 * next step. Count calls itself this way until the number runs out; both it and EndGame lead to
 * Finish, which reports completion and despawns. ResetCount must come before Count, because the
 * counter starts at 0 and would go straight to the start phrase.
 */
#include "ui/FullscreenText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "ui/FullscreenTextCompositor.h"

#include <string>

namespace Quorv::Zindar::UI {

void FullscreenText::Awake() {
    _compositor = GetGameObject()->GetComponent<FullscreenTextCompositor>();
    if (!_compositor)
        Engine::Log::Error("FullscreenText '{}' has no FullscreenTextCompositor on its object; the texts will not move",
                           GetGameObject()->Name());
    SetOnSpawn([this] { ShowText(false); });
}

void FullscreenText::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Subscribe(this, &FullscreenText::OnLevelUnload);
}

void FullscreenText::OnDisable() {
    // Uses the level stored by OnEnable, as the manager may have moved on to another one by now.
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Unsubscribe(this, &FullscreenText::OnLevelUnload);
    _subscribedLevel = nullptr;
}

void FullscreenText::ShowText(bool visible) {
    if (_text) _text->GetGameObject()->SetActive(visible);
}

void FullscreenText::ResetCount() {
    _currentCount = _duration;
    if (!_text) return;
    _text->SetText(std::to_string(_currentCount));
    _text->GetTransform()->SetLocalScale(glm::vec3(1.0f));
}

// With _duration 3 the calls show 3, 2 and 1 while the counter falls to 0, and the fourth call
// shows the start phrase.
void FullscreenText::Count() {
    ShowText(true);
    if (_currentCount <= 0) {
        if (_text) _text->SetText(StartGamePhrase);
        if (_compositor)
            _compositor->StartGame([this] { Finish(); });
        else
            Finish();
        return;
    }
    if (_text) _text->SetText(std::to_string(_currentCount));
    --_currentCount;
    // the count tween is made once and always calls back into this text
    if (_compositor) _compositor->Count([this] { Count(); });
}

void FullscreenText::EndGame() {
    ShowText(true);
    if (_text) _text->SetText(EndGamePhrase);
    if (_compositor)
        _compositor->EndGame([this] { Finish(); });
    else
        Finish();
}

void FullscreenText::Finish() {
    // Runs before Despawn, while the text is still out of the pool.
    if (_onComplete) _onComplete();
    Despawn();
}

void FullscreenText::Despawn() {
    // the next use builds fresh tweens with its own completion actions
    if (_compositor) _compositor->ClearTweens();
    ShowText(false);
    if (Id() >= 0) Pooling::PoolObject::Despawn();
}

} // namespace Quorv::Zindar::UI
