#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace Quorv::Zindar::Game {
class Car;
class Pawn;
} // namespace Quorv::Zindar::Game

namespace Quorv::Zindar::Players {

// One participant of a match: its standing record, the car it drives, its
// live pawn, its alive/dead state and respawn countdown.
class Player {
public:
    enum class State : std::int32_t { Alive = 0, Dead = 1 };

    Player(int index, std::string nickname);
    virtual ~Player() = default;
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    const std::string &Nickname() const { return _nickname; }
    void SetNickname(std::string nickname) { _nickname = std::move(nickname); }
    int Index() const { return _index; }
    int CoinsEarned() const { return _coinsEarned; }
    void SetCoinsEarned(int coins) { _coinsEarned = coins; }
    Game::Pawn *CurrentPawn() const { return _currentPawn; }
    void SetCurrentPawn(Game::Pawn *pawn) { _currentPawn = pawn; }
    State CurrentState() const { return _currentState; }
    // Writing Dead runs the death steps; writing Alive only stores.
    void SetCurrentState(State state);
    float CurrentRespawnTimer() const { return _currentRespawnTimer; } // seconds
    float DamageDealt() const { return _damageDealt; }
    void SetDamageDealt(float damage) { _damageDealt = damage; }
    bool HasCrown() const { return _hasCrown; }
    void SetHasCrown(bool hasCrown);
    int KillCount() const { return _killCount; }
    void SetKillCount(int kills);
    Game::Car *GetCar() const { return _car; } // the car template
    float RespawnDuration() const { return _respawnDuration; }

    void SetCar(Game::Car *carTemplate) { _car = carTemplate; }
    void SetOnAlive(std::function<void()> callback) { _onAlive = std::move(callback); }
    void SetOnDeath(std::function<void()> callback) { _onDeath = std::move(callback); }
    void SetOnKillCountChanged(std::function<void(int)> callback) { _onKillCountChanged = std::move(callback); }
    void SetRespawnDuration(float seconds) { _respawnDuration = seconds; }

    // Takes a pawn from the pawn template's pool at the given place, mounts a
    // car from this participant's car template's pool on it.
    virtual void Spawn(int playerId, Game::Pawn *pawnTemplate, glm::vec3 position, glm::vec3 localEulerAngles);
    void StartRespawnTimer();
    // Per-frame step, called by the match flow while a match runs.
    virtual void Update();
    // Clears the match record and the callbacks; keeps nickname, car, index.
    virtual void Reset();
    // Clears the match record; keeps pawn and callbacks.
    void ResetState();

    // Standings order: more kills, then more damage dealt.
    bool operator>(const Player &other) const;
    bool operator<(const Player &other) const;

protected:
    void StopPawnInput();

private:
    void SetCurrentRespawnTimer(float seconds);

    std::string _nickname;
    Game::Car *_car = nullptr;
    int _index;
    int _coinsEarned = 0;
    Game::Pawn *_currentPawn = nullptr;
    State _currentState = State::Alive;
    int _killCount = 0;
    float _currentRespawnTimer = 0.0f;
    float _respawnDuration = 0.0f;
    float _damageDealt = 0.0f;
    bool _hasCrown = false;
    std::function<void()> _onAlive;
    std::function<void()> _onDeath;
    std::function<void(int)> _onKillCountChanged;
};

} // namespace Quorv::Zindar::Players
