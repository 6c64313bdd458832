// Sections: palette and prop shapes; building the book; dressing by kind
// (cars, pawn and indicator, pickups, weapons and skills); arena; effects
// and wrecks.
#include "content/art/ArtBook.h"

#include "combat/MaterialEditor.h"
#include "combat/MovementIndicator.h"
#include "combat/Pawn.h"
#include "content/PawnTemplates.h"
#include "content/SkillTemplates.h"
#include "content/art/ArenaModel.h"
#include "content/art/Bobber.h"
#include "content/art/CarModels.h"
#include "content/art/Flare.h"
#include "content/art/GroundPin.h"
#include "content/art/HazardModels.h"
#include "content/art/MeshBuilder.h"
#include "content/art/ParticleLooks.h"
#include "content/art/RotationFollower.h"
#include "content/art/TrailRestart.h"
#include "content/art/UserMarker.h"
#include "content/art/WreckView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "skills/Armor.h"
#include "skills/Cannon.h"
#include "skills/CannonBall.h"
#include "skills/Explosion.h"
#include "skills/MachineGun.h"
#include "skills/MachineGunBullet.h"
#include "skills/PickupableWithSkill.h"
#include "skills/RepairKit.h"
#include "skills/SawBlade.h"
#include "skills/Shield.h"
#include "skills/ShieldPickup.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string_view>

namespace Zindar::Content::Art {

using namespace Quorv::Zindar;

namespace {

// ---- palette and prop shapes

const glm::vec4 kWhite{1.0f};
// These colours are written into the vertices through the MeshBuilder calls, so one mesh can show
// several of them while drawn with a single, mostly white material.
const glm::vec4 kGunmetal{0.22f, 0.23f, 0.26f, 1.0f};
const glm::vec4 kHazard{1.0f, 0.55f, 0.1f, 1.0f};
const glm::vec4 kSteelColor{0.78f, 0.8f, 0.84f, 1.0f};

// Turns a filled builder into a mesh on the heap. The caller gets ownership: the constructor
// passes it on to Own, while CarMeshes and DressArena keep it in their cache entries.
std::unique_ptr<Engine::Mesh> Make(const char *name, const MeshBuilder &builder) {
    auto mesh = std::make_unique<Engine::Mesh>(name);
    builder.Build(*mesh);
    return mesh;
}

MeshBuilder Arrow() {
    MeshBuilder b;
    b.FlatQuad({0.0f, 0.0f, -0.25f}, 0.32f, 1.0f, 0.0f, kWhite);
    // Placement is set after the shaft, so it moves the head alone. A turn of -90 degrees about Y
    // takes +X to +Z, which puts the triangle's tip at z = 0.45 + 0.6 = 1.05 and its back edge at
    // z = 0.45 - 0.3 = 0.15.
    b.SetPlacement(glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 0.45f}), glm::radians(-90.0f), {0, 1, 0}));
    b.FlatRing(glm::vec3(0.0f), 0.0f, 0.6f, 3, kWhite); // a triangle, its tip ahead
    return b;
}

// Built with the barrel along +Z and the base standing on y = 0. Cylinders are placed by their
// middle: the barrel runs from z = 0 to 1.0, and the muzzle band from 0.89 to 1.01, so its end
// face stands just ahead of the barrel's instead of sharing its plane.
MeshBuilder Cannon() {
    MeshBuilder b;
    b.Cylinder({0.0f, 0.08f, 0.0f}, {0, 1, 0}, 0.34f, 0.16f, 12, kGunmetal);
    b.Box({0.0f, 0.2f, 0.05f}, {0.34f, 0.16f, 0.4f}, kGunmetal);
    b.Cylinder({0.0f, 0.2f, 0.5f}, {0, 0, 1}, 0.13f, 1.0f, 10, kGunmetal);
    b.Cylinder({0.0f, 0.2f, 0.95f}, {0, 0, 1}, 0.17f, 0.12f, 10, kHazard);
    return b;
}

MeshBuilder MachineGun() {
    MeshBuilder b;
    b.Cylinder({0.0f, 0.06f, 0.0f}, {0, 1, 0}, 0.26f, 0.12f, 10, kGunmetal);
    b.Box({0.0f, 0.12f, 0.3f}, {0.3f, 0.18f, 0.55f}, kGunmetal);
    b.Box({0.0f, 0.23f, 0.2f}, {0.12f, 0.06f, 0.25f}, kHazard);
    // The step of 2 gives side = -1 and +1, one barrel each. A barrel runs from z = 0.525 to 1.475
    // and the body ends at 0.575, so the barrels start 0.05 inside it and no gap shows.
    for (int side = -1; side <= 1; side += 2)
        b.Cylinder({static_cast<float>(side) * 0.07f, 0.1f, 1.0f}, {0, 0, 1}, 0.045f, 0.95f, 6, kSteelColor);
    return b;
}

// The disc lies flat with its axis along Y. The hub is longer along that axis than the disc is
// thick, so it stands out on both faces.
MeshBuilder Saw() {
    MeshBuilder b;
    b.ToothedDisc(glm::vec3(0.0f), 0.6f, 0.12f, 14, 0.05f, kSteelColor);
    b.Cylinder(glm::vec3(0.0f), {0, 1, 0}, 0.14f, 0.12f, 8, kHazard);
    return b;
}

// ---- pickup icons, each in its own colours; the glow comes from the material

MeshBuilder ArmorIcon() {
    MeshBuilder b;
    // Corners go round the bottom first, then round the top from the same starting corner. Keep
    // that order when changing the shape, as the faces are made from it.
    const glm::vec3 plate[8] = {{-0.36f, -0.3f, -0.07f}, {0.36f, -0.3f, -0.07f},  {0.36f, -0.3f, 0.07f},
                                {-0.36f, -0.3f, 0.07f},  {-0.36f, 0.38f, -0.07f}, {0.36f, 0.38f, -0.07f},
                                {0.36f, 0.38f, 0.07f},   {-0.36f, 0.38f, 0.07f}};
    b.Hexahedron(plate, {0.5f, 0.66f, 0.95f, 1.0f});
    // Hangs from the plate's lower edge at y = -0.3 and brings the shield to a point at y = -0.6.
    b.Cone({0.0f, -0.3f, 0.0f}, {0, -1, 0}, 0.36f, 0.3f, 4, {0.5f, 0.66f, 0.95f, 1.0f});
    // Two bars tilted by -40 and +40 degrees form a V: their inner ends meet near x = 0 and their
    // outer ends rise. They are 0.17 deep against the plate's 0.14, so they show by 0.015 on the
    // front and on the back.
    for (int side = -1; side <= 1; side += 2) {
        b.SetPlacement(glm::rotate(glm::translate(glm::mat4(1.0f), {static_cast<float>(side) * 0.12f, 0.02f, 0.0f}),
                                   glm::radians(static_cast<float>(side) * 40.0f), {0, 0, 1}));
        b.Box(glm::vec3(0.0f), {0.34f, 0.08f, 0.17f}, kWhite);
    }
    return b;
}

MeshBuilder RepairIcon() {
    MeshBuilder b;
    const glm::vec4 green{0.2f, 0.75f, 0.3f, 1.0f};
    b.Box(glm::vec3(0.0f), {0.62f, 0.44f, 0.44f}, green);
    b.Box({0.0f, 0.27f, 0.0f}, {0.2f, 0.1f, 0.06f}, kGunmetal); // the handle
    // A cross on the front and one on the back. The box's faces lie at z = 0.22 and -0.22; a bar
    // 0.02 thick centred on 0.225 spans 0.215 to 0.235, so it is sunk a little and stands out by
    // 0.015.
    for (float z : {-0.225f, 0.225f}) {
        b.Box({0.0f, 0.0f, z}, {0.34f, 0.1f, 0.02f}, kWhite);
        b.Box({0.0f, 0.0f, z}, {0.1f, 0.34f, 0.02f}, kWhite);
    }
    return b;
}

MeshBuilder ShieldIcon() {
    MeshBuilder b;
    b.Sphere(glm::vec3(0.0f), 0.3f, 6, 10, {0.45f, 0.88f, 1.0f, 1.0f});
    // The ring's inner edge is at 0.42 - 0.045 = 0.375, which leaves 0.075 clear round the ball of
    // radius 0.3.
    b.Torus(glm::vec3(0.0f), {0.3f, 1.0f, 0.0f}, 0.42f, 0.045f, 20, 5, kWhite);
    return b;
}

MeshBuilder CannonIcon() {
    MeshBuilder b;
    b.Sphere(glm::vec3(0.0f), 0.3f, 6, 10, {0.16f, 0.16f, 0.19f, 1.0f});
    // The fuse is 0.14 long and centred at y = 0.33, so its lower end is buried in the ball of
    // radius 0.3 and the joint stays hidden.
    b.Cylinder({0.0f, 0.33f, 0.0f}, {0.3f, 1.0f, 0.0f}, 0.04f, 0.14f, 5, kHazard);
    return b;
}

MeshBuilder GunIcon() {
    MeshBuilder b;
    // Three rounds side by side at x = -0.2, 0 and 0.2. Each case spans y = -0.23 to 0.13, and the
    // tip's cone starts exactly where it ends.
    for (int i = -1; i <= 1; ++i) {
        const float x = static_cast<float>(i) * 0.2f;
        b.Cylinder({x, -0.05f, 0.0f}, {0, 1, 0}, 0.075f, 0.36f, 8, {0.88f, 0.66f, 0.22f, 1.0f});
        b.Cone({x, 0.13f, 0.0f}, {0, 1, 0}, 0.075f, 0.17f, 8, {0.8f, 0.42f, 0.2f, 1.0f});
    }
    return b;
}

MeshBuilder SawIcon() {
    MeshBuilder b;
    // Set before both shapes, so disc and hub turn together from lying flat to standing.
    b.SetPlacement(glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0})); // upright, facing ahead
    b.ToothedDisc(glm::vec3(0.0f), 0.4f, 0.09f, 12, 0.06f, kSteelColor);
    b.Cylinder(glm::vec3(0.0f), {0, 1, 0}, 0.1f, 0.09f, 8, {0.9f, 0.2f, 0.25f, 1.0f});
    return b;
}

// Adapts a function that fills a builder it is given, such as CarModels::BuildWheel, to one that
// returns a builder, so the result can go straight into Make.
MeshBuilder Single(void (*shape)(MeshBuilder &)) {
    MeshBuilder b;
    shape(b);
    return b;
}

} // namespace

// ---- building the book

ArtBook::ArtBook() : _hazards(std::make_unique<HazardModels>()) {
    // Looks shared by many objects are made once here and reached through plain pointers. Car
    // bodies and arenas are left out: their shape depends on a hit box or a layout, so CarMeshes
    // and DressArena build them on first use.
    _trim = OwnMaterial("Trim", kWhite, 0.35f, glm::vec3(0.0f));
    // matte: a glossy square washes out to white under the sun seen from above
    _minimapIconMaterial = OwnMaterial("MinimapIcon", {0.85f, 0.85f, 0.85f, 1.0f}, 0.0f, glm::vec3(0.0f));
    {
        // each book its own mesh: what the renderer uploads belongs to that window
        auto icon = std::make_unique<Engine::Mesh>("MinimapIcon");
        Engine::Mesh::BuildPlane(*icon, PawnTemplates::kMinimapIconSize);
        _minimapIcon = Own(std::move(icon));
    }
    _lamp = OwnMaterial("Headlight", kWhite, 0.6f, {0.75f, 0.7f, 0.5f});
    _rubber = OwnMaterial("Wheel", kWhite, 0.15f, glm::vec3(0.0f));
    _charred = OwnMaterial("Charred", {0.62f, 0.58f, 0.54f, 1.0f}, 0.05f, glm::vec3(0.0f));
    _userGlow = OwnMaterial("UserGlow", {0.3f, 0.9f, 1.0f, 0.8f}, 0.2f, {0.15f, 0.6f, 0.8f});
    _metal = OwnMaterial("Metal", kWhite, 0.55f, glm::vec3(0.0f));
    _steel = OwnMaterial("SawSteel", kWhite, 0.9f, {0.05f, 0.05f, 0.05f});
    _ballMaterial = OwnMaterial("CannonBall", {0.16f, 0.16f, 0.18f, 1.0f}, 0.7f, {0.3f, 0.1f, 0.0f});
    _tracerHead = OwnMaterial("Tracer", {1.0f, 0.85f, 0.4f, 1.0f}, 0.0f, {3.0f, 2.2f, 0.8f});
    _fire = OwnMaterial("Fireball", {1.0f, 0.55f, 0.15f, 0.7f}, 0.0f, {4.0f, 1.8f, 0.4f});
    _shield = OwnMaterial("ShieldBubble", {0.35f, 0.85f, 1.0f, 0.26f}, 0.9f, {0.08f, 0.3f, 0.45f});
    _floor = OwnMaterial("Floor", kWhite, 0.12f, glm::vec3(0.0f));
    _markings = OwnMaterial("Markings", kWhite, 0.1f, glm::vec3(0.0f));
    _solids = OwnMaterial("Solids", kWhite, 0.25f, glm::vec3(0.0f));
    // The base stays white so the icon's own vertex colours show, and the tint comes in as
    // emission at 55 percent. For the armour glow, {0.35, 0.6, 1.0} gives about {0.19, 0.33,
    // 0.55}.
    const auto glow = [this](const char *name, glm::vec3 color) {
        return OwnMaterial(name, kWhite, 0.5f, color * 0.55f);
    };
    _armorGlow = glow("ArmorGlow", {0.35f, 0.6f, 1.0f});
    _repairGlow = glow("RepairGlow", {0.3f, 0.95f, 0.4f});
    _shieldGlow = glow("ShieldGlow", {0.3f, 0.9f, 1.0f});
    _cannonGlow = glow("CannonGlow", {1.0f, 0.5f, 0.15f});
    _gunGlow = glow("MachineGunGlow", {1.0f, 0.85f, 0.2f});
    _sawGlow = glow("SawBladeGlow", {1.0f, 0.3f, 0.3f});
    _skillGlow = glow("SkillGlow", {0.8f, 0.8f, 0.9f});
    // One paint for each car type, kept in _paint by type rather than in _materials. The loop
    // relies on the types being numbered from 0 to kCarTypes - 1; a type outside that range would
    // get no paint here, and DressCar takes its paint from this table.
    for (int t = 0; t < kCarTypes; ++t) {
        const auto type = static_cast<CarType>(t);
        _paint[Index(type)] = std::make_unique<Engine::Material>("Paint", CarModels::PaintColor(type));
        _paint[Index(type)]->SetSmoothness(0.6f);
    }

    _wheel = Own(Make("Wheel", Single(CarModels::BuildWheel)));
    _arrow = Own(Make("MovementArrow", Arrow()));
    MeshBuilder ring;
    ring.FlatRing({0.0f, 0.03f, 0.0f}, 2.45f, 2.75f, 40, kWhite);
    _userRing = Own(Make("UserRing", ring));
    MeshBuilder ball;
    ball.Sphere(glm::vec3(0.0f), 0.3f, 6, 10, kWhite);
    _ball = Own(Make("CannonBall", ball));
    MeshBuilder bullet;
    bullet.Box(glm::vec3(0.0f), {0.07f, 0.07f, 0.45f}, kWhite);
    _bullet = Own(Make("Bullet", bullet));
    MeshBuilder fireball;
    // Radius 1, so that a scale factor equals a radius in metres; Dress hands the explosion's real
    // radius to Flare.
    fireball.Sphere(glm::vec3(0.0f), 1.0f, 8, 12, kWhite);
    _fireball = Own(Make("Fireball", fireball));
    _cannon = Own(Make("Cannon", Cannon()));
    _machineGun = Own(Make("MachineGun", MachineGun()));
    _saw = Own(Make("SawBlade", Saw()));
    MeshBuilder arm;
    // The box is centred at half the reach, so the arm starts at x = 0, on the hinge, and extends
    // along +X. DressSawBlade depends on this when it turns the arm round for a blade on the other
    // side.
    arm.Box({SkillTemplates::kBladeReach * 0.5f, 0.0f, 0.0f}, {SkillTemplates::kBladeReach, 0.08f, 0.14f}, kGunmetal);
    _sawArm = Own(Make("SawArm", arm));
    MeshBuilder bubble;
    bubble.Sphere(glm::vec3(0.0f), 2.7f, 10, 18, kWhite);
    _bubble = Own(Make("ShieldBubble", bubble));
    MeshBuilder rim;
    // Same radius as the bubble, so the rim's tube straddles the bubble's surface at its equator.
    // Change both radii together.
    rim.Torus(glm::vec3(0.0f), {0, 1, 0}, 2.7f, 0.05f, 36, 5, kWhite);
    _bubbleRim = Own(Make("ShieldRim", rim));
    MeshBuilder halo;
    halo.Torus(glm::vec3(0.0f), {0, 1, 0}, 0.62f, 0.04f, 24, 5, kWhite);
    _pickupRing = Own(Make("PickupHalo", halo));
    _armorIcon = Own(Make("ArmorIcon", ArmorIcon()));
    _repairIcon = Own(Make("RepairIcon", RepairIcon()));
    _shieldIcon = Own(Make("ShieldIcon", ShieldIcon()));
    _cannonIcon = Own(Make("CannonIcon", CannonIcon()));
    _gunIcon = Own(Make("MachineGunIcon", GunIcon()));
    _sawIcon = Own(Make("SawBladeIcon", SawIcon()));
    MeshBuilder orb;
    // The fallback icon, for skill pickups whose name matches none of the known skills in Dress.
    orb.Sphere(glm::vec3(0.0f), 0.3f, 6, 10, kWhite);
    _skillIcon = Own(Make("SkillIcon", orb));
}

// Defined here because deleting through the unique_ptr needs HazardModels as a complete type,
// which this file includes.
ArtBook::~ArtBook() = default;

// The returned pointer stays valid for the life of the book: when the vector grows it moves the
// unique_ptrs, not the meshes they point to.
Engine::Mesh *ArtBook::Own(std::unique_ptr<Engine::Mesh> mesh) {
    _meshes.push_back(std::move(mesh));
    return _meshes.back().get();
}

// Stores the material as Own stores a mesh, so the pointer keeps its value as more are added. The
// materials are shared: a change made through one user's pointer shows on every object drawn with
// it.
Engine::Material *ArtBook::OwnMaterial(std::string name, glm::vec4 color, float smoothness, glm::vec3 emission) {
    auto material = std::make_unique<Engine::Material>(std::move(name), color);
    material->SetSmoothness(smoothness);
    material->SetEmission(emission);
    _materials.push_back(std::move(material));
    return _materials.back().get();
}

// The building block of the dressing methods: a child object with one mesh and one material. Pass
// moving as true for what travels with a body, so it is drawn interpolated between steps, and
// false for static geometry. Mesh and material stay owned by the book. The returned object lets
// the caller place it, switch off its shadow or add components.
Engine::GameObject *ArtBook::Part(Engine::World &world, Engine::Transform &parent, const char *name, Engine::Mesh *mesh,
                                  Engine::Material *material, bool moving) const {
    Engine::GameObject *part = world.CreateGameObject(name, &parent);
    part->AddComponent<Engine::MeshRenderer>(mesh, material)->SetInterpolated(moving);
    return part;
}

// ---- dressing by kind

Engine::Prefab::Dresser ArtBook::Dresser() const {
    // The function captures this book by pointer, so the book must outlive every prefab that holds
    // the dresser and must stay at its address.
    return [this](Engine::World &world, Engine::GameObject &root) { Dress(world, root); };
}

// Picks the look by which component the root carries, and the first match wins: hazards are asked
// first, then the tests run from top to bottom. A root with both Car and Pawn would therefore be
// dressed as a car. A root that matches nothing is left as it is, without an error.
void ArtBook::Dress(Engine::World &world, Engine::GameObject &root) const {
    if (_hazards->Dress(world, root)) return;
    Engine::Transform &t = root.GetTransform();
    if (const auto *car = root.GetComponent<Game::Car>()) return DressCar(world, root, *car);
    if (root.GetComponent<Game::Pawn>()) return DressPawn(world, root);
    // The look hangs under the template's own "Arrow" node and so follows it. If that node is
    // missing nothing is drawn, but the root still counts as handled.
    if (root.GetComponent<Game::MovementIndicator>()) {
        if (Engine::Transform *arrow = t.Find("Arrow"))
            Part(world, *arrow, "ArrowLook", _arrow, _userGlow, true)
                ->GetComponent<Engine::MeshRenderer>()
                ->SetCastShadows(false);
        return;
    }
    if (root.GetComponent<Projectiles::CannonBall>()) {
        Part(world, t, "Ball", _ball, _ballMaterial, true);
        auto *trail = root.AddComponent<Engine::TrailRenderer>(24);
        trail->SetAlignment(Engine::TrailRenderer::Alignment::View);
        // Alpha blending lets this grey trail darken what is behind it; the bullet's trail below
        // uses additive blending, which can only brighten, as suits a glowing tracer.
        trail->SetBlend(Engine::TrailRenderer::BlendMode::Alpha);
        trail->SetColor({0.5f, 0.48f, 0.45f, 0.5f});
        trail->SetWidth(0.4f);
        trail->SetTime(0.35f);
        trail->SetEmitting(true);
        root.AddComponent<TrailRestart>();
        return;
    }
    if (root.GetComponent<Projectiles::MachineGunBullet>()) {
        Part(world, t, "Slug", _bullet, _tracerHead, true)->GetComponent<Engine::MeshRenderer>()->SetCastShadows(false);
        auto *trail = root.AddComponent<Engine::TrailRenderer>(16);
        trail->SetAlignment(Engine::TrailRenderer::Alignment::View);
        trail->SetBlend(Engine::TrailRenderer::BlendMode::Additive);
        trail->SetColor({1.0f, 0.8f, 0.35f, 1.0f});
        trail->SetWidth(0.09f);
        trail->SetTime(0.1f);
        trail->SetEmitting(true);
        root.AddComponent<TrailRestart>();
        return;
    }
    if (root.GetComponent<Game::Explosion>()) {
        Engine::GameObject *ball = Part(world, t, "Fireball", _fireball, _fire, false);
        ball->GetComponent<Engine::MeshRenderer>()->SetCastShadows(false);
        // The fireball takes its size from the explosion's own collider, so what is seen matches
        // the volume. Without a collider the radius is 1 metre.
        const auto *volume = root.GetComponent<Engine::SphereCollider>();
        ball->AddComponent<Flare>()->SetRadius(volume ? volume->Radius() : 1.0f);
        return;
    }
    if (root.GetComponent<Skills::Cannon>()) {
        Part(world, t, "Turret", _cannon, _metal, true);
        return;
    }
    if (root.GetComponent<Skills::MachineGun>()) {
        Part(world, t, "Turret", _machineGun, _metal, true);
        return;
    }
    if (root.GetComponent<Skills::SawBlade>()) return DressSawBlade(world, root);
    // This is the active skill, worn as a bubble round its owner. Pickupables::Shield further down
    // is a different type and gets an icon instead.
    if (root.GetComponent<Skills::Shield>()) {
        Engine::GameObject *bubble = Part(world, t, "Bubble", _bubble, _shield, true);
        bubble->GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
        bubble->GetComponent<Engine::MeshRenderer>()->SetCastShadows(false);
        // The rim is a child of the bubble, not of the root, so it shares the 0.9 lift and stays
        // on the equator.
        Part(world, bubble->GetTransform(), "Rim", _bubbleRim, _shieldGlow, true)
            ->GetComponent<Engine::MeshRenderer>()
            ->SetCastShadows(false);
        return;
    }
    if (root.GetComponent<Pickupables::Armor>()) return DressPickup(world, root, _armorIcon, _armorGlow);
    if (root.GetComponent<Pickupables::RepairKit>()) return DressPickup(world, root, _repairIcon, _repairGlow);
    if (root.GetComponent<Pickupables::Shield>()) return DressPickup(world, root, _shieldIcon, _shieldGlow);
    if (root.GetComponent<Pickupables::PickupableWithSkill>()) {
        // the skill inside is a template detail; the pickups are named for it
        const std::string_view name = root.Name();
        // These are case-sensitive searches for a part of the name, tried in this order. Renaming
        // a pickup so that no word matches does not fail; it falls through to the plain orb.
        if (name.find("Cannon") != std::string_view::npos) return DressPickup(world, root, _cannonIcon, _cannonGlow);
        if (name.find("MachineGun") != std::string_view::npos) return DressPickup(world, root, _gunIcon, _gunGlow);
        if (name.find("SawBlade") != std::string_view::npos) return DressPickup(world, root, _sawIcon, _sawGlow);
        return DressPickup(world, root, _skillIcon, _skillGlow);
    }
}

const ArtBook::CarLook &ArtBook::CarMeshes(CarType type, glm::vec3 size) const {
    CarLook &look = _cars[Index(type)];
    if (look.paint) {
        if (look.size != size)
            Engine::Log::Error("Car art: a second car of one type with another hit box; it wears the first one's body");
        return look;
    }
    // One builder for each material the body is drawn with; DressCar makes a separate part from
    // each.
    MeshBuilder paint, trim, lamps;
    CarModels::Build(type, size, {&paint, &trim, &lamps});
    look.size = size;
    look.paint = Make("CarPaint", paint);
    look.trim = Make("CarTrim", trim);
    look.lamps = Make("CarLamps", lamps);

    // the wreck: everything in one mesh, the paint burnt nearly black
    MeshBuilder wreck, wheel;
    CarModels::BuildWheel(wheel);
    const glm::vec4 paintColor = CarModels::PaintColor(type);
    // 30 percent of the paint remains under 70 percent soot, so wrecks of different types can
    // still be told apart. A red channel of 1.0 becomes 0.3 + 0.063 = 0.363.
    const glm::vec4 burnt = glm::mix(paintColor, glm::vec4(0.09f, 0.08f, 0.07f, 1.0f), 0.7f);
    // The body must go in before the wheel loop sets a placement, or it would be shifted along
    // with a wheel.
    wreck.Append(paint, burnt);
    wreck.Append(trim, glm::vec4(0.45f, 0.42f, 0.4f, 1.0f));
    wreck.Append(lamps, glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    // Wheel places are worked out from the hit box alone, not read from the template's tyre nodes.
    // A box 2 wide and 4 long puts them at x = 1 and -1, z = 1.4 and -1.4, with the front at +z.
    const float x = size.x * 0.5f, z = size.z * 0.35f;
    std::vector<glm::vec3> wheels{{-x, CarModels::kWheelRadius, -z}, {x, CarModels::kWheelRadius, -z}};
    if (CarModels::HasSingleFrontWheel(type))
        wheels.push_back({0.0f, CarModels::kWheelRadius, z});
    else
        wheels.insert(wheels.end(), {{-x, CarModels::kWheelRadius, z}, {x, CarModels::kWheelRadius, z}});
    for (const glm::vec3 &at : wheels) {
        // sagging a little: a wreck sits on flat tyres
        wreck.SetPlacement(glm::translate(glm::mat4(1.0f), at - glm::vec3(0.0f, 0.08f, 0.0f)));
        wreck.Append(wheel, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    }
    look.wreck = Make("CarWreck", wreck);
    return look;
}

// Gives 0 until a car of this type has been dressed, since it reads the cache without filling it.
// The shared wheel mesh counts once for each wheel, and the wreck is not counted. Body indices of
// 960 and four wheels of 240 make 1920, or 640 triangles.
std::size_t ArtBook::CarTriangles(CarType type) const {
    const CarLook &look = _cars[Index(type)];
    if (!look.paint) return 0;
    const int wheels = CarModels::HasSingleFrontWheel(type) ? 3 : 4;
    return (look.paint->Indices().size() + look.trim->Indices().size() + look.lamps->Indices().size() +
            _wheel->Indices().size() * static_cast<std::size_t>(wheels)) /
           3;
}

void ArtBook::DressCar(Engine::World &world, Engine::GameObject &root, const Game::Car &car) const {
    const CarType type = car.CarType();
    // This call also builds the type's wreck mesh, which DressWreck later depends on.
    const CarLook &look = CarMeshes(type, car.Data().HitboxSize());
    Engine::Transform &t = root.GetTransform();
    Engine::Material *paint = _paint[Index(type)].get();
    Part(world, t, "Paint", look.paint.get(), paint, true);
    Part(world, t, "Trim", look.trim.get(), _trim, true);
    Part(world, t, "Lamps", look.lamps.get(), _lamp, true)->GetComponent<Engine::MeshRenderer>()->SetCastShadows(false);
    // the shop greys a locked car out (every car of its type shares the paint)
    auto *editor = root.AddComponent<Game::MaterialEditor>();
    editor->SetMaterials({paint, _trim});
    editor->SetDisabledColor({0.22f, 0.22f, 0.25f, 1.0f});

    // the template's own tyre nodes turn and steer the wheels
    const Engine::Transform *firstFront = nullptr;
    // Wheels found here are added under the tyre nodes, not under the root whose children are
    // being walked. The parts added above are children too, but their names match neither branch.
    for (Engine::Transform *child : t.Children()) {
        Engine::GameObject &node = *child->GetGameObject();
        if (node.Name() == "Steering") {
            Engine::Transform *tyre = child->Find("FrontTire");
            if (!tyre) continue;
            // Remembered as the source of spin and steering for a car drawn with one front wheel.
            // Such a car gets no wheel on its steering nodes.
            if (!firstFront) firstFront = tyre;
            if (!CarModels::HasSingleFrontWheel(type)) Part(world, *tyre, "Wheel", _wheel, _rubber, true);
        } else if (node.Name() == "BackTire") {
            Part(world, *child, "Wheel", _wheel, _rubber, true);
            if (Engine::Transform *skid = child->Find("SkidTrail")) {
                if (auto *trail = skid->GetGameObject()->GetComponent<Engine::TrailRenderer>()) {
                    trail->SetAlignment(Engine::TrailRenderer::Alignment::Flat);
                    trail->SetBlend(Engine::TrailRenderer::BlendMode::Alpha);
                    trail->SetColor({0.04f, 0.04f, 0.045f, 0.6f});
                    trail->SetWidth(0.24f);
                    trail->SetTime(2.0f);
                }
                // The skid node hangs under a tyre that turns, so the pin is given the car's own
                // transform and the tyre's height above the car's origin to work from.
                skid->GetGameObject()->AddComponent<GroundPin>()->Configure(&t, child->LocalPosition().y);
            }
        }
    }
    // Done after the loop because it adds a child to the root, which could upset a walk over the
    // root's children. The wheel takes height and z from the first Steering node but sits at x =
    // 0: a node at (-0.8, 0.35, 1.3) gives (0, 0.35, 1.3). Its rotation comes from the tyre
    // through the follower, as it is not a child of it.
    if (CarModels::HasSingleFrontWheel(type) && firstFront) {
        Engine::GameObject *wheel = Part(world, t, "FrontWheel", _wheel, _rubber, true);
        const glm::vec3 at = firstFront->Parent()->LocalPosition();
        wheel->GetTransform().SetLocalPosition({0.0f, at.y, at.z});
        wheel->AddComponent<RotationFollower>()->SetSource(firstFront);
    }
}

void ArtBook::DressPawn(Engine::World &world, Engine::GameObject &root) const {
    Engine::Transform &t = root.GetTransform();
    // the leader's crown is drawn by the label over the pawn; the minimap
    // icon is seen by the map camera only
    if (Engine::Transform *icon = t.Find("MinimapIcon")) {
        auto *mark = icon->GetGameObject()->AddComponent<Engine::MeshRenderer>(_minimapIcon, _minimapIconMaterial);
        mark->SetInterpolated(true); // drawn with the car; the label follows it
        mark->SetCastShadows(false);
        mark->SetReceiveShadows(false);
    }
    // UserMarker sits on a parent object of its own rather than on the ring, so hiding the ring
    // does not switch off the component that holds it. The ring starts hidden.
    Engine::GameObject *marker = world.CreateGameObject("UserMarker", &t);
    Engine::GameObject *ring = Part(world, marker->GetTransform(), "UserRing", _userRing, _userGlow, true);
    ring->GetComponent<Engine::MeshRenderer>()->SetCastShadows(false);
    ring->SetActive(false);
    marker->AddComponent<UserMarker>()->Configure(root.GetComponent<Game::Pawn>(), ring);
}

void ArtBook::DressPickup(Engine::World &world, Engine::GameObject &root, Engine::Mesh *icon,
                          Engine::Material *glow) const {
    // Icon and halo hang under a node of their own, so Bobber works on that node and the pickup's
    // root keeps its place.
    Engine::GameObject *look = world.CreateGameObject("Look", &root.GetTransform());
    look->AddComponent<Bobber>()->Configure(0.55f, 0.15f, 90.0f, 0.6f);
    Part(world, look->GetTransform(), "Icon", icon, glow, true);
    Part(world, look->GetTransform(), "Halo", _pickupRing, glow, true)
        ->GetComponent<Engine::MeshRenderer>()
        ->SetCastShadows(false);
}

void ArtBook::DressSawBlade(Engine::World &world, Engine::GameObject &root) const {
    // Each side is handled by itself: if a hinge or its blade is missing, that side stays
    // undressed and the other still gets its look.
    for (const auto &[hingeName, bladeName] : {std::pair{"LeftHinge", "LeftBlade"}, {"RightHinge", "RightBlade"}}) {
        Engine::Transform *hinge = root.GetTransform().Find(hingeName);
        Engine::Transform *blade = hinge ? hinge->Find(bladeName) : nullptr;
        if (!blade) continue;
        // The disc belongs to the blade and turns with it, while the arm belongs to the hinge and
        // does not share the blade's own rotation.
        Part(world, *blade, "Disc", _saw, _steel, true);
        Engine::GameObject *arm = Part(world, *hinge, "Arm", _sawArm, _metal, true);
        // the arm reaches from the hinge to the blade, on whichever side that is
        if (blade->LocalPosition().x < 0.0f) arm->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
}

// ---- arena

void ArtBook::DressArena(Engine::World &world, Engine::GameObject &geometry, const ArenaLayout &layout) const {
    // Meshes are cached by the layout's name alone. A second layout under the same name, or the
    // same one changed later, gets the meshes built first, so names must be unique.
    auto found =
        std::find_if(_arenas.begin(), _arenas.end(), [&](const ArenaLook &a) { return a.name == layout.name; });
    if (found == _arenas.end()) {
        MeshBuilder floor, paint, solids;
        ArenaModel::BuildFloor(layout, floor);
        ArenaModel::BuildMarkings(layout, paint);
        for (const ArenaLayout::Spawner &spawner : layout.spawners) {
            // where pickups appear: a yellow ring round a dark pad
            const glm::vec3 at(spawner.position.x, ArenaModel::kPaintLift, spawner.position.z);
            // Pad and ring join the markings mesh, so they need no extra part. The spawner's
            // height is ignored and they lie at floor level. The ring is 0.002 higher than the
            // pad, 0.008 in all, so surfaces in one plane do not flicker against other markings.
            paint.FlatRing(at, 0.0f, 1.1f, 20, {0.22f, 0.22f, 0.24f, 1.0f});
            paint.FlatRing(at + glm::vec3(0.0f, 0.002f, 0.0f), 1.1f, 1.4f, 20, {1.0f, 0.8f, 0.1f, 1.0f});
        }
        ArenaModel::BuildSolids(layout, solids);
        MeshBuilder land, scenery;
        ArenaModel::BuildSurroundings(layout, land, scenery);
        ArenaLook look;
        look.name = layout.name;
        look.floor = Make("ArenaFloor", floor);
        look.markings = Make("ArenaMarkings", paint);
        look.solids = Make("ArenaSolids", solids);
        look.land = Make("ArenaLand", land);
        look.scenery = Make("ArenaScenery", scenery);
        _arenas.push_back(std::move(look));
        // push_back may have moved the storage and made found invalid, so it is set again to the
        // new last entry. Mesh pointers given to earlier renderers stay good, since the meshes are
        // held by unique_ptr.
        found = _arenas.end() - 1;
    }
    Engine::Transform &t = geometry.GetTransform();
    // The parts are made anew on each call, even when the meshes come from the cache. Arena parts
    // do not move, so none is interpolated; the flat ones cast no shadow, while solids and scenery
    // do.
    Part(world, t, "FloorLook", found->floor.get(), _floor, false)
        ->GetComponent<Engine::MeshRenderer>()
        ->SetCastShadows(false);
    Part(world, t, "Markings", found->markings.get(), _markings, false)
        ->GetComponent<Engine::MeshRenderer>()
        ->SetCastShadows(false);
    Part(world, t, "Solids", found->solids.get(), _solids, false);
    Part(world, t, "Land", found->land.get(), _floor, false)
        ->GetComponent<Engine::MeshRenderer>()
        ->SetCastShadows(false);
    Part(world, t, "Scenery", found->scenery.get(), _solids, false);
}

// ---- effects and wrecks

void ArtBook::DressEffect(Engine::GameObject &system, EffectType type) const { ParticleLooks::Dress(system, type); }

// Takes the wreck mesh from the cache but does not build it, so a car of this type must have been
// dressed by this book before. If the mesh or the particle system is missing, an error is logged
// and the system is left without a view.
void ArtBook::DressWreck(Engine::World &world, Engine::GameObject &system, CarType type) const {
    const CarLook &look = _cars[Index(type)];
    const auto *emitter = system.GetComponent<Engine::ParticleSystem>();
    if (!look.wreck || !emitter) {
        Engine::Log::Error("Car art: no wreck look for car type {}; its wrecks stay unseen", static_cast<int>(type));
        return;
    }
    // The view is handed a plain pointer to the mesh, which stays owned by the book's cache entry
    // and is shared by the wrecks of this type.
    system.AddComponent<WreckView>()->Build(world, emitter, look.wreck.get(), _charred);
}

} // namespace Zindar::Content::Art
