#pragma once

#include "uikit/Compositor.h"
#include "uikit/PositionTweenKey.h"

#include <glm/vec2.hpp>

namespace Quorv::UIKit::Tweeners {
class PositionTweener;
}

namespace Quorv::Zindar::UI {

// Slides the main menu between its two views: the shop view brings in the
// back button, sends the shop, settings and user-info away and moves the
// coins panel over; closing it does the reverse.
class MainMenuCompositor : public UIKit::Compositor {
public:
    using Tweener = UIKit::Tweeners::PositionTweener;

    struct Authored {
        Tweener *backButtonPositionTweener = nullptr;
        Tweener *coinsPanelPositionTweener = nullptr;
        Tweener *shopButtonPositionTweener = nullptr;
        Tweener *settingsButtonPositionTweener = nullptr;
        Tweener *userInfoPanelPositionTweener = nullptr;
        PositionTweenKey showTweenKey;        // elements coming in
        PositionTweenKey hideTweenKey;        // elements going out
        glm::vec2 coinsPanelShowOffset{0.0f}; // interface units
        glm::vec2 coinsPanelHideOffset{0.0f};
    };
    void SetAuthored(const Authored &authored) { _authored = authored; }
    const Authored &GetAuthored() const { return _authored; }

    void OnEnable() override; // the menu starts with the shop view closed

    // Bound to the shop and back buttons where the menu is laid out.
    void ShowShopMenu();
    void HideShopMenu();

private:
    void MoveIn(Tweener *tweener, const PositionTweenKey &key);
    void MoveOut(Tweener *tweener, const PositionTweenKey &key);

    Authored _authored;
};

} // namespace Quorv::Zindar::UI
