#pragma once

#include "bots/BotNode.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quorv::Zindar::BehaviourNodes {

// Drives one step along the navigation path to "Destination", drifting at
// sharp corners: at most DriftMaxDuration of drift, then DriftCooldown of
// normal driving.
class MoveToDestination final : public BotNode {
public:
    static constexpr std::size_t kCornerCapacity = 64;

    MoveToDestination(Players::Bot *bot, float driftThreshold, float driftMaxDuration, float driftCooldown)
        : BotNode(bot), _driftCooldown(driftCooldown), _driftMaxDuration(driftMaxDuration),
          _driftThreshold(driftThreshold) {}
    State Evaluate() override;
    void Clear() override;

    const std::vector<glm::vec3> &Corners() const { return _corners; }
    float CurrentDriftCooldown() const { return _currentDriftCooldown; }
    float CurrentDriftDuration() const { return _currentDriftDuration; }

private:
    std::vector<glm::vec3> _corners; // the last path; its capacity is reused
    float _currentDriftCooldown = 0.0f;
    float _currentDriftDuration = 0.0f;
    float _driftCooldown;
    float _driftMaxDuration;
    float _driftThreshold;
};

} // namespace Quorv::Zindar::BehaviourNodes
