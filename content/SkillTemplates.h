#pragma once

#include "skills/RamData.h"
#include "skills/SawBladeData.h"
#include "skills/ShieldData.h"

#include <memory>
#include <string>

namespace Engine {
class Prefab;
class Transform;
class World;
} // namespace Engine
namespace Quorv::Zindar::Game {
class Pawn;
}
namespace Quorv::Zindar::Skills {
class Ram;
}

namespace Zindar::Content {

// Templates of the skills: the pooled saw blades and shield, and the ram
// that every pawn template carries.
class SkillTemplates {
public:
    // Placement of the blades relative to the car's attachment socket,
    // which sits just above the roof: down to mid-flank height of the lowest
    // car even on the tallest one, beside the body and ahead of its middle,
    // where a car that is pushed into comes to lie. The zones start past the
    // widest car's half width, so a car's own hitbox is never inside its
    // blades (it would wear them for nothing).
    static constexpr float kBladeDrop = 0.9f;    // below the socket
    static constexpr float kHingeOffset = 0.9f;  // sideways, from the car's centre line
    static constexpr float kBladeReach = 0.95f;  // from the hinge to the blade's centre
    static constexpr float kBladeForward = 1.2f; // ahead of the socket

    // The saw blades: two hinged blades with their grinding zone (one
    // trigger volume beside each blade, on the hurtbox layer) and the sound.
    static std::unique_ptr<Engine::Prefab>
    MakeSawBladePrefab(const std::string &name, int poolId,
                       std::shared_ptr<const Quorv::Zindar::Tuning::SawBladeData> data);

    // The shield bubble that follows a pawn.
    static std::unique_ptr<Engine::Prefab> MakeShieldPrefab(const std::string &name, int poolId,
                                                            const Quorv::Zindar::Tuning::ShieldData &data);

    // Builds a pawn's ram under `parent` (the node the car mounts under):
    // the skill with its sound, and its damage zone at the car's front on
    // the hurtbox layer, owned by `owner`.
    static Quorv::Zindar::Skills::Ram *BuildRam(Engine::World &world, Engine::Transform &parent,
                                                Quorv::Zindar::Game::Pawn *owner,
                                                std::shared_ptr<const Quorv::Zindar::Tuning::RamData> data);
};

} // namespace Zindar::Content
