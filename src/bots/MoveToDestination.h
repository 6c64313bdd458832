#pragma once

#include "bots/BotNode.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quorv::Zindar::BehaviourNodes {

// Drives one step along the navigation path to "Destination", drifting at
// sharp corners: at most DriftMaxDuration of drift, then DriftCooldown of
// normal driving. A clumsy driver never drifts (`drift` false) or turns its
// steering off the path by a random angle of up to `aimError` degrees, a new
// one every `aimErrorInterval` seconds.
class MoveToDestination final : public BotNode {
public:
    static constexpr std::size_t kCornerCapacity = 64;

    MoveToDestination(Players::Bot *bot, float driftThreshold, float driftMaxDuration, float driftCooldown,
                      bool drift = true, float aimError = 0.0f, float aimErrorInterval = 0.0f)
        : BotNode(bot), _driftCooldown(driftCooldown), _driftMaxDuration(driftMaxDuration),
          _driftThreshold(driftThreshold), _drift(drift), _aimError(aimError), _aimErrorInterval(aimErrorInterval) {}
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
    bool _drift;
    float _aimError;               // degrees
    float _aimErrorInterval;       // seconds
    float _currentAimError = 0.0f; // degrees, the one steered with now
    float _aimErrorLeft = 0.0f;    // seconds until the next is drawn
};

} // namespace Quorv::Zindar::BehaviourNodes
