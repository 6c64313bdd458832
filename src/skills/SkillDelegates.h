#pragma once

#include <functional>

namespace Engine {
class Sprite;
}

namespace Quorv::Zindar::UI {

// The touch controls' callbacks for one skill slot of the pawn they drive.
// Any field may be empty.
class SkillDelegates {
public:
    using PickupCallback = std::function<void(const Engine::Sprite *icon, float durability, bool isCoolingDown)>;

    SkillDelegates() = default;
    SkillDelegates(std::function<void()> onCooldownEndValue, std::function<void()> onCooldownStartValue,
                   std::function<void(float)> onCooldownTickValue, std::function<void()> onDropValue,
                   std::function<void(float)> onDurabilityChangedValue, PickupCallback onPickupValue);

    // Empties every callback but onDrop.
    void Clear();

    std::function<void()> onCooldownEnd;
    std::function<void()> onCooldownStart;
    std::function<void(float)> onCooldownTick; // seconds left, every frame
    std::function<void()> onDrop;
    std::function<void(float)> onDurabilityChanged; // 0 ... 1
    PickupCallback onPickup;
};

} // namespace Quorv::Zindar::UI
