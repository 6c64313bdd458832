#include "content/Sounds.h"
#include "content/TuningLoader.h"
#include "content/WeaponTuning.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using Zindar::Content::WeaponTuning;

namespace {

std::string Tuned(const char *file) {
    return Zindar::Content::TuningLoader::ContentDirectory() + "/tuning/" + file;
}

// A tuning file written for one test, removed after it.
class ScratchFile {
public:
    explicit ScratchFile(const std::string &text)
        : _path((std::filesystem::temp_directory_path() / "zindar_weapon_tuning_test.json").string()) {
        std::ofstream(_path) << text;
    }
    ~ScratchFile() { std::filesystem::remove(_path); }
    const std::string &Path() const { return _path; }

private:
    std::string _path;
};

} // namespace

TEST(WeaponTuning, TheShippedFilesHoldTheAuthoredValues) {
    Engine::Log::SetQuiet(true);
    const Zindar::Content::Sounds sounds;
    const auto cannon = WeaponTuning::LoadCannonData(Tuned("cannon.json"), &sounds);
    EXPECT_EQ(cannon->ActivationClip(), sounds.shot) << "clips are named by their sound";
    EXPECT_EQ(cannon->ExplosionClip(), sounds.explosion);
    EXPECT_EQ(cannon->Name(), "Cannon");
    EXPECT_FLOAT_EQ(cannon->Cooldown(), 1.0f);
    EXPECT_EQ(cannon->MaxAmmo(), 4);
    EXPECT_FLOAT_EQ(cannon->ExplosionRadius(), 6.0f);
    const auto gun = WeaponTuning::LoadMachineGunData(Tuned("machine_gun.json"), nullptr);
    EXPECT_FLOAT_EQ(gun->FireRate(), 600.0f);
    EXPECT_EQ(gun->MaxAmmoCount(), 200);
    const auto armor = WeaponTuning::LoadArmorData(Tuned("armor.json"), &sounds);
    EXPECT_FLOAT_EQ(armor->Armor(), 50.0f);
    EXPECT_EQ(armor->OnPickupClip(), sounds.pickup);
    EXPECT_FLOAT_EQ(WeaponTuning::LoadRepairKitData(Tuned("repair_kit.json"), nullptr)->HealAmount(), 20.0f);
    EXPECT_FLOAT_EQ(WeaponTuning::LoadPickupableData(Tuned("skill_pickup.json"), nullptr)->DropCooldown(), 3.0f);
}

TEST(WeaponTuning, BadValuesFallBackToTheRecordDefaults) {
    Engine::Log::SetQuiet(true);
    struct Case {
        const char *meaning;
        const char *text;
    };
    const Case cases[] = {
        {"not JSON", "{ maxAmmo: "},
        {"wrong types", R"({"maxAmmo": "four", "fireRate": [600], "shootPower": true})"},
        {"counts and rates that would divide by zero", R"({"maxAmmo": 0, "fireRate": 0, "maxAmmoCount": -3})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        ScratchFile file(c.text);
        const auto cannon = WeaponTuning::LoadCannonData(file.Path(), nullptr);
        EXPECT_EQ(cannon->MaxAmmo(), 4);
        EXPECT_FLOAT_EQ(cannon->ShootPower(), 50.0f);
        const auto gun = WeaponTuning::LoadMachineGunData(file.Path(), nullptr);
        EXPECT_FLOAT_EQ(gun->FireRate(), 600.0f);
        EXPECT_EQ(gun->MaxAmmoCount(), 200);
    }
    const auto missing = WeaponTuning::LoadArmorData("/nonexistent/armor.json", nullptr);
    EXPECT_FLOAT_EQ(missing->Armor(), 50.0f);
    EXPECT_FLOAT_EQ(missing->DropCooldown(), 3.0f);
}
