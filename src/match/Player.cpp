/*
 * Keeps a participant's match record and drives its death and respawn cycle. SetCurrentState(Dead)
 * drops the pawn and starts the countdown, Update() lowers it by the frame's time, and reaching
 * zero makes the participant alive again and calls the alive callback. This path makes no pawn
 * itself; that takes a call to Spawn().
 */
#include "match/Player.h"

#include "combat/Car.h"
#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "engine/core/Time.h"

namespace Quorv::Zindar::Players {

Player::Player(int index, std::string nickname) : _nickname(std::move(nickname)), _index(index) {}

void Player::SetCurrentState(State state) {
    _currentState = state;
    if (state != State::Dead) return;
    // The callback runs while _currentPawn is still set, so it can reach the dying pawn; two steps
    // later the link is gone.
    if (_onDeath) _onDeath();
    StopPawnInput();
    _currentPawn = nullptr;
    SetCurrentRespawnTimer(_respawnDuration);
}

void Player::SetCurrentRespawnTimer(float seconds) {
    _currentRespawnTimer = seconds;
    // A respawn duration of 0 fails this test at once, so the participant is alive again before
    // SetCurrentState(Dead) returns.
    if (seconds > 0.0f) return;
    _currentState = State::Alive;
    if (_onAlive) _onAlive();
}

void Player::SetHasCrown(bool hasCrown) {
    _hasCrown = hasCrown;
    if (_currentPawn) _currentPawn->SetCrownActive(hasCrown);
}

void Player::SetKillCount(int kills) {
    _killCount = kills;
    if (_onKillCountChanged) _onKillCountChanged(kills);
}

void Player::Spawn(int playerId, Game::Pawn *pawnTemplate, glm::vec3 position, glm::vec3 localEulerAngles) {
    Game::Pawn *pawn = pawnTemplate->Spawn<Game::Pawn>(position, localEulerAngles, nullptr, true);
    pawn->SetPlayerId(playerId);
    Game::Car *car = _car->Spawn<Game::Car>(nullptr, true);
    pawn->SetCar(car);
    pawn->SetCrownActive(_hasCrown); // a pooled pawn may come back wearing its last rider's crown
    _currentPawn = pawn;
}

void Player::StartRespawnTimer() { SetCurrentRespawnTimer(_respawnDuration); }

void Player::Update() {
    if (_currentState != State::Dead) return;
    SetCurrentRespawnTimer(_currentRespawnTimer - Engine::Time::DeltaTime());
}

void Player::StopPawnInput() {
    if (_currentPawn) _currentPawn->GetMovement().SetInput(glm::vec2(0.0f));
}

void Player::Reset() {
    // Must come before _currentPawn is cleared, or the pawn would keep its last input.
    StopPawnInput();
    _coinsEarned = 0;
    _damageDealt = 0.0f;
    _killCount = 0;
    _currentRespawnTimer = 0.0f;
    _currentPawn = nullptr;
    _hasCrown = false;
    _currentState = State::Alive;
    _onAlive = nullptr;
    _onDeath = nullptr;
    _onKillCountChanged = nullptr;
}

void Player::ResetState() {
    _coinsEarned = 0;
    _damageDealt = 0.0f;
    _killCount = 0;
    _currentRespawnTimer = 0.0f;
    _hasCrown = false;
    _currentState = State::Alive;
}

// At 3 kills each, 80 damage beats 50; equal kills and damage make both operators false, a tie.
bool Player::operator>(const Player &other) const {
    return _killCount > other._killCount || (_killCount == other._killCount && _damageDealt > other._damageDealt);
}

bool Player::operator<(const Player &other) const {
    return _killCount < other._killCount || (_killCount == other._killCount && _damageDealt < other._damageDealt);
}

} // namespace Quorv::Zindar::Players
