/*
 * Switches the menu between its main and shop views by starting position tweens. MoveIn and
 * MoveOut tie each slide to the object's active flag, and ShowShopMenu and HideShopMenu send the
 * same panels in opposite directions.
 */
#include "ui/MainMenuCompositor.h"

#include "engine/core/GameObject.h"
#include "uikit/PositionTweener.h"

namespace Quorv::Zindar::UI {

namespace {

Engine::GameObject *ObjectOf(MainMenuCompositor::Tweener *tweener) {
    return tweener ? tweener->GetGameObject() : nullptr;
}

} // namespace

void MainMenuCompositor::OnEnable() {
    // Switched off directly, without a slide, because the button belongs to the shop view alone.
    if (Engine::GameObject *back = ObjectOf(_authored.backButtonPositionTweener)) back->SetActive(false);
}

// In from its rest position + offset, switched on as it starts.
void MainMenuCompositor::MoveIn(Tweener *tweener, const PositionTweenKey &key) {
    if (!tweener) return;
    Engine::GameObject *object = tweener->GetGameObject();
    // The callback captures the object's plain pointer, so the object must still exist when the
    // tween starts.
    tweener->MoveTo(key.offset, key.tweenKey, [object] { object->SetActive(true); });
}

// Out to its rest position − offset, switched off once there.
void MainMenuCompositor::MoveOut(Tweener *tweener, const PositionTweenKey &key) {
    if (!tweener) return;
    Engine::GameObject *object = tweener->GetGameObject();
    // The null fills the start callback's place. Switching off has to wait for the end, or the
    // panel would vanish before its slide could be seen.
    tweener->MoveFrom(key.offset, key.tweenKey, nullptr, [object] { object->SetActive(false); });
}

void MainMenuCompositor::ShowShopMenu() {
    MoveIn(_authored.backButtonPositionTweener, _authored.showTweenKey);
    MoveOut(_authored.shopButtonPositionTweener, _authored.hideTweenKey);
    MoveOut(_authored.settingsButtonPositionTweener, _authored.hideTweenKey);
    MoveOut(_authored.userInfoPanelPositionTweener, _authored.hideTweenKey);
    // The coins panel stays on in both views, so it bypasses the two helpers and takes only its
    // timing from the key, with an offset of its own.
    if (Tweener *coins = _authored.coinsPanelPositionTweener)
        coins->MoveFrom(_authored.coinsPanelShowOffset, _authored.showTweenKey.tweenKey);
}

void MainMenuCompositor::HideShopMenu() {
    MoveOut(_authored.backButtonPositionTweener, _authored.hideTweenKey);
    MoveIn(_authored.shopButtonPositionTweener, _authored.showTweenKey);
    MoveIn(_authored.settingsButtonPositionTweener, _authored.showTweenKey);
    MoveIn(_authored.userInfoPanelPositionTweener, _authored.showTweenKey);
    if (Tweener *coins = _authored.coinsPanelPositionTweener)
        coins->MoveTo(_authored.coinsPanelHideOffset, _authored.hideTweenKey.tweenKey);
}

} // namespace Quorv::Zindar::UI
