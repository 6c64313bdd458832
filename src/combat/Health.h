#pragma once

#include "combat/Damage.h"

#include <functional>
#include <vector>

namespace Quorv::Zindar::Game {

class DamageShield;

// A pawn's health model. Damages arriving between two physics steps are
// queued, at most one per dealer and source, and applied together in
// FixedUpdate, which the pawn calls after its driving step: through the
// shield, then armor, then health. Crediting goes to the scorekeeper's
// standings; depletion and the kill go out through the callbacks.
//
// Order of a lethal hit, which the pawn relies on: health-changed,
// health-depleted (the pawn despawns here), damage credited, killed.
class Health {
public:
    Health() : Health(100.0f, 50.0f) {}
    Health(float maxHealth, float maxArmor); // the pawn template's caps before the first mount
    Health(const Health &) = delete;         // the shield's despawn callback points here
    Health &operator=(const Health &) = delete;

    bool CanPickupShield() const { return HeldShield() == nullptr; }
    float CurrentHealth() const { return _currentHealth; } // may be negative after an overkill

    // Queues a damage; ignored when not alive or when the same dealer and
    // source already hit in this step (the earlier one, with its value, stays).
    void AddDamage(const Damage &damage);
    // Applies and empties the pending damages; called by the pawn, not the engine.
    void FixedUpdate();

    // A car is mounted: new caps, full health, no armor, alive again.
    // Pending damages are kept.
    void Reset(float maxHealth, float maxArmor);
    // Any record with MaxHealth() and MaxArmor(), i.e. the mounted car's data.
    template <typename CarData> void Reset(const CarData &data) { Reset(data.MaxHealth(), data.MaxArmor()); }

    bool TryPickupArmor(float value);
    bool TryPickupHealth(float value);
    // Holds the shield until it returns to its pool; replaces its despawn
    // callback. Callers ask CanPickupShield first. Always true.
    bool PickupShield(DamageShield *shield);
    void OnPawnDespawned();

    void SetOnArmorChanged(std::function<void(float)> callback) { _onArmorChanged = std::move(callback); }
    void SetOnArmorDestroyed(std::function<void()> callback) { _onArmorDestroyed = std::move(callback); }
    void SetOnArmorPickup(std::function<void()> callback) { _onArmorPickup = std::move(callback); }
    void SetOnHealthChanged(std::function<void(float)> callback) { _onHealthChanged = std::move(callback); }
    void SetOnHealthDepleted(std::function<void()> callback) { _onHealthDepleted = std::move(callback); }
    void SetOnKilled(std::function<void(int, Damage::Source)> callback) { _onKilled = std::move(callback); }
    // Each damage as it is applied, before the shield, armor and health take it.
    void SetOnDamageTaken(std::function<void(const Damage &)> callback) { _onDamageTaken = std::move(callback); }

private:
    float CurrentArmor() const { return _currentArmor; }
    void SetCurrentArmor(float armor);     // clamps to 0 ... _maxArmor, then reports
    void SetCurrentHealth(float health);   // caps at _maxHealth, no lower bound, then reports
    bool TakeDamage(const Damage &damage); // true when it killed
    DamageShield *HeldShield() const;      // none once the shield object is destroyed
    static void Credit(int playerId, float damage);
    static void Report(const Damage &damage); // to whoever watches the match's damage

    float _currentArmor = 0.0f;
    float _currentHealth = 0.0f;
    // Pending damages in arrival order; a handful per step at most, so a
    // linear find beats hashing. Cleared, never shrunk: no allocation once warm.
    std::vector<Damage> _damages;
    bool _isAlive = false;
    float _maxArmor;
    float _maxHealth;
    DamageShield *_shieldInstance = nullptr;
    std::function<void()> _onArmorPickup;
    std::function<void(float)> _onArmorChanged;
    std::function<void()> _onArmorDestroyed;
    std::function<void(float)> _onHealthChanged;
    std::function<void()> _onHealthDepleted;
    std::function<void(int, Damage::Source)> _onKilled;
    std::function<void(const Damage &)> _onDamageTaken;
};

} // namespace Quorv::Zindar::Game
