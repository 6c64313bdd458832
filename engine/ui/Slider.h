#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <glm/vec2.hpp>

namespace Engine {

class RectTransform;

// A value between min and max set by pressing or dragging along its track:
// the fill rectangle's anchors grow from the start to the value, the handle's
// anchors sit on it. The track is the handle's parent rectangle (else the
// fill's, else the slider's own).
class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    float Value() const { return _value; }
    void SetValue(float value); // clamped (and rounded); raises OnValueChanged when it changes
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const; // 0..1 along the track
    void SetNormalizedValue(float normalized);
    RectTransform *FillRect() const { return _fill; }
    void SetFillRect(RectTransform *fill);
    RectTransform *HandleRect() const { return _handle; }
    void SetHandleRect(RectTransform *handle);
    Event<float> &OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(const PointerEventData &data) override;
    void OnBeginDrag(const PointerEventData &data) override;
    void OnDrag(const PointerEventData &data) override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(glm::vec2 windowPoint);
    void UpdateVisuals();

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    RectTransform *_fill = nullptr;
    RectTransform *_handle = nullptr;
    Event<float> _onValueChanged;
};

} // namespace Engine
