#pragma once

#include "skills/ArmorData.h"
#include "skills/Pickupable.h"

namespace Quorv::Zindar::Pickupables {

// Gives armor to a car that drives through it, unless its armor is full.
class Armor : public Pickupable {
public:
    static constexpr int kFitParticles = 18;  // the glints round the car that takes it
    static constexpr float kFitHeight = 0.8f; // metres above the car's origin
    void Awake() override;                    // takes the record as ArmorData
    void OnTriggerEnter(Engine::Collider &other) override;

private:
    const Tuning::ArmorData *_armorData = nullptr;
};

} // namespace Quorv::Zindar::Pickupables
