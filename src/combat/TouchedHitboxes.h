#pragma once

#include "combat/Hitbox.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace Quorv::Zindar::Game {

class PawnHitbox;

// The hitboxes a continuous hurtbox is touching, in arrival order. A pawn
// hitbox is forgotten when its pawn is killed; a hitbox whose object went
// inactive (no exit reaches us then) is dropped at the next delivery, or it
// would be hurt wherever it comes back.
class TouchedHitboxes {
public:
    TouchedHitboxes();
    ~TouchedHitboxes(); // drops the kill subscriptions of the hitboxes still there
    TouchedHitboxes(const TouchedHitboxes &) = delete;
    TouchedHitboxes &operator=(const TouchedHitboxes &) = delete;

    bool Contains(const Hitbox &hitbox) const;
    bool Empty() const { return _hitboxes.empty(); }
    void Enter(Hitbox &hitbox);
    void Leave(const Hitbox &hitbox);
    void Clear() { _hitboxes.clear(); } // capacity kept

    // Calls deliver(hitbox) for every live one; answers whether any was.
    template <typename Deliver> bool DeliverToAll(Deliver &&deliver) {
        bool delivered = false;
        // by index: a receiver's callback may change the set
        for (std::size_t i = 0; i < _hitboxes.size();) {
            Hitbox &hitbox = *_hitboxes[i];
            if (!hitbox.GetGameObject()->ActiveInHierarchy()) {
                _hitboxes.erase(_hitboxes.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            deliver(hitbox);
            delivered = true;
            ++i;
        }
        return delivered;
    }

private:
    void Forget(PawnHitbox *hitbox); // its pawn was killed

    std::vector<Hitbox *> _hitboxes;
};

} // namespace Quorv::Zindar::Game
