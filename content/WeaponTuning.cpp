/*
 * Loads the records of the weapons and pickups from their JSON tuning files. Each loader parses
 * its file, starts from the defaults of a freshly built record, lets a TuningReader replace the
 * members that are present and valid, and returns the result as a shared, constant record. When
 * parsing gives no object, the default record is returned, so callers get a non-null pointer
 * either way. The weapon loaders leave the general skill part to SkillTuning, and the pickup
 * loaders share ReadPickupable.
 */
#include "content/WeaponTuning.h"

#include "content/SkillTuning.h"
#include "content/Sounds.h"
#include "content/TuningLoader.h"
#include "content/TuningReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {

using Json = nlohmann::json;

std::optional<Json> ParseFile(const std::string &path) { return TuningLoader::ParseObject(path); }

// The name is read before `sounds` is tested, so a member of the wrong type is logged even when no
// sounds are given. A refused or missing member leaves the name empty, which means silence and no
// further message; only a name that cannot be found is reported here.
const Engine::AudioClip *ReadClip(const TuningReader &in, const char *key, const Sounds *sounds) {
    std::string name;
    in.Read(key, name);
    if (!sounds || name.empty()) return nullptr;
    const Engine::AudioClip *clip = sounds->Get(name);
    if (!clip) Engine::Log::Error("{}: '{}' names no sound ('{}'); it stays silent", in.Path(), key, name);
    return clip;
}

// Amounts, forces and durations; a negative one turns a hit into a heal or a pull.
constexpr FloatRange kNotNegative = FloatRange::AtLeast(0.0f);

Tuning::PickupableData ReadPickupable(const TuningReader &in, const Sounds *sounds) {
    // The default is asked of a freshly built record, so its number is kept in one place, the
    // record's class.
    float dropCooldown = Tuning::PickupableData().DropCooldown();
    in.Read("dropCooldown", dropCooldown, kNotNegative);
    return Tuning::PickupableData(dropCooldown, ReadClip(in, "onPickupClip", sounds));
}

} // namespace

std::shared_ptr<const Tuning::CannonData> WeaponTuning::LoadCannonData(const std::string &path, const Sounds *sounds,
                                                                       const Ui::IconSprites *icons) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::CannonData>();
    // The reader keeps a pointer into `json`, so the parsed object must stay a named local that
    // outlives it.
    const TuningReader in(*json, path);
    // The values start at their defaults and are replaced one by one: a refused member costs only
    // itself, and the rest of the file still counts.
    Tuning::CannonData::Values v;
    in.Read("projectileDamage", v.projectileDamage, kNotNegative);
    in.Read("maxAmmo", v.maxAmmo, IntRange::AtLeast(1)); // an empty cannon could never fire
    in.Read("shootPower", v.shootPower, kNotNegative);
    v.explosionClip = ReadClip(in, "explosionClip", sounds);
    in.Read("explosionActiveDuration", v.explosionActiveDuration, kNotNegative);
    in.Read("explosionDamage", v.explosionDamage, kNotNegative);
    in.Read("explosionForce", v.explosionForce, kNotNegative);
    // The range is checked after narrowing to float, so 1e-50 has already become 0 and is refused
    // just like a written 0.
    in.Read("explosionRadius", v.explosionRadius, FloatRange::Above(0.0f)); // the blast's sphere
    // SkillTuning is given the path, not the object parsed above; `v` carries only what the cannon
    // adds to the skill part.
    return std::make_shared<const Tuning::CannonData>(SkillTuning::LoadSkillData(path, sounds, icons, "cannon"), v);
}

std::shared_ptr<const Tuning::MachineGunData>
WeaponTuning::LoadMachineGunData(const std::string &path, const Sounds *sounds, const Ui::IconSprites *icons) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::MachineGunData>();
    const TuningReader in(*json, path);
    Tuning::MachineGunData::Values v;
    in.Read("damage", v.damage, kNotNegative);
    in.Read("fireRate", v.fireRate, FloatRange::Above(0.0f)); // the pause between shots divides by it
    in.Read("maxAmmoCount", v.maxAmmoCount, IntRange::AtLeast(1));
    in.Read("projectileSpeed", v.projectileSpeed, kNotNegative);
    return std::make_shared<const Tuning::MachineGunData>(
        SkillTuning::LoadSkillData(path, sounds, icons, "machine_gun"), v);
}

std::shared_ptr<const Tuning::PickupableData> WeaponTuning::LoadPickupableData(const std::string &path,
                                                                               const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::PickupableData>();
    // The temporary reader lives until the end of this statement, which is enough because
    // ReadPickupable returns its record by value.
    return std::make_shared<const Tuning::PickupableData>(ReadPickupable(TuningReader(*json, path), sounds));
}

std::shared_ptr<const Tuning::ArmorData> WeaponTuning::LoadArmorData(const std::string &path, const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::ArmorData>();
    const TuningReader in(*json, path);
    float armor = Tuning::ArmorData().Armor();
    in.Read("armor", armor, kNotNegative);
    // The same reader serves both parts, so in the file "armor" stands beside "dropCooldown" and
    // "onPickupClip", not in an object of its own.
    return std::make_shared<const Tuning::ArmorData>(ReadPickupable(in, sounds), armor);
}

std::shared_ptr<const Tuning::RepairKitData> WeaponTuning::LoadRepairKitData(const std::string &path,
                                                                             const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::RepairKitData>();
    const TuningReader in(*json, path);
    float healAmount = Tuning::RepairKitData().HealAmount();
    // An amount of -5 is logged and the default stays, while the pickup members are still read
    // below. Zero is accepted.
    in.Read("healAmount", healAmount, kNotNegative);
    return std::make_shared<const Tuning::RepairKitData>(ReadPickupable(in, sounds), healAmount);
}

} // namespace Zindar::Content
