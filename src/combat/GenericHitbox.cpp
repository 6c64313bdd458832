/*
 * Forwards only the damage value; without a callback the hit still counts as accepted.
 */
#include "combat/GenericHitbox.h"

namespace Quorv::Zindar::Game {

bool GenericHitbox::AddDamage(Hurtbox &, const Damage &damage) {
    if (_onDamage) _onDamage(damage.value);
    return true;
}

} // namespace Quorv::Zindar::Game
