#include "content/WeaponTuning.h"

#include "content/SkillTuning.h"
#include "content/Sounds.h"
#include "content/TuningLoader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <type_traits>

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {

using Json = nlohmann::json;

// Reads member `key` into `value` when present and of the fitting JSON
// type: no booleans read as numbers, no fractions as counts.
template <typename T> void Read(const Json &object, const char *key, T &value, const std::string &path) {
    auto it = object.find(key);
    if (it == object.end()) return;
    bool fits = false;
    if constexpr (std::is_integral_v<T>)
        fits = it->is_number_integer();
    else if constexpr (std::is_floating_point_v<T>)
        fits = it->is_number();
    else
        fits = it->is_string();
    if (!fits) {
        Engine::Log::Error("{}: member '{}' has the wrong type; keeping its default", path, key);
        return;
    }
    value = it->get<T>();
}

std::optional<Json> ParseFile(const std::string &path) { return TuningLoader::ParseObject(path); }

const Engine::AudioClip *ReadClip(const Json &json, const char *key, const Sounds *sounds, const std::string &path) {
    std::string name;
    Read(json, key, name, path);
    if (!sounds || name.empty()) return nullptr;
    const Engine::AudioClip *clip = sounds->Get(name);
    if (!clip) Engine::Log::Error("{}: '{}' names no sound ('{}'); it stays silent", path, key, name);
    return clip;
}

// Values that divide or count must be positive; anything else is a typo.
template <typename T> void RequirePositive(T &value, T fallback, const char *key, const std::string &path) {
    if (value > T(0)) return;
    Engine::Log::Error("{}: '{}' must be above 0; keeping {}", path, key, fallback);
    value = fallback;
}

Tuning::PickupableData ReadPickupable(const Json &json, const Sounds *sounds, const std::string &path) {
    const Tuning::PickupableData defaults;
    float dropCooldown = defaults.DropCooldown();
    Read(json, "dropCooldown", dropCooldown, path);
    if (dropCooldown < 0.0f) {
        Engine::Log::Error("{}: 'dropCooldown' must not be negative; keeping {}", path, defaults.DropCooldown());
        dropCooldown = defaults.DropCooldown();
    }
    return Tuning::PickupableData(dropCooldown, ReadClip(json, "onPickupClip", sounds, path));
}

} // namespace

std::shared_ptr<const Tuning::CannonData> WeaponTuning::LoadCannonData(const std::string &path,
                                                                        const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::CannonData>();
    const Tuning::CannonData::Values defaults;
    Tuning::CannonData::Values v;
    Read(*json, "projectileDamage", v.projectileDamage, path);
    Read(*json, "maxAmmo", v.maxAmmo, path);
    Read(*json, "shootPower", v.shootPower, path);
    v.explosionClip = ReadClip(*json, "explosionClip", sounds, path);
    Read(*json, "explosionActiveDuration", v.explosionActiveDuration, path);
    Read(*json, "explosionDamage", v.explosionDamage, path);
    Read(*json, "explosionForce", v.explosionForce, path);
    Read(*json, "explosionRadius", v.explosionRadius, path);
    RequirePositive(v.maxAmmo, defaults.maxAmmo, "maxAmmo", path);
    RequirePositive(v.explosionRadius, defaults.explosionRadius, "explosionRadius", path);
    return std::make_shared<const Tuning::CannonData>(SkillTuning::LoadSkillData(path, sounds), v);
}

std::shared_ptr<const Tuning::MachineGunData> WeaponTuning::LoadMachineGunData(const std::string &path,
                                                                                const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::MachineGunData>();
    const Tuning::MachineGunData::Values defaults;
    Tuning::MachineGunData::Values v;
    Read(*json, "damage", v.damage, path);
    Read(*json, "fireRate", v.fireRate, path);
    Read(*json, "maxAmmoCount", v.maxAmmoCount, path);
    Read(*json, "projectileSpeed", v.projectileSpeed, path);
    RequirePositive(v.fireRate, defaults.fireRate, "fireRate", path);
    RequirePositive(v.maxAmmoCount, defaults.maxAmmoCount, "maxAmmoCount", path);
    return std::make_shared<const Tuning::MachineGunData>(SkillTuning::LoadSkillData(path, sounds), v);
}

std::shared_ptr<const Tuning::PickupableData> WeaponTuning::LoadPickupableData(const std::string &path,
                                                                                const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::PickupableData>();
    return std::make_shared<const Tuning::PickupableData>(ReadPickupable(*json, sounds, path));
}

std::shared_ptr<const Tuning::ArmorData> WeaponTuning::LoadArmorData(const std::string &path, const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::ArmorData>();
    float armor = Tuning::ArmorData().Armor();
    Read(*json, "armor", armor, path);
    return std::make_shared<const Tuning::ArmorData>(ReadPickupable(*json, sounds, path), armor);
}

std::shared_ptr<const Tuning::RepairKitData> WeaponTuning::LoadRepairKitData(const std::string &path,
                                                                              const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::RepairKitData>();
    float healAmount = Tuning::RepairKitData().HealAmount();
    Read(*json, "healAmount", healAmount, path);
    return std::make_shared<const Tuning::RepairKitData>(ReadPickupable(*json, sounds, path), healAmount);
}

} // namespace Zindar::Content
