/*
 * Builds and empties the callback bundle that SkillManager uses for a skill slot. The constructor
 * takes its arguments by value and moves them into the fields.
 */
#include "skills/SkillDelegates.h"

#include <utility>

namespace Quorv::Zindar::UI {

SkillDelegates::SkillDelegates(std::function<void()> onCooldownEndValue, std::function<void()> onCooldownStartValue,
                               std::function<void(float)> onCooldownTickValue, std::function<void()> onDropValue,
                               std::function<void(float)> onDurabilityChangedValue, PickupCallback onPickupValue)
    : onCooldownEnd(std::move(onCooldownEndValue)), onCooldownStart(std::move(onCooldownStartValue)),
      onCooldownTick(std::move(onCooldownTickValue)), onDrop(std::move(onDropValue)),
      onDurabilityChanged(std::move(onDurabilityChangedValue)), onPickup(std::move(onPickupValue)) {}

// Skills hold their own copies of the durability and cooldown callbacks, so clearing the bundle
// does not silence them; SkillManager::ClearUIEvents therefore also calls ClearEvents on the
// skills.
void SkillDelegates::Clear() {
    onCooldownEnd = nullptr;
    onCooldownStart = nullptr;
    onCooldownTick = nullptr;
    onDurabilityChanged = nullptr;
    onPickup = nullptr;
}

} // namespace Quorv::Zindar::UI
