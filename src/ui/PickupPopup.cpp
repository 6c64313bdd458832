#include "ui/PickupPopup.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ThreatView.h"

namespace Quorv::Zindar::UI {

void PickupPopup::SetParts(Engine::RectTransform *rect, Engine::Text *text) {
    // the label keeps what the layout gave it until the first pickup
    _rect = rect;
    _text = text;
    _age = kShowSeconds;
    _placed = false;
}

void PickupPopup::Show(std::string_view name) {
    _age = 0.0f;
    if (_text) {
        _text->SetText(name); // an equal text changes nothing
        _text->SetColor(glm::vec4(0.0f));
    }
    // it shows once the drawn frame has placed it over the car
}

void PickupPopup::Hide() {
    // clear, not switched off: switching objects on and off costs the
    // interface a rebuild each time
    _age = kShowSeconds;
    _placed = false;
    if (_text) _text->SetColor(glm::vec4(0.0f));
}

float PickupPopup::Alpha() const {
    if (_age >= kShowSeconds) return 0.0f;
    const float left = kShowSeconds - _age;
    return left >= kFadeSeconds ? 1.0f : left / kFadeSeconds;
}

void PickupPopup::Update() {
    if (_age >= kShowSeconds) return;
    _age += Engine::Time::DeltaTime();
    if (_age >= kShowSeconds) {
        Hide();
        return;
    }
    if (_text && _placed) _text->SetColor({1.0f, 1.0f, 1.0f, Alpha()});
}

void PickupPopup::Place(const ThreatView &view, glm::vec3 userPosition) {
    if (!_rect || _age >= kShowSeconds) return;
    const float rise = kRise * _age / kShowSeconds;
    glm::vec2 anchor;
    if (!view.ToAnchor(userPosition + glm::vec3(0.0f, kHeight + rise, 0.0f), anchor)) {
        Hide();
        return;
    }
    _rect->SetAnchors(anchor, anchor);
    _rect->SetAnchoredPosition(glm::vec2(0.0f));
    if (!_placed && _text) _text->SetColor({1.0f, 1.0f, 1.0f, Alpha()});
    _placed = true;
}

} // namespace Quorv::Zindar::UI
