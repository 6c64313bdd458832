/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Value and range changes go through Set, which constrains, stores, redraws and then raises the
 * event. Pointer presses and drags take the reverse path: a window point becomes a fraction of the
 * track, then a value, then goes through Set as well.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::SetMinValue(float min) {
    _min = min;
    // Setting the old value again pulls it into the new range; listeners hear of it only if that
    // moved it.
    Set(_value, true);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform *fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform *handle) {
    _handle = handle;
    UpdateVisuals();
}

float Slider::Constrain(float value) const {
    // std::clamp needs its low bound first, so a slider whose min is above its max still works.
    const float lo = std::min(_min, _max);
    const float hi = std::max(_min, _max);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    const bool changed = constrained != _value;
    _value = constrained;
    UpdateVisuals();
    // Raised last, so a listener already sees the stored value and the moved rectangles.
    if (changed && notify) _onValueChanged.Raise(_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. With min 20 and max 10, a value of 15 gives -5 / -10 =
    // 0.5, so an inverted range works too.
    if (_max == _min) return 0.0f;
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(_min + (_max - _min) * normalized); }

void Slider::UpdateVisuals() {
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float n = NormalizedValue();
    if (_fill) {
        // Across the axis the anchors stay at 0 and 1. At n = 0.25 the fill spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        glm::vec2 lo(0.0f), hi(1.0f);
        if (reversed)
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        _fill->SetAnchors(lo, hi);
    }
    if (_handle) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Both anchors meet at one point along the axis, 0.25 or, reversed, 0.75 for n = 0.25.
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        _handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(glm::vec2 windowPoint) {
    RectTransform *track = _handle ? _handle->ParentRect() : (_fill ? _fill->ParentRect() : nullptr);
    if (!track) track = GetComponent<RectTransform>();
    glm::vec2 local;
    if (!track || !track->WindowToLocal(windowPoint, local)) return;
    const UiRect rect = track->LocalRect();
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (!(rect.size[axis] > 0.0f)) return;
    // A track starting at -50 and 200 long, hit at local 0, gives 0.25; a reversed direction turns
    // it into 0.75. Points beyond the ends stick to 0 or 1.
    float t = std::clamp((local[axis] - rect.min[axis]) / rect.size[axis], 0.0f, 1.0f);
    if (reversed) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData &data) {
    // The base call records the press for the tint but reports nothing back, hence the second
    // check before the value moves.
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    SetFromPointer(data.position);
}

void Slider::OnBeginDrag(const PointerEventData &) {}

void Slider::OnDrag(const PointerEventData &data) {
    if (!IsInteractable()) return;
    SetFromPointer(data.position);
}

} // namespace Engine
