#pragma once

#include "ui/SkillButton.h"

namespace Quorv::Zindar::UI {

class DropIcon;

// The pickup-skill button: a swipe that ends over the drop icon drops the
// skill. The icon shows only while a swipe may still drop.
class DropableSkillButton : public SkillButton, public Engine::IBeginDragHandler {
public:
    struct DropAuthored {
        DropIcon *dropIcon = nullptr;
    };
    // Before the button wakes.
    void SetDropAuthored(const DropAuthored &authored) { _dropIcon = authored.dropIcon; }

    Engine::Event<> &OnSwipeEvent() { return _onSwipeEvent; }
    DropIcon *GetDropIcon() const { return _dropIcon; }

    void Start() override;
    void OnBeginDrag(const Engine::PointerEventData &data) override;
    void OnDrag(const Engine::PointerEventData &data) override;
    void OnPointerUp(const Engine::PointerEventData &data) override;
    void ResetButton() override;

private:
    bool IsOverDropIcon(const Engine::GameObject *object) const;
    void ShowDropIcon(bool show);

    DropIcon *_dropIcon = nullptr;
    Engine::Event<> _onSwipeEvent;
};

} // namespace Quorv::Zindar::UI
