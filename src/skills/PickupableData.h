#pragma once

namespace Engine {
class AudioClip;
}

namespace Quorv::Zindar::Tuning {

// Tuning shared by every pickup kind, authored; read-only to the game.
// Kinds derive their own records from it.
class PickupableData {
public:
    PickupableData() = default;
    PickupableData(float dropCooldown, const Engine::AudioClip *onPickupClip)
        : _dropCooldown(dropCooldown), _onPickupClip(onPickupClip) {}
    virtual ~PickupableData() = default;

    float DropCooldown() const { return _dropCooldown; } // seconds a dropped pickup cannot be taken
    const Engine::AudioClip *OnPickupClip() const { return _onPickupClip; }

private:
    float _dropCooldown = 3.0f;
    const Engine::AudioClip *_onPickupClip = nullptr;
};

} // namespace Quorv::Zindar::Tuning
