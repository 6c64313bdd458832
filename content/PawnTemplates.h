#pragma once

#include "skills/RamData.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class Material;
class Mesh;
class Prefab;
} // namespace Engine

namespace Zindar::Content {

namespace Ui {
class PawnInfoLayout;
}

// Templates of the pawn and of the rolling sphere that carries it.
class PawnTemplates {
public:
    static constexpr float kMotorRadius = 0.5f;
    static constexpr float kMotorMass = 40.0f;
    // How far a bot sees other pawns and pickups: far enough that two cars
    // alone in the arena find each other, near enough that in a crowd of 160
    // each detector holds few bodies and a frame stays cheap.
    static constexpr float kDetectionRadius = 14.0f;
    // The pawn's mark on the minimap: a flat square high over the car, where
    // only the top-down minimap camera looks. Wide enough to read as a few
    // pixels on a small map of the whole arena.
    static constexpr float kMinimapIconHeight = 6.0f; // metres over the pawn's origin
    static constexpr float kMinimapIconSize = 4.5f;   // metres per side
    static const glm::vec4 kUserMinimapColor;
    static const glm::vec4 kEnemyMinimapColor;

    // A dynamic sphere on the motor layer, tagged "Motor".
    static std::unique_ptr<Engine::Prefab> MakeMotorPrefab(const std::string &name, int poolId);

    // The arrow under the user's pawn: a node with its visible mesh child.
    static std::unique_ptr<Engine::Prefab> MakeMovementIndicatorPrefab(const std::string &name, int poolId);

    // The pawn: drift pivot (the car mounts under it), a trigger hit box on
    // the hitbox layer tagged "Hitbox", the label over it (built by
    // `labels`, which must outlive the template; without one a shared layout
    // with a plain crown is used) and its minimap icon. `motorPrefab` is the
    // body template every life spawns. The default skill, the ram, sits at
    // the car's front; without `ramData` it is read from
    // content/tuning/ram.json without sounds.
    static std::unique_ptr<Engine::Prefab>
    MakePawnPrefab(const std::string &name, int poolId, const Engine::Prefab *motorPrefab, std::uint32_t groundMask,
                   std::shared_ptr<const Quorv::Zindar::Tuning::RamData> ramData = nullptr,
                   const Engine::AudioClip *dropSkillClip = nullptr, const Ui::PawnInfoLayout *labels = nullptr);
};

} // namespace Zindar::Content
