/*
 * Turns a solid contact into at most one delivery, made after the contact callback has run. Pawn
 * hitboxes are left to the base class, while other receivers get their damage and their report
 * here.
 */
#include "combat/CollisionHurtbox.h"

#include "combat/Hitbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/physics/Collision.h"

namespace Quorv::Zindar::Game {

namespace {
// Interned once: the contact path compares numbers.
Engine::TagId HitboxTag() {
    static const Engine::TagId tag = Engine::Tags::Id("Hitbox");
    return tag;
}
} // namespace

void CollisionHurtbox::OnCollisionEnter(const Engine::Collision &collision) {
    if (_onCollision) _onCollision();
    if (!collision.gameObject || !collision.gameObject->CompareTag(HitboxTag())) return;
    if (Hitbox *hitbox = Hitbox::Of(*collision.gameObject)) GiveDamage(*hitbox);
}

void CollisionHurtbox::GiveDamage(Hitbox &hitbox) {
    if (hitbox.AsPawnHitbox()) {
        PawnHurtbox::GiveDamage(hitbox);
        // Falling through would report a hit even for a pawn hitbox that refused it.
        return;
    }
    hitbox.AddDamage(*this, ConstructDamage(hitbox));
    if (_onDamage) _onDamage();
}

} // namespace Quorv::Zindar::Game
