#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises OnClick when clicked while it takes input.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> &OnClick() { return _onClick; }

    void OnPointerClick(const PointerEventData &data) override;

private:
    Event<> _onClick;
};

} // namespace Engine
