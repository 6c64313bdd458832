/*
 * Takes a pawn's damage from queue to death: AddDamage stores a hit, and FixedUpdate later runs
 * each one past the scorekeeper, the listener and TakeDamage until one kills. Armor and health
 * change only through their setters, which store the value before calling back, so a listener
 * reads the new state. A fresh object is not alive and drops hits until Reset.
 */
#include "combat/Health.h"

#include "combat/DamageShield.h"
#include "combat/Scorekeeper.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Quorv::Zindar::Game {

namespace {
constexpr std::size_t kPendingCapacity = 8; // dealers x sources touching one pawn in a step
}

Health::Health(float maxHealth, float maxArmor) : _maxArmor(maxArmor), _maxHealth(maxHealth) {
    _damages.reserve(kPendingCapacity);
}

void Health::AddDamage(const Damage &damage) {
    if (!_isAlive) return;
    if (std::find(_damages.begin(), _damages.end(), damage) != _damages.end()) return;
    _damages.push_back(damage);
}

void Health::FixedUpdate() {
    // By index and by copy: a callback may queue while we iterate.
    for (std::size_t i = 0; i < _damages.size(); ++i) {
        const Damage damage = _damages[i];
        Report(damage);
        if (_onDamageTaken) _onDamageTaken(damage);
        if (!TakeDamage(damage)) continue;
        _isAlive = false;
        // Hits queued behind the fatal one, or by its callbacks, are dropped by the clear below.
        break;
    }
    _damages.clear();
}

bool Health::TakeDamage(const Damage &damage) {
    float amount = damage.value;
    // A reduction of 0.25 turns a hit of 40 into 30 for all that follows; Report was given the
    // full 40.
    if (const DamageShield *shield = HeldShield()) amount *= 1.0f - shield->DamageReduction();

    if (_currentArmor > 0.0f) {
        // Strictly less: a hit equal to the armor breaks it and goes on with 0. With armor 20, a
        // hit of 50 empties it and takes 30 from health.
        if (amount < _currentArmor) {
            SetCurrentArmor(_currentArmor - amount);
            Credit(damage.playerId, amount);
            return false;
        }
        const float absorbed = _currentArmor;
        SetCurrentArmor(0.0f);
        // Only what went past the armor is credited below.
        amount -= absorbed;
    }

    SetCurrentHealth(_currentHealth - amount);
    Credit(damage.playerId, amount);
    if (_currentHealth > 0.0f) return false;
    if (_onKilled) _onKilled(damage.playerId, damage.source);
    return true;
}

void Health::SetCurrentArmor(float armor) {
    _currentArmor = std::clamp(armor, 0.0f, _maxArmor);
    if (_onArmorChanged) _onArmorChanged(_currentArmor);
    // Reset sets zero armor through here too, so this also fires on a mount.
    if (_currentArmor <= 0.0f && _onArmorDestroyed) _onArmorDestroyed();
}

void Health::SetCurrentHealth(float health) {
    _currentHealth = health >= _maxHealth ? _maxHealth : health;
    if (_onHealthChanged) _onHealthChanged(_currentHealth);
    if (_currentHealth <= 0.0f && _onHealthDepleted) _onHealthDepleted();
}

void Health::Reset(float maxHealth, float maxArmor) {
    // The caps come first because the setters below limit to them.
    _maxArmor = maxArmor;
    _maxHealth = maxHealth;
    SetCurrentHealth(_maxHealth);
    _isAlive = true;
    SetCurrentArmor(0.0f);
}

bool Health::TryPickupArmor(float value) {
    if (_currentArmor >= _maxArmor) return false;
    SetCurrentArmor(_currentArmor + value);
    if (_onArmorPickup) _onArmorPickup();
    return true;
}

bool Health::TryPickupHealth(float value) {
    if (_currentHealth >= _maxHealth) return false;
    SetCurrentHealth(_currentHealth + value);
    return true;
}

bool Health::PickupShield(DamageShield *shield) {
    _shieldInstance = shield;
    // Whatever returns the shield to its pool (its time ran out, the pawn
    // despawned) also ends its protection.
    shield->SetOnDespawn([this] { _shieldInstance = nullptr; });
    return true;
}

void Health::OnPawnDespawned() {
    if (DamageShield *shield = HeldShield()) shield->Despawn();
    // Still needed when HeldShield gave null for a destroyed shield: Despawn is then not called
    // and the pointer would stay.
    _shieldInstance = nullptr;
}

DamageShield *Health::HeldShield() const {
    if (!_shieldInstance || _shieldInstance->GetGameObject()->IsDestroyed()) return nullptr;
    return _shieldInstance;
}

void Health::Report(const Damage &damage) {
    // Without a current scorekeeper the damage still applies, unreported.
    if (Scorekeeper *score = Scorekeeper::Current()) score->OnDamageApplied(damage);
}

void Health::Credit(int playerId, float damage) {
    if (Scorekeeper *score = Scorekeeper::Current()) score->OnDamageDealt(playerId, damage);
}

} // namespace Quorv::Zindar::Game
