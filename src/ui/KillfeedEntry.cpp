/*
 * Fills one kill line and times its leave. Timed and immediate leaves both end in Despawn, which
 * reports to the owner through the callback; the entry does not hide itself.
 */
#include "ui/KillfeedEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/Routines.h"

namespace Quorv::Zindar::UI {

void KillfeedEntry::Awake() {
    if (_sourceImage) _sourceImage->SetPreserveAspect(true);
    // The wait takes the duration as it stands here, so set the duration before Awake.
    _despawnEnumerator = Engine::WaitForSeconds(_duration);
}

void KillfeedEntry::SetParts(Engine::Text *killerText, Engine::Image *sourceImage, Engine::Text *victimText) {
    _killerText = killerText;
    _sourceImage = sourceImage;
    _victimText = victimText;
}

void KillfeedEntry::SetFeed(const std::string &killerNickname, const std::string &victimNickname,
                            const Engine::Sprite *sourceImage) {
    if (_killerText) _killerText->SetText(killerNickname);
    if (_sourceImage) _sourceImage->SetSprite(sourceImage);
    if (_victimText) _victimText->SetText(victimNickname);
}

void KillfeedEntry::StartDespawnRoutine() {
    // A restart drops the earlier wait, so a reused line gets its full time.
    if (_despawnRoutine.IsSet()) StopRoutine(_despawnRoutine);
    _despawnRoutine =
        StartRoutine(GamedevKit::Utils::Routines::DoActionAfter([this] { Despawn(); }, _despawnEnumerator));
}

void KillfeedEntry::Despawn() {
    // Cleared before the callback, so the handle no longer names a finished routine if the
    // callback restarts the entry.
    _despawnRoutine = {};
    if (_onDespawn) _onDespawn(this);
}

void KillfeedEntry::DespawnImmediate() {
    if (_despawnRoutine.IsSet()) StopRoutine(_despawnRoutine);
    Despawn();
}

} // namespace Quorv::Zindar::UI
