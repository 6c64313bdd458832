// Sections: the parts blasts share; the kinds, in the order of their type;
// dressing a shared system.
#include "content/art/ParticleLooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <iterator>

namespace Zindar::Content::Art {

namespace {

using Blend = ParticleLooks::Blend;
using Kind = ParticleLooks::Kind;
using Look = ParticleLooks::Look;
using Part = ParticleLooks::Part;
using Variation = Engine::ParticleVariation;

// ---- the parts blasts share

// Tongues of fire thrown out of a blast, dying dark red.
const Look kBlastFlames{
    .capacity = 160,
    .gravity = -0.15f,
    .drag = 2.5f,
    .size = 1.5f,
    .endSize = 1.9f,
    .fadeIn = 0.05f,
    .eyePull = 1.0f,
    .tint = {1.8f, 0.75f, 0.2f, 0.8f},
    .endTint = {0.8f, 0.15f, 0.04f, 0.0f},
    .variation = {.lifetimeMin = 0.35f,
                  .lifetimeMax = 0.7f,
                  .scatterMin = 2.0f,
                  .scatterMax = 5.5f,
                  .scatterLift = 1.0f,
                  .radius = 0.6f,
                  .sizeMin = 0.7f,
                  .sizeMax = 1.3f,
                  .spinMin = -120.0f,
                  .spinMax = 120.0f,
                  .randomRotation = true},
};
// Hot metal flung wide, falling.
const Look kBlastSparks{
    .capacity = 256,
    .gravity = 1.2f,
    .drag = 0.8f,
    .size = 0.16f,
    .endSize = 0.6f,
    .stretch = 0.045f,
    .tint = {2.6f, 1.9f, 0.9f, 1.0f},
    .endTint = {1.8f, 0.55f, 0.12f, 0.0f},
    .variation = {.lifetimeMin = 0.45f,
                  .lifetimeMax = 0.9f,
                  .scatterMin = 6.0f,
                  .scatterMax = 12.0f,
                  .scatterLift = 3.0f,
                  .radius = 0.4f},
};
// Grey smoke that climbs out of a blast after the fire.
const Look kBlastSmoke{
    .blend = Blend::Alpha,
    .capacity = 96,
    .gravity = -0.06f,
    .drag = 1.2f,
    .size = 1.8f,
    .endSize = 2.4f,
    .fadeIn = 0.2f,
    .eyePull = 1.0f,
    .tint = {0.3f, 0.29f, 0.28f, 0.5f},
    .endTint = {0.52f, 0.5f, 0.48f, 0.0f},
    .variation = {.lifetimeMin = 1.6f,
                  .lifetimeMax = 2.4f,
                  .scatterMin = 0.5f,
                  .scatterMax = 1.6f,
                  .scatterLift = 1.3f,
                  .radius = 0.9f,
                  .sizeMin = 0.8f,
                  .sizeMax = 1.25f,
                  .spinMin = -30.0f,
                  .spinMax = 30.0f,
                  .randomRotation = true},
};
// A car's wreck blast: bigger flames than a shell's.
const Look kWreckFlames{
    .capacity = 160,
    .gravity = -0.2f,
    .drag = 2.0f,
    .size = 2.0f,
    .endSize = 2.0f,
    .fadeIn = 0.05f,
    .eyePull = 1.0f,
    .tint = {1.9f, 0.75f, 0.2f, 0.85f},
    .endTint = {0.8f, 0.15f, 0.04f, 0.0f},
    .variation = {.lifetimeMin = 0.5f,
                  .lifetimeMax = 0.9f,
                  .scatterMin = 3.0f,
                  .scatterMax = 7.0f,
                  .scatterLift = 2.0f,
                  .radius = 1.0f,
                  .sizeMin = 0.7f,
                  .sizeMax = 1.3f,
                  .spinMin = -90.0f,
                  .spinMax = 90.0f,
                  .randomRotation = true},
};
// Dark chunks of the body, tumbling and falling.
const Look kWreckDebris{
    .blend = Blend::Alpha,
    .capacity = 128,
    .gravity = 1.6f,
    .drag = 0.3f,
    .size = 0.42f,
    .endSize = 0.8f,
    .tint = {0.13f, 0.13f, 0.14f, 1.0f},
    .endTint = {0.1f, 0.1f, 0.1f, 0.0f},
    .variation = {.lifetimeMin = 0.9f,
                  .lifetimeMax = 1.4f,
                  .scatterMin = 5.0f,
                  .scatterMax = 9.0f,
                  .scatterLift = 5.0f,
                  .radius = 0.8f,
                  .sizeMin = 0.6f,
                  .sizeMax = 1.4f,
                  .spinMin = -400.0f,
                  .spinMax = 400.0f,
                  .randomRotation = true},
};
// A column of dark smoke where a car went up.
const Look kWreckSmoke{
    .blend = Blend::Alpha,
    .capacity = 128,
    .gravity = -0.08f,
    .drag = 1.0f,
    .size = 2.4f,
    .endSize = 2.2f,
    .fadeIn = 0.2f,
    .eyePull = 1.0f,
    .tint = {0.17f, 0.16f, 0.15f, 0.6f},
    .endTint = {0.4f, 0.38f, 0.36f, 0.0f},
    .variation = {.lifetimeMin = 2.2f,
                  .lifetimeMax = 3.2f,
                  .scatterMin = 0.6f,
                  .scatterMax = 2.0f,
                  .scatterLift = 1.8f,
                  .radius = 1.2f,
                  .sizeMin = 0.8f,
                  .sizeMax = 1.3f,
                  .spinMin = -25.0f,
                  .spinMax = 25.0f,
                  .randomRotation = true},
};
// Hot sparks that leave a gun's muzzle with the flash.
const Look kMuzzleSparks{
    .capacity = 128,
    .gravity = 0.3f,
    .size = 0.1f,
    .endSize = 0.5f,
    .stretch = 0.03f,
    .tint = {2.6f, 2.1f, 1.0f, 1.0f},
    .endTint = {1.8f, 0.8f, 0.2f, 0.0f},
    .variation = {.lifetimeMin = 0.08f,
                  .lifetimeMax = 0.16f,
                  .speedMin = 0.7f,
                  .speedMax = 1.3f,
                  .scatterMin = 1.0f,
                  .scatterMax = 2.5f},
};
// A soft flash of a pickup's own colour where it was taken; one a pickup.
Look PickupFlash(glm::vec3 color) {
    // The colour stays the same from start to end and only the alpha runs out, from 0.75 to 0, so
    // the flash dims without changing hue. Its 0.22 lifetime is less than half the shortest
    // lifetimeMin among the four pickup kinds, 0.45 for the machine gun, so the flash is gone
    // while the sparkles still fly.
    return Look{
        .capacity = 16,
        .lifetime = 0.22f,
        .size = 1.4f,
        .endSize = 2.0f,
        .eyePull = 1.0f,
        .tint = {color, 0.75f},
        .endTint = {color, 0.0f},
    };
}
// Shared by the flash and by the starting tint of the matching kind in the table below, so one
// edit recolours both. The end tint of the sparkles is written out in the table and has to be
// adjusted by hand to stay in the same family. The constants have to stand above the flashes and
// the table, since objects in one source file are initialised from top to bottom.
const glm::vec3 kItemColor{2.2f, 1.85f, 0.7f};
const glm::vec3 kRepairColor{0.55f, 2.1f, 0.75f};
const glm::vec3 kArmorColor{0.75f, 1.2f, 2.3f};
// The machine gun's streaks start from this orange and end at 1.6, 0.5, 0.1. Green and blue lose a
// larger share than red does, so the streaks redden as they die.
const glm::vec3 kGunColor{2.3f, 1.0f, 0.3f};
// The flashes are named constants and not built inside the table because a part refers to its look
// by address. That address has to stay good for as long as the table is used, which static storage
// gives it.
const Look kItemFlash = PickupFlash(kItemColor);
const Look kRepairFlash = PickupFlash(kRepairColor);
const Look kArmorFlash = PickupFlash(kArmorColor);
const Look kGunFlash = PickupFlash(kGunColor);
// The bright disc at the heart of a shield's shockwave.
const Look kShockCore{
    .capacity = 16,
    .lifetime = 0.35f,
    .size = 2.5f,
    .endSize = 2.6f,
    .eyePull = 1.0f,
    .tint = {0.9f, 1.5f, 2.0f, 0.55f},
    .endTint = {0.4f, 0.9f, 1.6f, 0.0f},
};
// The spark of light where a bullet strikes.
const Look kHitFlash{
    .capacity = 48,
    .lifetime = 0.08f,
    .size = 1.1f,
    .endSize = 0.6f,
    .tint = {2.6f, 2.2f, 1.3f, 0.9f},
    .endTint = {2.0f, 1.0f, 0.3f, 0.0f},
};
// A dust puff where a bullet strikes.
const Look kBulletDust{
    .blend = Blend::Alpha,
    .capacity = 64,
    .gravity = -0.02f,
    .drag = 2.0f,
    .size = 0.5f,
    .endSize = 2.4f,
    .fadeIn = 0.1f,
    .eyePull = 1.0f,
    .tint = {0.7f, 0.68f, 0.64f, 0.4f},
    .endTint = {0.75f, 0.73f, 0.7f, 0.0f},
    .variation =
        {.lifetimeMin = 0.4f, .lifetimeMax = 0.6f, .speedMin = -0.6f, .speedMax = -0.3f, .randomRotation = true},
};

// ---- the kinds, in the order of their type

const ParticleLooks::KindLook kKinds[] = {
    // sparks of metal on metal: short yellow streaks that fall
    {Kind::Spark,
     {.capacity = 384,
      .gravity = 1.2f,
      .drag = 1.0f,
      .size = 0.13f,
      .endSize = 0.5f,
      .stretch = 0.05f,
      .tint = {2.5f, 1.9f, 0.8f, 1.0f},
      .endTint = {1.7f, 0.5f, 0.1f, 0.0f},
      .variation = {.lifetimeMin = 0.3f,
                    .lifetimeMax = 0.6f,
                    .speedMin = 1.0f,
                    .speedMax = 1.6f,
                    .scatterMin = 2.5f,
                    .scatterMax = 6.0f,
                    .scatterLift = 1.5f,
                    .radius = 0.15f}}},
    // a shell's or a barrel's blast: a white-hot fireball that swells and
    // reddens, flames, sparks, then smoke
    {Kind::Explosion,
     {.capacity = 32,
      .lifetime = 0.4f,
      .drag = 1.0f,
      .size = 2.2f,
      .endSize = 2.2f,
      .fadeIn = 0.04f,
      .eyePull = 1.0f,
      .tint = {1.8f, 1.1f, 0.45f, 1.0f},
      .endTint = {1.3f, 0.35f, 0.08f, 0.0f},
      .variation = {.randomRotation = true}},
     {{{"BlastFlames", &kBlastFlames, 10, 0, 0.5f},
       {"BlastSparks", &kBlastSparks, 16, 0, 0.0f},
       {"BlastSmoke", &kBlastSmoke, 6, 0, 0.3f}}}},
    // a flame: licks of orange that swell, rise and darken
    {Kind::Fire,
     {.capacity = 512,
      .gravity = -0.25f,
      .drag = 1.5f,
      .size = 0.9f,
      .endSize = 1.9f,
      .fadeIn = 0.12f,
      .eyePull = 1.0f,
      .tint = {2.2f, 1.05f, 0.28f, 0.85f},
      .endTint = {1.0f, 0.2f, 0.05f, 0.0f},
      .variation = {.lifetimeMin = 0.45f,
                    .lifetimeMax = 0.8f,
                    .speedMin = 0.8f,
                    .speedMax = 1.2f,
                    .scatterMin = 0.3f,
                    .scatterMax = 1.2f,
                    .scatterLift = 0.6f,
                    .radius = 0.2f,
                    .sizeMin = 0.7f,
                    .sizeMax = 1.2f,
                    .spinMin = -90.0f,
                    .spinMax = 90.0f,
                    .randomRotation = true}}},
    // tyre smoke: pale dust that stays low and spreads
    {Kind::Smoke,
     {.blend = Blend::Alpha,
      .capacity = 640,
      .gravity = -0.03f,
      .drag = 2.0f,
      .size = 0.7f,
      .endSize = 2.2f,
      .fadeIn = 0.1f,
      .eyePull = 1.0f,
      .tint = {0.82f, 0.8f, 0.76f, 0.3f},
      .endTint = {0.86f, 0.85f, 0.82f, 0.0f},
      .variation = {.lifetimeMin = 0.7f,
                    .lifetimeMax = 1.1f,
                    .speedMin = 0.3f,
                    .speedMax = 0.8f,
                    .scatterMin = 0.2f,
                    .scatterMax = 0.6f,
                    .scatterLift = 0.3f,
                    .radius = 0.1f,
                    .spinMin = -40.0f,
                    .spinMax = 40.0f,
                    .randomRotation = true}}},
    // a car going up: the biggest fireball, debris and a column of dark smoke
    {Kind::CarExplosion,
     {.capacity = 32,
      .lifetime = 0.45f,
      .drag = 1.0f,
      .size = 3.0f,
      .endSize = 2.2f,
      .fadeIn = 0.04f,
      .eyePull = 1.0f,
      .tint = {1.9f, 1.1f, 0.42f, 1.0f},
      .endTint = {1.3f, 0.3f, 0.06f, 0.0f},
      .variation = {.randomRotation = true}},
     {{{"WreckFlames", &kWreckFlames, 0, 14, 0.3f},
       {"WreckDebris", &kWreckDebris, 0, 12, 0.0f},
       {"WreckSmoke", &kWreckSmoke, 0, 8, 0.0f}}}},
    // the saw-blade skill biting: white-yellow sparks spraying from the discs
    {Kind::Saw,
     {.capacity = 384,
      .gravity = 1.5f,
      .drag = 0.5f,
      .size = 0.12f,
      .endSize = 0.4f,
      .stretch = 0.05f,
      .tint = {2.4f, 2.2f, 1.4f, 1.0f},
      .endTint = {1.8f, 0.9f, 0.3f, 0.0f},
      .variation = {.lifetimeMin = 0.2f,
                    .lifetimeMax = 0.4f,
                    .scatterMin = 3.0f,
                    .scatterMax = 6.0f,
                    .scatterAxes = {1.0f, 0.5f, 1.0f},
                    .scatterLift = 2.0f,
                    .radius = 0.3f}}},
    // the gun's flash: a brief bright star at the muzzle, a few sparks with it
    {Kind::MuzzleFlash,
     {.capacity = 48,
      .lifetime = 0.08f,
      .size = 0.9f,
      .endSize = 0.45f,
      .eyePull = 1.0f,
      .tint = {2.8f, 2.3f, 1.2f, 1.0f},
      .endTint = {2.2f, 1.1f, 0.3f, 0.0f},
      .variation = {.speedMin = 0.3f, .speedMax = 0.3f, .sizeMin = 0.8f, .sizeMax = 1.2f, .randomRotation = true}},
     {{{"MuzzleSparks", &kMuzzleSparks, 3, 0, 3.0f}}}},
    // a bullet striking: chips that bounce back off the surface, and a puff
    {Kind::BulletHit,
     {.capacity = 320,
      .gravity = 0.9f,
      .drag = 1.5f,
      .size = 0.2f,
      .endSize = 0.4f,
      .stretch = 0.035f,
      .tint = {2.4f, 2.0f, 1.1f, 1.0f},
      .endTint = {1.4f, 0.6f, 0.2f, 0.0f},
      .variation = {.lifetimeMin = 0.18f,
                    .lifetimeMax = 0.35f,
                    .speedMin = -2.5f,
                    .speedMax = -1.0f,
                    .scatterMin = 2.0f,
                    .scatterMax = 4.0f,
                    .scatterLift = 1.0f}},
     {{{"HitFlash", &kHitFlash, 1, 0, 0.0f}, {"BulletDust", &kBulletDust, 1, 0, 1.0f}}}},
    // a ram: a bluish-white rush of air streaming back from the bumper
    {Kind::RamParticle,
     {.capacity = 256,
      .drag = 2.0f,
      .size = 0.6f,
      .endSize = 1.8f,
      .stretch = 0.08f,
      .fadeIn = 0.15f,
      .eyePull = 1.0f,
      .tint = {1.0f, 1.4f, 2.1f, 0.5f},
      .endTint = {0.5f, 0.8f, 1.6f, 0.0f},
      .variation = {.lifetimeMin = 0.22f,
                    .lifetimeMax = 0.35f,
                    .speedMin = -6.0f,
                    .speedMax = -4.0f,
                    .scatterMin = 0.3f,
                    .scatterMax = 0.9f,
                    .radius = 0.7f}}},
    // a car's exhaust: small dark-grey puffs that drift up and thin out
    {Kind::ExhaustSmoke,
     {.blend = Blend::Alpha,
      .capacity = 320,
      .gravity = -0.08f,
      .drag = 2.2f,
      .size = 0.28f,
      .endSize = 3.2f,
      .fadeIn = 0.1f,
      .tint = {0.34f, 0.34f, 0.36f, 0.38f},
      .endTint = {0.55f, 0.55f, 0.57f, 0.0f},
      .variation = {.lifetimeMin = 0.6f,
                    .lifetimeMax = 0.9f,
                    .speedMin = 0.8f,
                    .speedMax = 1.2f,
                    .scatterMin = 0.1f,
                    .scatterMax = 0.3f,
                    .scatterLift = 0.25f,
                    .randomRotation = true}}},
    // armor fitted: steel-blue glints flung round the car, settling
    {Kind::ArmorParticle,
     {.capacity = 160,
      .gravity = 0.6f,
      .drag = 2.0f,
      .size = 0.4f,
      .endSize = 0.3f,
      .tint = {0.9f, 1.3f, 2.2f, 1.0f},
      .endTint = {0.5f, 0.7f, 1.5f, 0.0f},
      .variation = {.lifetimeMin = 0.5f,
                    .lifetimeMax = 0.8f,
                    .scatterMin = 2.5f,
                    .scatterMax = 4.5f,
                    .scatterAxes = {1.0f, 0.3f, 1.0f},
                    .scatterLift = 1.5f,
                    .radius = 0.5f,
                    .sizeMin = 0.7f,
                    .sizeMax = 1.3f,
                    .spinMin = -300.0f,
                    .spinMax = 300.0f,
                    .randomRotation = true}}},
    // a shield holding: cyan motes rising off the bubble
    {Kind::forcefield,
     {.capacity = 256,
      .gravity = -0.12f,
      .drag = 1.0f,
      .size = 0.32f,
      .endSize = 0.4f,
      .fadeIn = 0.3f,
      .tint = {0.45f, 1.5f, 2.1f, 0.8f},
      .endTint = {0.3f, 0.9f, 1.8f, 0.0f},
      .variation = {.lifetimeMin = 0.5f,
                    .lifetimeMax = 0.8f,
                    .speedMin = 0.5f,
                    .speedMax = 1.0f,
                    .radius = 0.25f,
                    .sizeMin = 0.7f,
                    .sizeMax = 1.3f}}},
    // a shield going up: a level ring racing out, round a bright core
    {Kind::shockwave,
     {.capacity = 192,
      .drag = 3.0f,
      .size = 0.8f,
      .endSize = 1.6f,
      .eyePull = 1.0f,
      .tint = {1.2f, 1.8f, 2.2f, 0.85f},
      .endTint = {0.4f, 0.9f, 1.6f, 0.0f},
      .variation = {.lifetimeMin = 0.35f,
                    .lifetimeMax = 0.45f,
                    .scatterMin = 8.0f,
                    .scatterMax = 8.5f,
                    .scatterAxes = {1.0f, 0.0f, 1.0f},
                    .scatterLift = 0.2f}},
     {{{"ShockCore", &kShockCore, 1, 0, 0.0f}}}},
    // a pickup taken: gold sparkles bursting round a soft flash
    {Kind::itemPickup,
     {.capacity = 160,
      .gravity = 0.6f,
      .drag = 1.8f,
      .size = 0.3f,
      .endSize = 0.3f,
      .tint = {kItemColor, 1.0f},
      .endTint = {1.6f, 1.0f, 0.3f, 0.0f},
      .variation = {.lifetimeMin = 0.5f,
                    .lifetimeMax = 0.8f,
                    .scatterMin = 2.0f,
                    .scatterMax = 4.0f,
                    .scatterLift = 2.0f,
                    .sizeMin = 0.7f,
                    .sizeMax = 1.3f,
                    .spinMin = -200.0f,
                    .spinMax = 200.0f,
                    .randomRotation = true}},
     {{{"ItemFlash", &kItemFlash, 1, 0, 0.0f}}}},
    // a repair kit taken: green motes floating up round a soft flash
    {Kind::repairPickup,
     {.capacity = 160,
      .gravity = -0.15f,
      .drag = 1.5f,
      .size = 0.34f,
      .endSize = 0.5f,
      .fadeIn = 0.1f,
      .tint = {kRepairColor, 1.0f},
      .endTint = {0.4f, 1.5f, 0.5f, 0.0f},
      .variation = {.lifetimeMin = 0.8f,
                    .lifetimeMax = 1.1f,
                    .scatterMin = 0.6f,
                    .scatterMax = 1.6f,
                    .scatterLift = 2.2f,
                    .radius = 0.6f,
                    .sizeMin = 0.7f,
                    .sizeMax = 1.3f}},
     {{{"RepairFlash", &kRepairFlash, 1, 0, 0.0f}}}},
    // an armor pickup taken: a flat blue ring of glints round a soft flash
    {Kind::armorPickup,
     {.capacity = 160,
      .gravity = 0.3f,
      .drag = 2.5f,
      .size = 0.36f,
      .endSize = 0.4f,
      .tint = {kArmorColor, 1.0f},
      .endTint = {0.5f, 0.8f, 1.8f, 0.0f},
      .variation = {.lifetimeMin = 0.5f,
                    .lifetimeMax = 0.7f,
                    .scatterMin = 4.0f,
                    .scatterMax = 5.0f,
                    .scatterAxes = {1.0f, 0.15f, 1.0f},
                    .scatterLift = 0.6f,
                    .spinMin = -250.0f,
                    .spinMax = 250.0f,
                    .randomRotation = true}},
     {{{"ArmorFlash", &kArmorFlash, 1, 0, 0.0f}}}},
    // a machine gun taken: orange streaks thrown up like spent brass
    {Kind::machinegunPickup,
     {.capacity = 160,
      .gravity = 1.0f,
      .drag = 1.0f,
      .size = 0.16f,
      .endSize = 0.5f,
      .stretch = 0.05f,
      .tint = {kGunColor, 1.0f},
      .endTint = {1.6f, 0.5f, 0.1f, 0.0f},
      .variation =
          {.lifetimeMin = 0.45f, .lifetimeMax = 0.75f, .scatterMin = 3.0f, .scatterMax = 5.5f, .scatterLift = 3.0f}},
     {{{"GunFlash", &kGunFlash, 1, 0, 0.0f}}}},
    // an arena saw biting: a heavy fan of sparks off the big disc
    {Kind::BigSaw,
     {.capacity = 512,
      .gravity = 1.2f,
      .drag = 0.6f,
      .size = 0.2f,
      .endSize = 0.5f,
      .stretch = 0.05f,
      .tint = {2.6f, 2.0f, 0.9f, 1.0f},
      .endTint = {1.8f, 0.5f, 0.1f, 0.0f},
      .variation = {.lifetimeMin = 0.3f,
                    .lifetimeMax = 0.6f,
                    .speedMin = 1.0f,
                    .speedMax = 1.8f,
                    .scatterMin = 3.5f,
                    .scatterMax = 7.5f,
                    .scatterLift = 2.5f,
                    .radius = 0.3f}}},
};

// Holds only while BigSaw is the last kind and the kinds count up from 0: the table has 18 rows,
// so BigSaw has to be 17. A kind added after BigSaw needs its row and this line changed together.
// The check compares the number of rows, not which kind each row carries, so a new row's kind
// still has to be looked at by eye.
static_assert(std::size(kKinds) == static_cast<std::size_t>(Kind::BigSaw) + 1, "one look for every kind");

// ---- dressing a shared system

void Apply(Engine::GameObject &object, Engine::ParticleSystem &system, const Look &look, std::uint64_t seed) {
    // Set from the look because the main system comes from the caller, with whatever capacity it
    // was given. The numbers follow from how many particles one effect needs: blast flames hold
    // 160 at 10 a blast, sparks 256 at 16 and smoke 96 at 6, which is room for 16 blasts in all
    // three.
    system.SetCapacity(look.capacity);
    // Looks come in two sorts. Those with a fixed lifetime, such as the fireballs and flashes, set
    // no lifetimeMin or lifetimeMax in their variation; the others give that range and leave the
    // plain lifetime at its default. A new look should pick one of the two, so that it is clear
    // which number counts.
    system.SetStartLifetime(look.lifetime);
    system.SetGravityModifier(look.gravity);
    system.SetDrag(look.drag);
    // The whole variation is handed over at once, so a field the look leaves out arrives with its
    // default and does not keep what the system had before.
    system.SetVariation(look.variation);
    // The seed depends on the kind and the part alone, not on the object or the time. Two objects
    // dressed as the same kind therefore get equal seeds, and so does the same effect from one run
    // to the next.
    system.SetRandomSeed(seed);
    // The renderer goes on the object that also carries the system, for the main system and for
    // the parts alike. No search is made for one already there, which is why an object should come
    // through here once.
    auto *renderer = object.AddComponent<Engine::ParticleRenderer>();
    // The renderer is given a pointer to its system, so the system has to exist first. Both
    // callers see to that: one checks the component it found, the other has just added it.
    renderer->SetSystem(&system);
    // The looks that ask for Alpha are the smokes, the dust and the wreck's debris, and their
    // tints stay below 1 in red, green and blue. The looks that keep the default blend are the
    // glowing ones, and each has at least one tint component above 1. A new look should keep blend
    // and tint matched in the same way.
    renderer->SetBlend(look.blend);
    renderer->SetSize(look.size);
    renderer->SetEndSize(look.endSize);
    // The streaking looks use values from 0.03 to 0.08. None of them also sets a spin or a random
    // rotation: a look here is either drawn out into a streak or turned about, not both.
    renderer->SetStretch(look.stretch);
    renderer->SetFadeIn(look.fadeIn);
    // The looks that set this all use 1.0. They are mainly the large soft ones, such as fireballs,
    // flames, smoke and flashes, while most of the small sparks leave it at the default.
    renderer->SetEyePull(look.eyePull);
    renderer->SetTint(look.tint);
    // The end tint has alpha 0 in every look above, so a particle has faded out completely by the
    // time its life ends. A look ending with any alpha left would have its particles vanish at a
    // visible strength.
    renderer->SetEndTint(look.endTint);
}

} // namespace

// The pointer leads into the constant table, so it stays good for the whole run and the caller
// must not free it. Being a plain search, it does not depend on the order of the rows, and if two
// rows had the same kind the first would win.
const ParticleLooks::KindLook *ParticleLooks::Find(Kind kind) {
    // The loop has to go by reference. With a copy, the returned address would be that of a loop
    // variable that is gone once the method returns.
    for (const KindLook &entry : kKinds)
        if (entry.kind == kind) return &entry;
    // Reached for a kind that has no row, such as a number cast to Kind from outside the enum's
    // range. Dress turns this null into a logged error.
    return nullptr;
}

// Turns a bare object with a particle system into a finished effect: the look is found by kind,
// applied to the object's own system, and then a child with its own system is made for each part
// and tied to the main one. Meant to be called once for an object, since a second call would
// create the children again and add them as further sub-emitters.
bool ParticleLooks::Dress(Engine::GameObject &object, Kind kind) {
    const KindLook *entry = Find(kind);
    auto *system = object.GetComponent<Engine::ParticleSystem>();
    // Both checks come before anything is changed, so a false result leaves the object as it was,
    // with no renderer and no children. When the look and the system are both missing, only the
    // look is reported.
    if (!entry) {
        Engine::Log::Error(
            "Particle looks: no look for effect kind {}; add one to the table, until then it stays unseen",
            static_cast<int>(kind));
        return false;
    }
    // The system is expected from the caller and not added here, so an object that was set up
    // wrongly shows in the log by name and does not quietly get a system nobody emits from.
    if (!system) {
        Engine::Log::Error("Particle looks: '{}' has no particle system to dress; give it one first", object.Name());
        return false;
    }
    // each system its own stream, so two kinds never spread alike
    const auto seed = static_cast<std::uint64_t>(kind) * 1000u;
    // The main system takes the bare multiple of 1000, which leaves the numbers after it to the
    // parts. BigSaw, with the value 17, gets 17000.
    Apply(object, *system, entry->look, seed);
    // Counts on from the main seed. A kind with the value 1 and three parts uses 1000 for itself
    // and 1001, 1002 and 1003 for them, while the next kind starts at 2000. The numbers of two
    // kinds would meet only if one had a thousand parts.
    std::uint64_t partSeed = seed;
    for (const Part &part : entry->parts) {
        // A slot without a name or a look makes no child and uses up no seed. The loop goes on to
        // the next slot and does not stop, so an empty one in the middle would not hide those
        // after it.
        if (!part.name || !part.look) continue;
        // The child hangs under the object's transform, so the part moves with the effect it
        // belongs to. It needs an object of its own because Apply puts one renderer with one set
        // of looks on each object.
        Engine::GameObject *child = object.GetWorld().CreateGameObject(part.name, &object.GetTransform());
        // A new object does not take its parent's layer by being placed under it, so the layer is
        // copied; otherwise the flames and smoke could be treated differently from the fireball
        // they belong to.
        child->SetLayer(object.Layer());
        auto *sub = child->AddComponent<Engine::ParticleSystem>(part.look->capacity);
        // The increment comes before the value is used, so the first part gets the main seed plus
        // one and not the main seed itself, which would give both systems the same random stream.
        Apply(*child, *sub, *part.look, ++partSeed);
        // Linked last, when the part already has its look and its renderer. In each part of the
        // table one of the two counts is 0: the shell's blast flames have 10 and 0, the car's
        // wreck flames 0 and 14. The first sort is tied to the emission, the second to the
        // particles of it, so a car blast emitted with more particles throws out more fire.
        system->AddSubEmitter({sub, part.perEmission, part.perParticle, part.inheritVelocity});
    }
    // True means the main system and all its parts are dressed. For a bullet hit that is three
    // systems with three renderers: the chips on the object itself, the flash and the dust on two
    // children.
    return true;
}

} // namespace Zindar::Content::Art
