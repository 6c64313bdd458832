/*
 * Runs hurtboxes against pawn hitboxes in a real physics world and checks who is hurt, how much
 * and how they are pushed. HitboxScene builds the pools and spawns the pawns; a test then places a
 * hurtbox, configures it and calls Step, which makes the contacts and queues damage on the pawns'
 * health. Nothing is subtracted until ApplyDamages steps that health, so it has to follow the
 * physics step. Motor velocity shows the push, and the hurtbox's damage callback counts
 * deliveries, which can outnumber the damages the health accepts.
 */
#include "combat/CollisionHurtbox.h"
#include "combat/DotHurtbox.h"
#include "combat/EnvironmentDotHurtbox.h"
#include "combat/EnvironmentForceHurtbox.h"
#include "combat/ForceHurtbox.h"
#include "combat/GenericHitbox.h"
#include "combat/Health.h"
#include "combat/Pawn.h"
#include "combat/PawnHitbox.h"
#include "combat/PhysicsBody.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "pooling/PoolManager.h"

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Quorv::Zindar;
using Game::Damage;
using Game::Pawn;
using Game::PawnHitbox;
using Zone = PawnHitbox::Zone;

namespace {

constexpr float kStep = 0.02f; // one Tick of it runs exactly one physics step
// Not 1, so the force modes that divide by the mass give other results than those that don't.
constexpr float kMotorMass = 2.0f;
// Reaches 1 from the pawn's centre. A ram box of 1.2 placed 1.5 away begins at 0.9, so it touches
// this box but not the motor sphere of radius 0.5.
const glm::vec3 kHitboxSize{2.0f, 2.0f, 2.0f};
// Far outside the hurtboxes placed around the origin, so an owner parked here is not in contact
// with its own.
const glm::vec3 kFar{50.0f, 0.0f, 50.0f};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A world with physics and the pools of a pawn and of its motor body, laid
// out as in a match: the pawn node carries a kinematic body with the
// trigger box of its hitbox (tagged "Hitbox") under it; each spawn takes a
// dynamic motor sphere from its pool. No car is mounted, so the test resets
// and steps the pawns' health itself.
class HitboxScene {
public:
    // Gravity is off, so a motor's velocity comes from pushes alone. The motor prefab has to come
    // first, because the pawn's builder captures the motor template and hands it to the pawn.
    HitboxScene() {
        Engine::Log::SetQuiet(true);
        physics.SetGravity(glm::vec3(0.0f));
        // A third prefab needs a larger number here, as growing the vector would move the first
        // two.
        _prefabs.reserve(2); // templates point at their prefab
        _prefabs.emplace_back("Motor", [](Engine::World &world, Engine::Transform *parent) {
            Engine::GameObject *root = world.CreateGameObject("Motor", parent);
            root->SetTag("Motor");
            root->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
            auto *body = root->AddComponent<Engine::Rigidbody>();
            body->SetMass(kMotorMass);
            body->SetUseGravity(false);
            root->AddComponent<Game::PhysicsBody>()->SetId(0);
            return root;
        });
        auto *motor = _prefabs[0].Asset(world)->GetComponent<Game::PhysicsBody>();
        _prefabs.emplace_back("Pawn", [motor](Engine::World &world, Engine::Transform *parent) {
            Engine::GameObject *root = world.CreateGameObject("Pawn", parent);
            // Kinematic, so forces leave this body alone and the tests can move the pawn by
            // setting its position.
            root->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
            auto *pawn = root->AddComponent<Pawn>();
            pawn->SetId(1);
            Engine::GameObject *hitboxObject = world.CreateGameObject("Hitbox", &root->GetTransform());
            hitboxObject->SetTag("Hitbox");
            auto *box = hitboxObject->AddComponent<Engine::BoxCollider>();
            box->SetIsTrigger(true);
            box->SetSize(kHitboxSize);
            auto *hitbox = hitboxObject->AddComponent<PawnHitbox>();
            // Pawn and hitbox refer to each other: the hitbox gets its pawn here, the pawn gets
            // its hitbox through the authored data below.
            hitbox->SetPawn(pawn);
            Pawn::Authored authored;
            authored.hitbox = hitbox;
            authored.physicsBody = motor;
            pawn->SetAuthored(authored);
            return root;
        });
        _pawnTemplate = _prefabs[1].Asset(world)->GetComponent<Pawn>();
        Engine::World::ConstructionScope scope(world);
        auto *pools = world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>();
        pools->SetPoolItems({motor, _pawnTemplate});
    }

    // A pawn at `position`, turned by `yaw` degrees, with default zones and
    // 100 health, no armor.
    Pawn *SpawnPawn(int playerId, glm::vec3 position, float yaw = 0.0f) {
        // Health and zones are set at each spawn, so a pawn that comes back from the pool starts
        // again at 100. With the default zones a hit less than 30 degrees off the front counts a
        // tenth, one less than 150 degrees off counts half, and one from further behind counts
        // whole.
        Pawn *pawn = _pawnTemplate->Spawn<Pawn>(position, glm::vec3(0.0f, yaw, 0.0f));
        pawn->SetPlayerId(playerId);
        pawn->GetHealth().Reset(100.0f, 50.0f);
        pawn->Hitbox()->SetZones({Zone(30, 0.1f), Zone(150, 0.5f), Zone(180, 1)});
        return pawn;
    }

    // A hurtbox of kind T on its own trigger box, without a body.
    template <typename T> T *Hurtbox(glm::vec3 position, float size, Pawn *owner) {
        Engine::GameObject *object = world.CreateGameObject("Hurtbox");
        object->GetTransform().SetPosition(position);
        auto *box = object->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(glm::vec3(size));
        T *hurtbox = object->AddComponent<T>();
        // The owner is set before any step runs, so no contact happens without it.
        hurtbox->SetOwner(owner);
        return hurtbox;
    }

    // The pawn's step of its health, as the pawn runs it after each physics step.
    static float ApplyDamages(Pawn *pawn) {
        // Returns the loss since the last reset, not the loss of this step: after three steps of 1
        // damage it returns 3. It can exceed 100, because health has no lower bound.
        pawn->GetHealth().FixedUpdate();
        return 100.0f - pawn->GetHealth().CurrentHealth();
    }

    // The dynamic sphere that takes the pushes, not the pawn's own kinematic body.
    static Engine::Rigidbody *Motor(Pawn *pawn) { return pawn->GetMovement().GetPhysicsBody()->Body(); }

    void Step(int steps = 1) {
        // One tick per physics step, so tests can count entries and stays exactly.
        for (int i = 0; i < steps; ++i) world.Tick(kStep);
    }

    Engine::World world;
    Engine::PhysicsWorld physics{world};

private:
    std::vector<Engine::Prefab> _prefabs;
    Pawn *_pawnTemplate = nullptr;
};

// Angle 0 is +z, the front of a pawn with yaw 0, and 90 is +x: OnGround(90, 1.5) gives about (1.5,
// 0, 0).
glm::vec3 OnGround(float angleDegrees, float distance) {
    const float a = glm::radians(angleDegrees);
    return {std::sin(a) * distance, 0.0f, std::cos(a) * distance};
}

} // namespace

// The angle between the hitbox's front and the ram picks a zone, whose factor scales the 30
// damage. At 170 degrees the bounds 30 and 150 are passed and the last zone gives 30 x 1. With the
// target turned by 90 degrees, a ram at +x stands in front of it and does 30 x 0.1 = 3.
TEST(ForceHurtbox, ScalesTheHitByTheDirectionItComesFrom) {
    struct Case {
        glm::vec3 from; // the ram's position, the target at the origin
        float targetYaw;
        std::vector<Zone> zones;
        float expected; // of a 30 ram
        const char *meaning;
    };
    const std::vector<Zone> defaults{Zone(30, 0.1f), Zone(150, 0.5f), Zone(180, 1)};
    const Case cases[] = {
        {OnGround(0, 1.5f), 0, defaults, 3, "head-on: a tenth"},
        {OnGround(90, 1.5f), 0, defaults, 15, "from the side: half"},
        {OnGround(170, 1.5f), 0, defaults, 30, "from behind: all of it"},
        {OnGround(30, 1.5f), 0, defaults, 15, "30 degrees off the front is the side already"},
        {{1.5f, 0, 0}, 0, {Zone(90, 0.1f), Zone(180, 1)}, 30, "a hit right on a bound: bounds are exclusive"},
        {{0, 1.2f, 0}, 0, defaults, 3, "straight above: no horizontal offset, angle 0, the first zone"},
        {OnGround(90, 1.5f), 90, defaults, 3, "the zones turn with the hitbox: its front faces the ram"},
        {OnGround(0, 1.5f), 0, {}, 30, "no zones: every hit counts whole"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        // A new scene for each case, so no contact or lost health carries over.
        HitboxScene scene;
        Pawn *target = scene.SpawnPawn(1, glm::vec3(0.0f), c.targetYaw);
        Pawn *rammer = scene.SpawnPawn(2, kFar);
        // Replaces the zones from the spawn, before the step that makes the contact.
        target->Hitbox()->SetZones(c.zones);
        auto *ram = scene.Hurtbox<Game::ForceHurtbox>(c.from, 1.2f, rammer);
        ram->SetDamage(30.0f);
        ram->SetDamageSource(Damage::Source::Ram);
        int delivered = 0;
        ram->SetOnDamage([&] { ++delivered; });

        scene.Step();
        EXPECT_EQ(delivered, 1);
        EXPECT_NEAR(HitboxScene::ApplyDamages(target), c.expected, 1e-4f);
        EXPECT_FLOAT_EQ(HitboxScene::ApplyDamages(rammer), 0.0f);
    }
}

// The push of (0, 1, 3) acts on a mass of 2. As an impulse it gives 3 / 2 = 1.5 along z, as a
// force 3 x 0.02 / 2 = 0.03, as an acceleration 3 x 0.02 = 0.06, and as a velocity change the
// whole 3.
TEST(ForceHurtbox, PushesTheHitPawnsMotorInItsForceMode) {
    struct Case {
        Engine::ForceMode mode;
        bool ownRam;
        glm::vec3 velocity; // of the mass-2 motor after the next step
        const char *meaning;
    };
    // The ram sits 1.5 behind and 0.5 below the target with force 2: the push
    // is (0, 0.5, 1.5) x 2 = (0, 1, 3), not normalised, vertical part kept.
    const Case cases[] = {
        {Engine::ForceMode::Impulse, false, {0, 0.5f, 1.5f}, "an impulse is divided by the mass"},
        {Engine::ForceMode::VelocityChange, false, {0, 1, 3}, "a velocity change is taken whole"},
        {Engine::ForceMode::Force, false, {0, 0.01f, 0.03f}, "a force acts over a step, over the mass"},
        {Engine::ForceMode::Acceleration, false, {0, 0.02f, 0.06f}, "an acceleration acts over one step"},
        {Engine::ForceMode::VelocityChange, true, {0, 0, 0}, "the owner's own ram neither hurts nor pushes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        HitboxScene scene;
        Pawn *target = scene.SpawnPawn(1, glm::vec3(0.0f));
        // For the last case the target owns the ram, so the same contact must leave it unhurt,
        // unmoved and unreported.
        Pawn *rammer = c.ownRam ? target : scene.SpawnPawn(2, kFar);
        auto *ram = scene.Hurtbox<Game::ForceHurtbox>({0, -0.5f, -1.5f}, 1.2f, rammer);
        ram->SetDamage(30.0f);
        ram->SetForce(2.0f);
        ram->SetForceMode(c.mode);
        bool delivered = false;
        ram->SetOnDamage([&] { delivered = true; });

        scene.Step(2); // the contact, then the step the push acts in
        // The expected velocity is that of a single push, although two steps have run.
        ExpectNear(HitboxScene::Motor(target)->Velocity(), c.velocity);
        EXPECT_EQ(delivered, !c.ownRam);
        EXPECT_FLOAT_EQ(HitboxScene::ApplyDamages(target), c.ownRam ? 0.0f : 30.0f);
    }
}

// Invulnerability stops the push as well as the damage. The ram stays where it is throughout, so
// the hit at the end comes from the restored vulnerability and not from movement.
TEST(ForceHurtbox, AnInvulnerablePawnGetsNoContacts) {
    HitboxScene scene;
    Pawn *target = scene.SpawnPawn(1, glm::vec3(0.0f));
    Pawn *rammer = scene.SpawnPawn(2, kFar);
    target->SetVulnerability(false);
    auto *ram = scene.Hurtbox<Game::ForceHurtbox>(OnGround(170, 1.5f), 1.2f, rammer);
    ram->SetDamage(30.0f);
    ram->SetForce(2.0f);
    ram->SetForceMode(Engine::ForceMode::VelocityChange);

    scene.Step(2);
    EXPECT_FLOAT_EQ(HitboxScene::ApplyDamages(target), 0.0f);
    ExpectNear(HitboxScene::Motor(target)->Velocity(), glm::vec3(0.0f));

    target->SetVulnerability(true); // back in the volume: a fresh entry
    scene.Step();
    EXPECT_FLOAT_EQ(HitboxScene::ApplyDamages(target), 30.0f);
}

namespace {

// A saw (continuous hurtbox, 50 per second) over a target whose pawn
// overlaps it with three volumes: its hitbox box, its motor sphere and a
// bumper box.
struct SawScene : HitboxScene {
    // The saw's box reaches 2 from the origin and so covers all three volumes of the target. The
    // bumper has no "Hitbox" tag and no hitbox component: it adds a stay in each step but cannot
    // be hurt itself.
    SawScene() {
        target = SpawnPawn(1, glm::vec3(0.0f));
        sawyer = SpawnPawn(2, kFar);
        Engine::GameObject *bumper = world.CreateGameObject("Bumper", target->GetTransform());
        auto *box = bumper->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(glm::vec3(0.5f));
        saw = Hurtbox<Game::DotHurtbox>(glm::vec3(0.0f), 4.0f, sawyer);
        saw->SetDamageSource(Damage::Source::SawBlade);
        saw->SetDamagePerSecond(50.0f);
        saw->SetOnDamage([this] { ++reports; });
    }

    Pawn *target = nullptr;
    Pawn *sawyer = nullptr;
    Game::DotHurtbox *saw = nullptr;
    int reports = 0; // the saw's damage callback: once per entry, once per stay
};

} // namespace

// A delivery is 50 x 0.02 = 1 damage. The four of the first step share dealer and source, so the
// health keeps one and loses 1, not 4.
TEST(DotHurtbox, ThreeOverlappingVolumesDeliverThreeTimesAStepAndHealthAppliesOne) {
    SawScene scene;
    scene.Step();
    EXPECT_EQ(scene.reports, 1 + 3) << "the hitbox's entry hits at once, then one stay per volume";
    EXPECT_NEAR(HitboxScene::ApplyDamages(scene.target), 50.0f * kStep, 1e-4f) << "one damage of the step";

    // The entry is over, so three stays remain per step. The loss adds up to 1 per step, 5 after
    // the fifth, and the tolerance is wider because rounding adds up too.
    for (int step = 2; step <= 5; ++step) {
        scene.reports = 0;
        scene.Step();
        EXPECT_EQ(scene.reports, 3);
        EXPECT_NEAR(HitboxScene::ApplyDamages(scene.target), 50.0f * kStep * step, 1e-3f);
    }
}

// Takes the saw's set of known hitboxes through each way out: leaving the volume, the kill event,
// and disabling the saw. The owner's hitbox is the exception for leaving, but not for disabling.
TEST(DotHurtbox, ForgetsAPawnThatLeavesOrIsKilledButKeepsItsOwner) {
    SawScene scene;
    PawnHitbox *targetHitbox = scene.target->Hitbox();
    scene.Step();
    ASSERT_TRUE(scene.saw->Contains(*targetHitbox));

    // Offset by 10 so the target doesn't land on the sawyer, who is parked at kFar.
    scene.target->GetTransform()->SetPosition(kFar + glm::vec3(10, 0, 0));
    scene.Step(2);
    EXPECT_FALSE(scene.saw->Contains(*targetHitbox)) << "left the volume";

    scene.target->GetTransform()->SetPosition(glm::vec3(0.0f));
    scene.Step();
    ASSERT_TRUE(scene.saw->Contains(*targetHitbox));
    // Raised by hand, with no step afterwards: the pawn still stands in the saw, so the event
    // alone must remove it.
    scene.target->onKilledEvent.Raise(scene.target); // relayed by the pawn's hitbox
    EXPECT_FALSE(scene.saw->Contains(*targetHitbox)) << "dropped through the kill relay";

    // The owner's own hitbox: remembered, never hurt, kept after leaving.
    scene.sawyer->GetTransform()->SetPosition(glm::vec3(0.0f, 0.0f, 1.0f));
    scene.Step();
    PawnHitbox *ownHitbox = scene.sawyer->Hitbox();
    EXPECT_TRUE(scene.saw->Contains(*ownHitbox));
    scene.sawyer->GetTransform()->SetPosition(kFar);
    scene.Step(2);
    EXPECT_TRUE(scene.saw->Contains(*ownHitbox));
    EXPECT_FLOAT_EQ(HitboxScene::ApplyDamages(scene.sawyer), 0.0f);

    scene.saw->GetGameObject()->SetActive(false);
    EXPECT_FALSE(scene.saw->Contains(*ownHitbox)) << "disabling clears the set";
}

// The saw's stays reach the hitboxes it remembers, whichever volume caused them. If the despawned
// pawn stayed in the set, the bystander's stays would go on hurting it after it respawned far
// away.
TEST(DotHurtbox, APawnKilledInsideIsNotHurtAfterItsRespawnElsewhere) {
    SawScene scene;
    scene.SpawnPawn(3, glm::vec3(0.5f, 0.0f, 0.0f)); // a bystander keeps stays coming
    scene.Step();
    HitboxScene::ApplyDamages(scene.target);
    scene.target->Despawn(); // killed: the engine reports no exit for a deactivated volume
    scene.Step();

    Pawn *respawned = scene.SpawnPawn(1, kFar + glm::vec3(0, 0, 10));
    // Without the same object coming back, the checks below would not show that the old entry is
    // gone.
    ASSERT_EQ(respawned, scene.target) << "the same pooled pawn comes back";
    scene.reports = 0;
    scene.Step(3);
    EXPECT_FLOAT_EQ(HitboxScene::ApplyDamages(respawned), 0.0f);
    EXPECT_FALSE(scene.saw->Contains(*respawned->Hitbox()));
    // The bystander has no bumper, so it brings two stays per step, six over the three steps.
    EXPECT_EQ(scene.reports, 3 * 2) << "the bystander's hitbox and motor: it is still ground";
}

// Health drops duplicates, a GenericHitbox does not. In its first step inside, the barrel hears
// five deliveries of 1 each, where a pawn would lose 1.
TEST(DotHurtbox, AnExplosiveBarrelHearsEveryDeliveryWithoutDeduplication) {
    SawScene scene;
    Engine::GameObject *barrelObject = scene.world.CreateGameObject("Barrel");
    barrelObject->SetTag("Hitbox");
    barrelObject->GetTransform().SetPosition(-kFar);
    barrelObject->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto *barrelBox = barrelObject->AddComponent<Engine::BoxCollider>();
    barrelBox->SetIsTrigger(true);
    auto *barrel = barrelObject->AddComponent<Game::GenericHitbox>();
    std::vector<float> heard;
    barrel->SetOnDamage([&](float value) { heard.push_back(value); });
    scene.Step(); // the pawn is in; the barrel moves in next
    barrelObject->GetTransform().SetPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    scene.Step();
    // entry: one; then four stays (three pawn volumes and the barrel) each reach both hitboxes
    ASSERT_EQ(heard.size(), 1u + 4u);
    for (float value : heard) EXPECT_NEAR(value, 50.0f * kStep, 1e-5f);
}

// A hazard ignores the zones: a pawn's ram from this side would do 150 x 0.1 = 15, the blast does
// 150. The push points from the blast to the pawn, (0, 0, -1.5) x 2 = (0, 0, -3).
TEST(EnvironmentHurtbox, HazardsHitWholeForNobodyAndPush) {
    HitboxScene scene;
    Pawn *target = scene.SpawnPawn(1, glm::vec3(0.0f));
    // Both start at values the kill must not report, so the checks fail if the callback never
    // comes.
    int killer = 0;
    Damage::Source source = Damage::Source::Ram;
    target->GetHealth().SetOnKilled([&](int id, Damage::Source s) {
        killer = id;
        source = s;
    });
    Engine::GameObject *blast = scene.world.CreateGameObject("Blast");
    blast->GetTransform().SetPosition(OnGround(0, 1.5f)); // head-on, where a pawn's ram does a tenth
    auto *blastBox = blast->AddComponent<Engine::BoxCollider>();
    blastBox->SetIsTrigger(true);
    blastBox->SetSize(glm::vec3(1.2f));
    auto *explosion = blast->AddComponent<Game::EnvironmentForceHurtbox>();
    explosion->SetDamage(150.0f);
    explosion->SetForce(2.0f);
    explosion->SetForceMode(Engine::ForceMode::VelocityChange);

    scene.Step();
    ExpectNear(HitboxScene::Motor(target)->Velocity(), {0, 0, -3});
    EXPECT_FLOAT_EQ(HitboxScene::ApplyDamages(target), 150.0f) << "no direction";
    EXPECT_EQ(killer, -1);
    EXPECT_EQ(source, Damage::Source::Environment);
}

// Entry and stays go through the same health rule as the saw's, so the step costs 50 x 0.02 = 1.
// With no owner to remember, leaving the volume removes the pawn from the set.
TEST(EnvironmentHurtbox, AHazardsContinuousDamageForgetsEveryPawnThatLeaves) {
    HitboxScene scene;
    Pawn *pawn = scene.SpawnPawn(1, glm::vec3(0.0f));
    Engine::GameObject *flame = scene.world.CreateGameObject("Flame");
    auto *flameBox = flame->AddComponent<Engine::BoxCollider>();
    flameBox->SetIsTrigger(true);
    flameBox->SetSize(glm::vec3(4.0f));
    auto *jet = flame->AddComponent<Game::EnvironmentDotHurtbox>();
    jet->SetDamagePerSecond(50.0f);

    scene.Step();
    EXPECT_NEAR(HitboxScene::ApplyDamages(pawn), 50.0f * kStep, 1e-4f) << "entry and stays: one damage of the step";
    EXPECT_TRUE(jet->Contains(*pawn->Hitbox()));
    pawn->GetTransform()->SetPosition(kFar);
    scene.Step();
    EXPECT_FALSE(jet->Contains(*pawn->Hitbox())) << "no owner to keep";
}

// The collision callback comes for any solid contact, and before the damage callback. Damage needs
// both the "Hitbox" tag and a hitbox component on the object that was hit; the third case has the
// component alone and takes nothing.
TEST(CollisionHurtbox, ReportsEverySolidContactAndHurtsOnlyHitboxes) {
    struct Case {
        const char *tag;
        bool hitbox;
        int expectedDamages;
        const char *meaning;
    };
    const Case cases[] = {
        {"Untagged", false, 0, "a wall: the flight ends, no damage"},
        {"Hitbox", true, 1, "a barrel: the flight ends and it takes the hit"},
        {"Untagged", true, 0, "a hitbox without the tag is not looked at"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        HitboxScene scene;
        Pawn *shooter = scene.SpawnPawn(2, kFar);
        Engine::GameObject *wall = scene.world.CreateGameObject("Wall");
        wall->SetTag(c.tag);
        wall->GetTransform().SetPosition({0, 0, 3});
        // Solid, not a trigger, and its near face is at z = 2.5.
        wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 1});
        std::vector<float> taken;
        if (c.hitbox) wall->AddComponent<Game::GenericHitbox>()->SetOnDamage([&](float v) { taken.push_back(v); });

        Engine::GameObject *bullet = scene.world.CreateGameObject("Bullet");
        bullet->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        auto *body = bullet->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        auto *hurtbox = bullet->AddComponent<Game::CollisionHurtbox>();
        hurtbox->SetOwner(shooter);
        hurtbox->SetDamage(12.0f);
        std::vector<std::string> calls;
        hurtbox->SetOnCollision([&] { calls.emplace_back("collision"); });
        hurtbox->SetOnDamage([&] { calls.emplace_back("damage"); });
        // 20 per second is 0.4 per step. The bullet, with radius 0.2, meets the wall after 2.3 of
        // travel, in about the sixth step.
        body->SetVelocity({0, 0, 20});

        // Runs well past the impact, so a second report while the bullet is at the wall would show
        // up in the list.
        scene.Step(15);
        std::vector<std::string> expected{"collision"};
        if (c.expectedDamages) expected.emplace_back("damage");
        EXPECT_EQ(calls, expected);
        // An assert, because the value below is read from the list.
        ASSERT_EQ(static_cast<int>(taken.size()), c.expectedDamages);
        if (!taken.empty()) {
            EXPECT_FLOAT_EQ(taken[0], 12.0f) << "no direction for a barrel";
        }
    }
}
