#include "ui/PickupPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ThreatView.h"

namespace Quorv::Zindar::UI {

void PickupPopup::SetParts(Engine::RectTransform *rect, Engine::Text *text) {
    _rect = rect;
    _text = text;
    if (_rect)
        _rect->GetGameObject()->SetActive(false);
}

void PickupPopup::Show(std::string_view name) {
    _age = 0.0f;
    if (_text) {
        _text->SetText(name); // an equal text changes nothing
        _text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
    // it shows once the drawn frame has placed it over the car
}

void PickupPopup::Hide() {
    _age = kShowSeconds;
    if (_rect && _rect->GetGameObject()->ActiveSelf())
        _rect->GetGameObject()->SetActive(false);
}

float PickupPopup::Alpha() const {
    if (_age >= kShowSeconds)
        return 0.0f;
    const float left = kShowSeconds - _age;
    return left >= kFadeSeconds ? 1.0f : left / kFadeSeconds;
}

void PickupPopup::Update() {
    if (_age >= kShowSeconds)
        return;
    _age += Engine::Time::DeltaTime();
    if (_age >= kShowSeconds) {
        Hide();
        return;
    }
    if (_text)
        _text->SetColor({1.0f, 1.0f, 1.0f, Alpha()});
}

void PickupPopup::Place(const ThreatView &view, glm::vec3 userPosition) {
    if (!_rect || _age >= kShowSeconds)
        return;
    const float rise = kRise * _age / kShowSeconds;
    glm::vec2 anchor;
    if (!view.ToAnchor(userPosition + glm::vec3(0.0f, kHeight + rise, 0.0f), anchor)) {
        Hide();
        return;
    }
    _rect->SetAnchors(anchor, anchor);
    _rect->SetAnchoredPosition(glm::vec2(0.0f));
    if (!_rect->GetGameObject()->ActiveSelf())
        _rect->GetGameObject()->SetActive(true);
}

} // namespace Quorv::Zindar::UI
