#pragma once

#include "kit/Duration.h"

#include <vector>

namespace Quorv::Zindar::Tuning {

// Match tuning, authored; read-only to the game. The defaults are the
// shipped content/tuning/game_mode.json, so a damaged file plays the shipped
// game.
class GameModeData {
public:
    GameModeData() = default;
    GameModeData(std::vector<float> botCarChances, GamedevKit::TimeAndDuration::Duration modeDuration,
                 float pickupableSpawnInterval, int playerCount, float respawnDuration, int coinRewardPerKill,
                 std::vector<int> coinRewards)
        : _botCarChances(std::move(botCarChances)), _modeDuration(modeDuration),
          _pickupableSpawnInterval(pickupableSpawnInterval), _playerCount(playerCount),
          _respawnDuration(respawnDuration), _coinRewardPerKill(coinRewardPerKill),
          _coinRewards(std::move(coinRewards)) {}

    // Returned by reference, as is CoinRewards(), so the result is valid only while this object
    // lives.
    const std::vector<float> &BotCarChances() const { return _botCarChances; } // one weight per library car
    GamedevKit::TimeAndDuration::Duration ModeDuration() const { return _modeDuration; }
    float PickupableSpawnInterval() const { return _pickupableSpawnInterval; } // seconds
    int PlayerCount() const { return _playerCount; }                           // the user included
    float RespawnDuration() const { return _respawnDuration; }                 // seconds
    int CoinRewardPerKill() const { return _coinRewardPerKill; }
    const std::vector<int> &CoinRewards() const { return _coinRewards; } // by final place, first first

private:
    std::vector<float> _botCarChances{2.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f};
    GamedevKit::TimeAndDuration::Duration _modeDuration{300.0f};
    float _pickupableSpawnInterval = 10.0f;
    int _playerCount = 10;
    float _respawnDuration = 8.0f;
    int _coinRewardPerKill = 10;
    std::vector<int> _coinRewards{100, 50, 25};
};

} // namespace Quorv::Zindar::Tuning
