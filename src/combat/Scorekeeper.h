#pragma once

#include "combat/Damage.h"

namespace Quorv::Zindar::Game {

// Who keeps the score of the fight: hears each damage as a health applies
// it, credits the damage dealt, counts deaths and kills. The match manager
// is the one; the fight sits below the match flow, so the manager hands in,
// when it wakes, how to find the current one. Before that there is none.
class Scorekeeper {
public:
    virtual void OnDamageApplied(const Damage &damage) = 0;     // before the shield, armor and health
    virtual void OnDamageDealt(int playerId, float damage) = 0; // what got past the armor and into health, each
    virtual void OnPawnDied(int playerId) = 0;                  // its health ran out
    virtual void OnPawnKilled(int killerId, int victimId, Damage::Source source) = 0; // the kill, after the death

    using Lookup = Scorekeeper *(*)();
    static Scorekeeper *Current() { return _lookup ? _lookup() : nullptr; }
    static void SetLookup(Lookup lookup) { _lookup = lookup; }

protected:
    ~Scorekeeper() = default;

private:
    static inline Lookup _lookup = nullptr;
};

} // namespace Quorv::Zindar::Game
