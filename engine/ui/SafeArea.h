#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace Engine {

// Fits its element to the screen's safe area: anchors at the area's corners
// as fractions of the window, no offset. Applied when enabled and whenever
// the screen description changes; its parent should fill the window.
class SafeArea : public Behaviour {
public:
    void OnEnable() override { Apply(); }
    void Update() override;
    void Apply();

private:
    std::uint64_t _appliedVersion = 0;
};

} // namespace Engine
