/*
 * Fills the list of pool templates in which a prefab's position is its pool identifier.
 * `_templates` holds that order as plain pointers, while `_prefabs` owns the prefabs made here and
 * the layout members own the rest. A creating call passes NextId(), the current length of the
 * list, and AddTemplate then puts the prefab at exactly that position, so nothing may be added
 * between the two. Parts are made before the prefabs that point to them, and the interface step
 * uses the picture atlas created by the play step, so the play step runs first.
 */
#include "content/TemplateAssembly.h"

#include "combat/Car.h"
#include "content/ArenaLayout.h"
#include "content/AudioTemplates.h"
#include "content/CarTemplates.h"
#include "content/Layers.h"
#include "content/PawnTemplates.h"
#include "content/PickupTemplates.h"
#include "content/SkillTemplates.h"
#include "content/SkillTuning.h"
#include "content/Sounds.h"
#include "content/TuningLoader.h"
#include "content/WeaponTemplates.h"
#include "content/WeaponTuning.h"
#include "content/art/ArtBook.h"
#include "content/ui/ControlsLayout.h"
#include "content/ui/IconAtlas.h"
#include "content/ui/IconSprites.h"
#include "content/ui/PawnInfoLayout.h"
#include "content/ui/PostGameLayout.h"
#include "content/ui/WindowLayouts.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

#include <utility>

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {
// The order here fixes the cars' pool identifiers: "angkot" becomes kFirstCar + 0 = 2 and "tuktuk"
// 2 + 5 = 7. The names serve as file names under tuning/cars and as a fallback for a car without a
// name of its own. The array is sized by kCarCount, so a name added or removed needs that constant
// changed too, or the last entries would be null.
const char *kCarFiles[TemplateAssembly::kCarCount] = {"angkot", "bus", "foodtruck", "jeep", "sedan", "tuktuk"};
} // namespace

// Nothing is built yet. `sounds` is kept by reference and read by the later Make calls, so it must
// live at least as long as they are used.
TemplateAssembly::TemplateAssembly(const Sounds &sounds, const Art::ArtBook *art) : _sounds(sounds), _art(art) {}

// Defined here and not in the header, because the header only forward-declares the types behind
// several unique_ptr members, and deleting them needs the complete types included above.
TemplateAssembly::~TemplateAssembly() = default;

// Takes ownership and the next identifier in one step. The plain pointer stays good when
// `_prefabs` grows, since growth moves the unique_ptrs and not the prefabs they point to.
const Engine::Prefab *TemplateAssembly::AddTemplate(std::unique_ptr<Engine::Prefab> prefab) {
    _prefabs.push_back(std::move(prefab));
    _templates.push_back(_prefabs.back().get());
    return _templates.back();
}

// Registers a prefab without owning it, so its owner has to outlive this list.
const Engine::Prefab *TemplateAssembly::AddTemplate(const Engine::Prefab *prefab) {
    _templates.push_back(prefab);
    return prefab;
}

// A linear search in identifier order: if two templates share a name, the one with the lower
// identifier is returned. Only templates added so far can be found.
const Engine::Prefab *TemplateAssembly::PrefabNamed(const std::string &name) const {
    for (const Engine::Prefab *prefab : _templates)
        if (prefab && prefab->Name() == name) return prefab;
    return nullptr;
}

// Call it once per object: `_templates` is set afresh here, but `_spawnerOf` only grows, so a
// second layout's spawners would land behind the first's and SpawnerOf would answer with the wrong
// ones.
void TemplateAssembly::MakePlayTemplates(const ArenaLayout &layout) {
    const std::string dir = TuningLoader::ContentDirectory();
    const std::string tuning = dir + "/tuning/";
    // pictures only where they are seen; headless the interface's shapes stay plain
    if (_art) _atlas = std::make_unique<Ui::IconAtlas>();
    _icons = std::make_unique<Ui::IconSprites>(_atlas.get()); // the skills' button pictures
    const Ui::IconSprites *icons = _icons.get();
    _labels = std::make_unique<Ui::PawnInfoLayout>(_atlas.get());
    // pawn, motor and cars first: their identifiers are fixed
    _prefabs.resize(kFirstCar);
    // The motor is made first although its identifier is higher, because the pawn takes a pointer
    // to it. The two slots made by the resize above let each be stored at its fixed index
    // regardless of that order.
    _prefabs[kMotor] = PawnTemplates::MakeMotorPrefab("Motor", kMotor);
    _prefabs[kPawn] = PawnTemplates::MakePawnPrefab("Pawn", kPawn, _prefabs[kMotor].get(), Layers::Mask(Layers::Arena),
                                                    SkillTuning::LoadRamData(tuning + "ram.json", &_sounds, icons),
                                                    _sounds.drop, _labels.get());
    // Lists the pawn at 0 and the motor at 1, which makes NextId() return 2, equal to kFirstCar,
    // for the first car below.
    _templates = {_prefabs[kPawn].get(), _prefabs[kMotor].get()};
    const CarTemplates::Clips clips{_sounds.explosion, _sounds.engineIdle, _sounds.engineRun, _sounds.drifting};
    // Filled in step with `carPaths`: entry i of both describes the car in pool kFirstCar + i, and
    // DistinctCars gets the two together after the loop.
    std::vector<Tuning::CarData> cars;
    std::vector<std::string> carPaths;
    for (int i = 0; i < kCarCount; ++i) {
        Game::Car::Type type;
        carPaths.push_back(tuning + "cars/" + kCarFiles[i] + ".json");
        const Tuning::CarData data = CarTemplates::LoadCarData(carPaths.back(), clips, type);
        AddTemplate(CarTemplates::MakePrefab(data.Name().empty() ? kCarFiles[i] : data.Name(), NextId(), data, type));
        cars.push_back(data);
    }
    // every template stays, so no pool identifier moves; only distinct cars are offered
    _offeredCars = CarTemplates::DistinctCars(cars, carPaths);

    // With six cars in pools 2 to 7, this one gets 8 and the explosion below 9. Inserting a
    // template anywhere in this sequence shifts the identifiers of all that follow.
    AddTemplate(PawnTemplates::MakeMovementIndicatorPrefab("MovementIndicator", NextId()));

    // weapons and their projectiles
    const auto cannon = WeaponTuning::LoadCannonData(tuning + "cannon.json", &_sounds, icons);
    const auto gun = WeaponTuning::LoadMachineGunData(tuning + "machine_gun.json", &_sounds, icons);
    // The chain runs from the effect back to the weapon: the ball takes the explosion, and the
    // cannon takes the ball, so each must exist before the next is made.
    const Engine::Prefab *explosion = AddTemplate(WeaponTemplates::MakeExplosionPrefab("Explosion", NextId(), cannon));
    const Engine::Prefab *ball = AddTemplate(WeaponTemplates::MakeCannonBallPrefab("CannonBall", NextId(), explosion));
    const Engine::Prefab *bullet = AddTemplate(WeaponTemplates::MakeBulletPrefab("Bullet", NextId()));
    const Engine::Prefab *cannonSkill =
        AddTemplate(WeaponTemplates::MakeCannonPrefab("Cannon", NextId(), cannon, ball));
    const Engine::Prefab *gunSkill =
        AddTemplate(WeaponTemplates::MakeMachineGunPrefab("MachineGun", NextId(), gun, bullet));
    const Engine::Prefab *sawSkill = AddTemplate(SkillTemplates::MakeSawBladePrefab(
        "SawBlade", NextId(), SkillTuning::LoadSawBladeData(tuning + "saw_blade.json", &_sounds, icons)));
    const Engine::Prefab *shield = AddTemplate(
        SkillTemplates::MakeShieldPrefab("Shield", NextId(), SkillTuning::LoadShieldData(tuning + "shield.json")));

    // pickups, named as the arena layouts name them
    const Engine::Prefab *body = AddTemplate(PickupTemplates::MakeBodyPrefab("PickupBody", NextId()));
    // Loaded once and shared by the three skill pickups below, which differ in the skill prefab
    // they hand on.
    const auto skillPickup = WeaponTuning::LoadPickupableData(tuning + "skill_pickup.json", &_sounds);
    AddTemplate(PickupTemplates::MakeArmorPrefab("Armor", NextId(),
                                                 WeaponTuning::LoadArmorData(tuning + "armor.json", &_sounds), body));
    AddTemplate(PickupTemplates::MakeRepairKitPrefab(
        "RepairKit", NextId(), WeaponTuning::LoadRepairKitData(tuning + "repair_kit.json", &_sounds), body));
    AddTemplate(PickupTemplates::MakeShieldPickupPrefab(
        "ShieldPickup", NextId(), WeaponTuning::LoadPickupableData(tuning + "shield_pickup.json", &_sounds), body,
        shield));
    AddTemplate(PickupTemplates::MakeSkillPickupPrefab("CannonPickup", NextId(), skillPickup, body, cannonSkill));
    AddTemplate(PickupTemplates::MakeSkillPickupPrefab("MachineGunPickup", NextId(), skillPickup, body, gunSkill,
                                                       PickupTemplates::Burst::machinegunPickup));
    AddTemplate(PickupTemplates::MakeSkillPickupPrefab("SawBladePickup", NextId(), skillPickup, body, sawSkill));

    // Has to follow the pickups, since the spawners look them up by name among the templates
    // already added.
    MakeSpawnerTemplates(layout);

    // the arena's hazards
    _hazards.MakeTemplates(
        layout, tuning, &_sounds,
        [this](std::unique_ptr<Engine::Prefab> prefab) { return AddTemplate(std::move(prefab)); },
        [this] { return NextId(); });

    // a window's looks go onto every copy, the pool's stored ones included
    if (_art)
        for (const auto &prefab : _prefabs) prefab->SetDresser(_art->Dresser());
}

// Lists are compared whole, so order and repeats count: {"Armor", "RepairKit"} and {"RepairKit",
// "Armor"} give two templates. For spawners with lists A, B, A it makes PickupSpawner0 and
// PickupSpawner1, and `_spawnerOf` becomes 0, 1, 0.
void TemplateAssembly::MakeSpawnerTemplates(const ArenaLayout &layout) {
    // one spawner template per distinct pickup list of the layout
    std::vector<std::pair<std::vector<std::string>, const Engine::Prefab *>> spawners;
    for (const ArenaLayout::Spawner &spawner : layout.spawners) {
        const Engine::Prefab *found = nullptr;
        for (const auto &[names, prefab] : spawners)
            if (names == spawner.pickups) found = prefab;
        if (!found) {
            std::vector<const Engine::Prefab *> pickups;
            for (const std::string &name : spawner.pickups) {
                const Engine::Prefab *pickup = PrefabNamed(name);
                if (pickup)
                    pickups.push_back(pickup);
                else
                    Engine::Log::Error("Arena '{}': no pickup template named '{}'; the spawner leaves it out",
                                       layout.name, name);
            }
            // The number in the name is the count of distinct lists before this one is recorded,
            // so names start at 0. If no name was found, the spawner is still made, with an empty
            // pickup list.
            found = AddTemplate(PickupTemplates::MakeSpawnerPrefab("PickupSpawner" + std::to_string(spawners.size()),
                                                                   NextId(), std::move(pickups)));
            // The key is the list as the layout writes it, unknown names included, so a later
            // spawner with the same list reuses this template and does not log the same errors
            // again.
            spawners.emplace_back(spawner.pickups, found);
        }
        // Runs for reused templates too, giving one entry per layout spawner so that SpawnerOf can
        // use the layout's own index.
        _spawnerOf.push_back(found);
    }
}

const Engine::Prefab *TemplateAssembly::AddSfxTemplate(const Engine::AudioMixerGroup *effects) {
    return AddTemplate(AudioTemplates::MakeSfxObjectPrefab("SfxObject", NextId(), effects));
}

// Each identifier is noted just before its AddTemplate call, while NextId() still gives the value
// that the template will take. The atlas is null when there is no art.
void TemplateAssembly::MakeInterfaceTemplates() {
    const Ui::IconAtlas *atlas = _atlas.get();
    _interfaceIds.controls = NextId();
    AddTemplate(Ui::MakeControlsPrefab("Controls", NextId(), atlas));
    // The three layouts are made in one call, so their identifiers are worked out before any is
    // added. If NextId() is 40, they are 40, 41 and 42, which holds only while the three
    // AddTemplate calls below keep the order HUD, respawn, text.
    _interfaceIds.hud = NextId();
    _interfaceIds.respawn = NextId() + 1;
    _interfaceIds.text = NextId() + 2;
    _hudLayout.SetCountdownClip(_sounds.countdown);
    _hudLayout.MakeTemplates(atlas, _interfaceIds.hud, _interfaceIds.respawn, _interfaceIds.text);
    AddTemplate(_hudLayout.HudTemplate());
    AddTemplate(_hudLayout.RespawnTemplate());
    AddTemplate(_hudLayout.FullscreenTextTemplate());
    _interfaceIds.generic = NextId();
    AddTemplate(Ui::WindowLayouts::MakeGenericPrefab("GenericWindow", NextId(), atlas, _sounds.click));
    _interfaceIds.pause = NextId();
    AddTemplate(Ui::WindowLayouts::MakePausePrefab("PauseWindow", NextId(), atlas, _sounds.click));
    _interfaceIds.inputNickname = NextId();
    AddTemplate(Ui::WindowLayouts::MakeInputNicknamePrefab("InputNicknameWindow", NextId(), atlas, _sounds.click));
    _interfaceIds.editNickname = NextId();
    AddTemplate(Ui::WindowLayouts::MakeEditNicknamePrefab("EditNicknameWindow", NextId(), atlas, _sounds.click));
    // The entry takes a pool of its own ahead of the window that uses it, so the window's
    // identifier is read only after this call.
    const Engine::Prefab *entry =
        AddTemplate(Ui::PostGameLayout::MakeEntryPrefab("LeaderboardsEntry", NextId(), atlas));
    _interfaceIds.postGame = NextId();
    AddTemplate(Ui::PostGameLayout::MakePostGamePrefab("PostGameWindow", NextId(), atlas, _sounds.click, entry));
    _interfaceIds.settings = NextId();
    AddTemplate(Ui::WindowLayouts::MakeSettingsPrefab("SettingsWindow", NextId(), atlas, _sounds.click));
    // Kept outside the pools: it takes no identifier and does not shift the transition's.
    _busyIndicator = Ui::WindowLayouts::MakeBusyIndicatorPrefab("BusyIndicator", atlas);
    _interfaceIds.transition = NextId();
    AddTemplate(_transitionLayout.Template(atlas, NextId()));
}

} // namespace Zindar::Content
