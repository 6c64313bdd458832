/*
 * Gives the arena's hazards their looks. The constructor builds the shared meshes and materials
 * once, and Dress then tells a hazard by the component on its root and hangs child objects with
 * renderers on it. Those children only borrow the meshes and materials, so this object must
 * outlive what it has dressed. Saw slots are the exception to building up front: their mesh
 * depends on the blade's radius, so each is made when a radius first turns up and is kept for
 * later copies.
 */
#include "content/art/HazardModels.h"

#include "content/ArenaLayout.h"
#include "content/HazardTemplates.h"
#include "content/art/FlameJet.h"
#include "content/art/Flare.h"
#include "content/art/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "skills/BarrelExplosion.h"
#include "skills/EnvironmentSawBlade.h"
#include "skills/ExplosiveBarrel.h"
#include "skills/Flamethrower.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Zindar::Content::Art {

using namespace Quorv::Zindar;

namespace {

const glm::vec4 kYellow{1.0f, 0.78f, 0.05f, 1.0f};
const glm::vec4 kBlack{0.07f, 0.07f, 0.08f, 1.0f};
const glm::vec4 kSteel{0.8f, 0.82f, 0.86f, 1.0f};
const glm::vec4 kDark{0.16f, 0.16f, 0.18f, 1.0f};
const glm::vec4 kWhite{1.0f};

const glm::vec4 &Stripe(int i) { return i % 2 == 0 ? kYellow : kBlack; }

std::unique_ptr<Engine::Mesh> Make(const char *name, const MeshBuilder &builder) {
    auto mesh = std::make_unique<Engine::Mesh>(name);
    builder.Build(*mesh);
    return mesh;
}

// A frame of slanted yellow and black stripes round the slot, flat on the floor.
MeshBuilder Slot(float radius) {
    MeshBuilder b;
    const float halfLength = radius + 0.35f;
    const float halfWidth = ArenaLayout::kSlotHalfWidth + 0.35f;
    // The three layers lie at 0.006, 0.012 and 0.018 above the floor: base, stripes, then the
    // blade's gap. The spacing keeps them from flickering through each other.
    const float lift = 0.012f;
    b.FlatQuad({0.0f, lift * 0.5f, 0.0f}, halfLength * 2.0f, halfWidth * 2.0f, 90.0f, kDark);
    // Rounding up and then dividing makes the stripes fill the frame exactly. A radius of 1 gives
    // a length of 2.7, so 8 stripes at a step of 0.3375.
    const int stripes = static_cast<int>(std::ceil(halfLength * 2.0f / 0.35f));
    const float step = halfLength * 2.0f / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x = -halfLength + step * (static_cast<float>(i) + 0.5f);
        for (const float z : {-halfWidth + 0.15f, halfWidth - 0.15f})
            b.FlatQuad({x, lift, z}, 0.3f, step, 90.0f, Stripe(i));
    }
    // the gap the blade comes out of
    b.FlatQuad({0.0f, lift * 1.5f, 0.0f}, radius * 2.0f, 0.16f, 90.0f, kBlack);
    return b;
}

MeshBuilder Disc() {
    MeshBuilder b;
    // Built with a radius of 1, so that one mesh serves all blades: DressSawBlade scales it in x
    // and z. The hub is 1.6 times as thick as the blade and stands out on both faces.
    b.ToothedDisc(glm::vec3(0.0f), 1.0f, 0.16f, 20, HazardTemplates::kBladeThickness, kSteel);
    b.Cylinder(glm::vec3(0.0f), {0, 1, 0}, 0.25f, HazardTemplates::kBladeThickness * 1.6f, 12, kYellow);
    return b;
}

// Bands of yellow and black, a dark lid.
MeshBuilder Barrel() {
    MeshBuilder b;
    const float r = HazardTemplates::kBarrelRadius;
    const float h = HazardTemplates::kBarrelHeight;
    const int bands = 6;
    for (int i = 0; i < bands; ++i) {
        const float band = h / static_cast<float>(bands);
        // A cylinder is placed by its centre, hence the half band: the lowest one starts at the
        // floor and the sixth ends at the barrel's height.
        b.Cylinder({0.0f, band * (static_cast<float>(i) + 0.5f), 0.0f}, {0, 1, 0}, r, band, 14, Stripe(i));
    }
    b.Cylinder({0.0f, h + 0.02f, 0.0f}, {0, 1, 0}, r * 0.92f, 0.04f, 14, kDark);
    // The cap starts 0.02 above the barrel's top, inside the 0.04 thick lid, so it does not float.
    b.Cylinder({r * 0.45f, h + 0.05f, 0.0f}, {0, 1, 0}, 0.08f, 0.06f, 8, kDark);
    return b;
}

// A squat striped housing with a dark muzzle towards +z.
MeshBuilder Nozzle() {
    MeshBuilder b;
    const float half = ArenaLayout::kNozzleHalfSize;
    const float h = ArenaLayout::kNozzleHeight;
    const int bands = 5;
    for (int i = 0; i < bands; ++i) {
        const float band = h / static_cast<float>(bands);
        b.Box({0.0f, band * (static_cast<float>(i) + 0.5f), 0.0f}, {half * 2.0f, band, half * 2.0f}, Stripe(i));
    }
    // slanted stripes across the top, seen from the camera above
    for (int i = 0; i < 7; ++i) {
        const float x = -half + (static_cast<float>(i) + 0.5f) * (half * 2.0f / 7.0f);
        b.Box({x, h + 0.01f, 0.0f}, {half * 2.0f / 7.0f, 0.02f, half * 2.0f}, Stripe(i));
    }
    b.Cylinder({0.0f, h * 0.6f, half + 0.2f}, {0, 0, 1}, 0.25f, 0.4f, 12, kDark);
    // The ring overlaps the last 0.01 of the muzzle, which ends 0.4 in front of the housing, and
    // reaches 0.05 beyond it.
    b.Cylinder({0.0f, h * 0.6f, half + 0.42f}, {0, 0, 1}, 0.3f, 0.06f, 12, kYellow);
    return b;
}

} // namespace

HazardModels::HazardModels() {
    // The paint and steel materials are white because the colours come from the vertices. The
    // fireball is the reverse: a white mesh tinted by its material.
    _painted = OwnMaterial("HazardPaint", 0.3f, 0.0f);
    _steel = OwnMaterial("HazardSteel", 0.9f, 0.05f);
    _fire = OwnMaterial("BarrelFire", 0.0f, 1.0f);
    _fire->SetColor({1.0f, 0.5f, 0.12f, 0.7f});
    _fire->SetEmission({2.4f, 0.9f, 0.15f}); // stays orange under the bloom
    _disc = Own(Make("HazardSawDisc", Disc()));
    _barrel = Own(Make("ExplosiveBarrel", Barrel()));
    _nozzle = Own(Make("Flamethrower", Nozzle()));
    MeshBuilder ball;
    ball.Sphere(glm::vec3(0.0f), 1.0f, 8, 12, kWhite);
    _fireball = Own(Make("BarrelFireball", ball));
}

HazardModels::~HazardModels() = default;

Engine::Mesh *HazardModels::Own(std::unique_ptr<Engine::Mesh> mesh) {
    // The vector holds pointers, so the returned address stays good when the vector grows. The
    // mesh lives as long as this object.
    _meshes.push_back(std::move(mesh));
    return _meshes.back().get();
}

Engine::Material *HazardModels::OwnMaterial(const char *name, float smoothness, float emission) {
    auto material = std::make_unique<Engine::Material>(name, kWhite);
    material->SetSmoothness(smoothness);
    material->SetEmission(glm::vec3(emission));
    _materials.push_back(std::move(material));
    return _materials.back().get();
}

Engine::GameObject *HazardModels::Part(Engine::World &world, Engine::GameObject &parent, const char *name,
                                       Engine::Mesh *mesh, Engine::Material *material, bool moving) const {
    Engine::GameObject *part = world.CreateGameObject(name, &parent.GetTransform());
    // Only parts that move with a game object are interpolated between its steps. Fixed ones such
    // as slots and barrels do not need it.
    part->AddComponent<Engine::MeshRenderer>(mesh, material)->SetInterpolated(moving);
    return part;
}

// The first matching component decides. True means the kind was recognised, not that something was
// drawn: a saw blade without its Slot or Blade child still returns true. On false nothing has been
// added.
bool HazardModels::Dress(Engine::World &world, Engine::GameObject &root) const {
    if (root.GetComponent<Game::EnvironmentSawBlade>())
        DressSawBlade(world, root);
    else if (root.GetComponent<Game::ExplosiveBarrel>())
        DressBarrel(world, root);
    else if (root.GetComponent<Game::BarrelExplosion>())
        DressBlast(world, root);
    else if (root.GetComponent<VFX::Flamethrower>())
        DressFlamethrower(world, root);
    else
        return false;
    return true;
}

void HazardModels::DressSawBlade(Engine::World &world, Engine::GameObject &root) const {
    Engine::Transform *slot = root.GetTransform().Find("Slot");
    Engine::Transform *blade = root.GetTransform().Find("Blade");
    if (!slot || !blade) return;
    // the template sinks the disc a radius (and a little) below the floor
    const float radius = -blade->LocalPosition().y - 0.05f;
    // The radius is read back from the blade's resting height, so a blade at y = -1.05 has a
    // radius of 1. Dress the copy before the blade starts to move. Exact comparison is enough
    // here: equal templates give equal values, and a slight difference only costs one more mesh.
    Engine::Mesh *slotMesh = nullptr;
    for (const auto &[r, mesh] : _slots)
        if (r == radius) slotMesh = mesh.get();
    if (!slotMesh) {
        _slots.emplace_back(radius, Make("HazardSawSlot", Slot(radius)));
        slotMesh = _slots.back().second.get();
    }
    Part(world, *slot->GetGameObject(), "SlotLook", slotMesh, _painted, false)
        ->GetComponent<Engine::MeshRenderer>()
        ->SetCastShadows(false);
    Engine::GameObject *disc = Part(world, *blade->GetGameObject(), "Disc", _disc, _steel, true);
    // The scale goes on the added child, so the game's own blade transform is untouched. Keeping y
    // at 1 leaves the thickness as built.
    disc->GetTransform().SetLocalScale(glm::vec3(radius, 1.0f, radius));
}

void HazardModels::DressBarrel(Engine::World &world, Engine::GameObject &root) const {
    Part(world, root, "BarrelLook", _barrel, _painted, false);
}

void HazardModels::DressBlast(Engine::World &world, Engine::GameObject &root) const {
    Engine::GameObject *ball = Part(world, root, "Fireball", _fireball, _fire, false);
    ball->GetComponent<Engine::MeshRenderer>()->SetCastShadows(false);
    // The fireball's full size is half the blast's radius: a collider of radius 4 gives 2 metres.
    // The radius is read once, so the collider must have its size before the copy is dressed.
    const auto *volume = root.GetComponent<Engine::SphereCollider>();
    ball->AddComponent<Flare>()->SetRadius(volume ? volume->Radius() * 0.5f : 1.0f);
}

void HazardModels::DressFlamethrower(Engine::World &world, Engine::GameObject &root) const {
    Part(world, root, "NozzleLook", _nozzle, _painted, false);
    Engine::Transform *flame = root.GetTransform().Find("Flame");
    auto *system = flame ? flame->GetGameObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
    // A flamethrower without a Flame child or particle system keeps its nozzle and simply shows no
    // fire.
    if (!system) return;
    // These settings change the copy's own system. The 1.25 makes up for the mean forward factor
    // of 0.8 in FlameJet, so change the two together. It multiplies what is there: dressing a copy
    // twice would turn 1.0 into 1.5625.
    system->SetGravityModifier(-0.15f); // flames lift as they go
    // the jet slows to 0.8 of the start speed on average; it should reach the zone's end as it fades
    system->SetStartLifetime(system->StartLifetime() * 1.25f);
    auto *renderer = flame->GetGameObject()->AddComponent<Engine::ParticleRenderer>();
    renderer->SetSystem(system);
    // blended over the floor rather than added to it: on the light grey an
    // added orange washes out to pink, a blended one stays fire-coloured
    renderer->SetBlend(Engine::ParticleRenderer::BlendMode::Alpha);
    renderer->SetSize(1.2f);
    renderer->SetTint({1.0f, 0.52f, 0.08f, 0.9f});
    // The jet keeps a bare pointer to the system. Both sit on the same object, so they go away
    // together.
    flame->GetGameObject()->AddComponent<FlameJet>()->SetSystem(system);
}

} // namespace Zindar::Content::Art
