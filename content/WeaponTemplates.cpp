/*
 * Builds the prefabs of the cannon, the machine gun, their projectiles and the cannon's blast.
 * Each builder returns a prefab around a closure that, given a world and a parent, creates the
 * root object, adds its components and wires them to each other by pointer. The prefabs form
 * chains: a cannon refers to its ball and the ball to its explosion, while a machine gun refers to
 * its bullet. The inner prefab must therefore be made first and stay alive for as long as the
 * outer one can still build objects.
 */
#include "content/WeaponTemplates.h"

#include "combat/CollisionHurtbox.h"
#include "combat/ForceHurtbox.h"
#include "content/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "fx/BulletVFX.h"
#include "skills/Cannon.h"
#include "skills/CannonBall.h"
#include "skills/Explosion.h"
#include "skills/MachineGun.h"
#include "skills/MachineGunBullet.h"

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {

// The shared body of both projectiles: a dynamic sphere with its damage giver.
Game::CollisionHurtbox *MakeProjectileBody(Engine::GameObject &root, float radius, float mass, bool gravity,
                                           Game::Damage::Source source) {
    // The hurtbox is returned because the projectile component, added afterwards by the caller,
    // needs a pointer to it. Layer, shape, mass and damage source are all set here, so the two
    // projectiles differ only in the arguments and in that last component.
    root.SetLayer(Layers::Projectile);
    root.AddComponent<Engine::SphereCollider>()->SetRadius(radius);
    Engine::Rigidbody *body = root.AddComponent<Engine::Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(gravity);
    // With no drag, the launch speed is not worn down in flight; a ball's arc comes from gravity
    // alone.
    body->SetDrag(0.0f);
    auto *hurtbox = root.AddComponent<Game::CollisionHurtbox>();
    hurtbox->SetDamageSource(source);
    return hurtbox;
}

} // namespace

std::unique_ptr<Engine::Prefab> WeaponTemplates::MakeCannonBallPrefab(const std::string &name, int poolId,
                                                                      const Engine::Prefab *explosionPrefab) {
    // The capture is by value, so the name is copied although it came in as a reference, and the
    // closure can run long after this call has returned. The explosion prefab is copied only as a
    // pointer: its owner must keep it alive, and it may not be null, since the closure
    // dereferences it.
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        Game::CollisionHurtbox *hurtbox =
            MakeProjectileBody(*root, kBallRadius, kBallMass, true, Game::Damage::Source::Cannon);
        auto *ball = root->AddComponent<Projectiles::CannonBall>();
        ball->SetId(poolId);
        ball->SetHurtbox(hurtbox);
        // The ball is given the Explosion component of the object that the prefab holds for this
        // same world, not the prefab itself.
        ball->SetExplosionTemplate(explosionPrefab->Asset(world)->GetComponent<Game::Explosion>());
        return root;
    });
}

std::unique_ptr<Engine::Prefab> WeaponTemplates::MakeBulletPrefab(const std::string &name, int poolId) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        root->AddComponent<VFX::BulletVFX>(); // first: it hears the contact before the flight ends
        Game::CollisionHurtbox *hurtbox =
            MakeProjectileBody(*root, kBulletRadius, kBulletMass, false, Game::Damage::Source::MachineGun);
        auto *bullet = root->AddComponent<Projectiles::MachineGunBullet>();
        bullet->SetId(poolId);
        bullet->SetHurtbox(hurtbox);
        return root;
    });
}

std::unique_ptr<Engine::Prefab> WeaponTemplates::MakeExplosionPrefab(const std::string &name, int poolId,
                                                                     std::shared_ptr<const Tuning::CannonData> data) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        root->SetLayer(Layers::Hurtbox);
        auto *volume = root->AddComponent<Engine::SphereCollider>();
        // A trigger reports overlaps without blocking, so the collider itself shoves nothing
        // aside; the push is left to the force hurtbox below. Unlike the projectiles, the blast
        // gets no rigidbody here.
        volume->SetIsTrigger(true);
        // Without data the blast still gets a usable sphere of radius 1. The radius is read once,
        // while the object is being built.
        volume->SetRadius(data ? data->ExplosionRadius() : 1.0f);
        auto *zone = root->AddComponent<Game::ForceHurtbox>();
        zone->SetDamageSource(Game::Damage::Source::Cannon);
        // One kick at entry, like the ram's; heavier cars fly less far.
        zone->SetForceMode(Engine::ForceMode::Impulse);
        auto *explosion = root->AddComponent<Game::Explosion>();
        explosion->SetId(poolId);
        explosion->SetForceHurtbox(zone);
        // The closure holds a shared pointer, so the record lives at least as long as the prefab.
        // It is passed on even when it is null.
        explosion->SetCannonData(data);
        return root;
    });
}

std::unique_ptr<Engine::Prefab> WeaponTemplates::MakeCannonPrefab(const std::string &name, int poolId,
                                                                  std::shared_ptr<const Tuning::CannonData> data,
                                                                  const Engine::Prefab *cannonBallPrefab) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        // As a child of the root, the muzzle moves and turns with the weapon, and its offset is
        // measured from the root. It is created first because the weapon component is handed a
        // pointer to its transform.
        Engine::GameObject *muzzle = world.CreateGameObject("Muzzle", &root->GetTransform());
        muzzle->GetTransform().SetLocalPosition(kCannonMuzzle);
        auto *cannon = root->AddComponent<Skills::Cannon>();
        cannon->SetId(poolId);
        cannon->SetData(data);
        cannon->SetCannonBallTemplate(cannonBallPrefab->Asset(world)->GetComponent<Projectiles::CannonBall>());
        cannon->SetMuzzleTransform(&muzzle->GetTransform());
        return root;
    });
}

std::unique_ptr<Engine::Prefab>
WeaponTemplates::MakeMachineGunPrefab(const std::string &name, int poolId,
                                      std::shared_ptr<const Tuning::MachineGunData> data,
                                      const Engine::Prefab *bulletPrefab) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        Engine::GameObject *muzzle = world.CreateGameObject("Muzzle", &root->GetTransform());
        muzzle->GetTransform().SetLocalPosition(kMachineGunMuzzle);
        // A positive turn about x tips the forward z axis downwards. At 10 degrees a shot sinks
        // about 0.18 units for each unit it travels forward, and since bullets have no gravity,
        // this tilt alone brings them down.
        muzzle->GetTransform().SetLocalEulerAngles({kMachineGunDip, 0.0f, 0.0f});
        auto *gun = root->AddComponent<Skills::MachineGun>();
        gun->SetId(poolId);
        gun->SetData(data);
        // The bullet prefab is dereferenced here, so it must be non-null and alive whenever a gun
        // is built.
        gun->SetBulletTemplate(bulletPrefab->Asset(world)->GetComponent<Projectiles::MachineGunBullet>());
        gun->SetMuzzleTransform(&muzzle->GetTransform());
        return root;
    });
}

} // namespace Zindar::Content
