/*
 * Tracks hitboxes in contact as raw pointers in a small vector that is searched linearly. Enter
 * also subscribes Forget to a pawn hitbox's kill event; Leave drops the pointer but keeps that
 * subscription, which Forget or the destructor ends.
 */
#include "combat/TouchedHitboxes.h"

#include "combat/PawnHitbox.h"

#include <algorithm>

namespace Quorv::Zindar::Game {

namespace {
constexpr std::size_t kExpectedHitboxes = 8;
}

TouchedHitboxes::TouchedHitboxes() { _hitboxes.reserve(kExpectedHitboxes); }

TouchedHitboxes::~TouchedHitboxes() {
    // Subscriptions outlive Clear, and the hurtbox may go (with its arena)
    // while pawns live on in their pools.
    Hitbox::ForEach([this](Hitbox &hitbox) {
        if (PawnHitbox *pawnHitbox = hitbox.AsPawnHitbox())
            pawnHitbox->onKilledEvent.Unsubscribe(this, &TouchedHitboxes::Forget);
    });
}

bool TouchedHitboxes::Contains(const Hitbox &hitbox) const {
    return std::find(_hitboxes.begin(), _hitboxes.end(), &hitbox) != _hitboxes.end();
}

void TouchedHitboxes::Enter(Hitbox &hitbox) {
    // A hitbox already listed keeps its place, so one delivery does not hurt it twice.
    if (!Contains(hitbox)) _hitboxes.push_back(&hitbox);
    if (PawnHitbox *pawnHitbox = hitbox.AsPawnHitbox())
        pawnHitbox->onKilledEvent.Subscribe(this, &TouchedHitboxes::Forget);
}

void TouchedHitboxes::Leave(const Hitbox &hitbox) {
    auto it = std::find(_hitboxes.begin(), _hitboxes.end(), &hitbox);
    // A kill may arrive after the hitbox has left, so a missing entry is normal.
    if (it != _hitboxes.end()) _hitboxes.erase(it);
}

void TouchedHitboxes::Forget(PawnHitbox *hitbox) {
    Leave(*hitbox);
    hitbox->onKilledEvent.Unsubscribe(this, &TouchedHitboxes::Forget);
}

} // namespace Quorv::Zindar::Game
