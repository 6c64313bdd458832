/*
 * Checks how tuning records for weapons, armour and pickups are read from JSON, and what the
 * loaders give when a file or a member is bad. Good members are read from the file, a bad member
 * costs only itself, and an unreadable file still yields a usable record of defaults. The inputs
 * are fixture files, damaged files made for one case, and the files in the content directory,
 * which must match default-constructed records. Two tests silence the log, while the other two
 * capture it because they also judge what was logged.
 */
#include "content/ContentTestFiles.h"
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

// Gives the fixture directory followed by "/tuning/" and the name, so "armor.json" becomes
// <fixtures>/tuning/armor.json; the directory itself comes from a macro.
std::string Tuned(const char *file) { return std::string(ZINDAR_TEST_FIXTURES) + "/tuning/" + file; }

// A tuning file written for one test, removed after it.
class ScratchFile {
public:
    // The path is the same for every instance, so only one may be alive at a time: a second would
    // overwrite the first one's text, and whichever died first would remove the file for both.
    explicit ScratchFile(const std::string &text)
        : _path((std::filesystem::temp_directory_path() / "zindar_weapon_tuning_test.json").string()) {
        // The unnamed stream dies at the end of this statement, which flushes and closes the file
        // before a loader opens it.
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
    // Clips are checked only on records loaded with the sounds; a load given nullptr is checked
    // for its names and numbers alone.
    const auto cannon = WeaponTuning::LoadCannonData(Tuned("cannon.json"), &sounds);
    EXPECT_EQ(cannon->ActivationClip(), sounds.shot) << "clips are named by their sound";
    EXPECT_EQ(cannon->ExplosionClip(), sounds.explosion);
    EXPECT_EQ(cannon->Name(), "Cannon");
    EXPECT_FLOAT_EQ(cannon->Cooldown(), 1.0f);
    // Four is also the record's default, so this line alone cannot tell a value that was read from
    // one that fell back. The explosion damage below can: the file says 10, the default is 22.
    EXPECT_EQ(cannon->MaxAmmo(), 4);
    EXPECT_FLOAT_EQ(cannon->ExplosionRadius(), 6.0f);
    EXPECT_FLOAT_EQ(cannon->ProjectileDamage(), 20.0f);
    EXPECT_FLOAT_EQ(cannon->ShootPower(), 50.0f);
    EXPECT_FLOAT_EQ(cannon->ExplosionActiveDuration(), 0.1f);
    EXPECT_FLOAT_EQ(cannon->ExplosionDamage(), 10.0f);
    EXPECT_FLOAT_EQ(cannon->ExplosionForce(), 150.0f);
    // This fixture differs from the defaults on purpose-built members: 600 against 300 for the
    // fire rate, 200 against 80 for the ammunition, 2.5 against 3.5 for the speed. A load that
    // quietly fell back would fail here.
    const auto gun = WeaponTuning::LoadMachineGunData(Tuned("machine_gun.json"), nullptr);
    EXPECT_FLOAT_EQ(gun->FireRate(), 600.0f);
    EXPECT_EQ(gun->MaxAmmoCount(), 200);
    EXPECT_EQ(gun->Name(), "Machine Gun");
    EXPECT_FLOAT_EQ(gun->Damage(), 5.0f);
    EXPECT_FLOAT_EQ(gun->ProjectileSpeed(), 2.5f);
    const auto armor = WeaponTuning::LoadArmorData(Tuned("armor.json"), &sounds);
    EXPECT_FLOAT_EQ(armor->Armor(), 50.0f);
    EXPECT_EQ(armor->OnPickupClip(), sounds.pickup);
    EXPECT_FLOAT_EQ(WeaponTuning::LoadRepairKitData(Tuned("repair_kit.json"), nullptr)->HealAmount(), 20.0f);
    EXPECT_FLOAT_EQ(WeaponTuning::LoadPickupableData(Tuned("skill_pickup.json"), nullptr)->DropCooldown(), 3.0f);
    const auto shieldPickup = WeaponTuning::LoadPickupableData(Tuned("shield_pickup.json"), &sounds);
    EXPECT_FLOAT_EQ(shieldPickup->DropCooldown(), 3.0f);
    EXPECT_EQ(shieldPickup->OnPickupClip(), sounds.pickup);
    EXPECT_FLOAT_EQ(WeaponTuning::LoadRepairKitData(Tuned("repair_kit.json"), nullptr)->DropCooldown(), 3.0f);
}

TEST(WeaponTuning, BadValuesFallBackToTheRecordDefaults) {
    Engine::Log::SetQuiet(true);
    struct Case {
        const char *meaning;
        const char *text;
    };
    // Each text goes to both the cannon and the machine gun loader, so one text carries members of
    // both records. The first has an unquoted key and no end, so nothing in it can be parsed. The
    // last leaves out shootPower, so it also checks that an absent member keeps its default of 50.
    const Case cases[] = {
        {"not JSON", "{ maxAmmo: "},
        {"wrong types", R"({"maxAmmo": "four", "fireRate": [600], "shootPower": true})"},
        {"counts and rates that would divide by zero", R"({"maxAmmo": 0, "fireRate": 0, "maxAmmoCount": -3})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        // Lives for one pass of the loop, so the file is gone before the next case writes to the
        // same path.
        ScratchFile file(c.text);
        const auto cannon = WeaponTuning::LoadCannonData(file.Path(), nullptr);
        EXPECT_EQ(cannon->MaxAmmo(), 4);
        EXPECT_FLOAT_EQ(cannon->ShootPower(), 50.0f);
        const auto gun = WeaponTuning::LoadMachineGunData(file.Path(), nullptr);
        EXPECT_FLOAT_EQ(gun->FireRate(), 300.0f);
        EXPECT_EQ(gun->MaxAmmoCount(), 80);
    }
    // A path that cannot be opened must behave like a damaged file: the loader still returns a
    // record, which is used here without a null check.
    const auto missing = WeaponTuning::LoadArmorData("/nonexistent/armor.json", nullptr);
    EXPECT_FLOAT_EQ(missing->Armor(), 50.0f);
    EXPECT_FLOAT_EQ(missing->DropCooldown(), 3.0f);
}

TEST(WeaponTuning, AMemberOfTheWrongTypeOrRangeKeepsItsDefaultAndIsNamed) {
    const Zindar::Testing::CapturedLog log;
    // One bad value for one member of one file; the file name also decides which loader the loop
    // calls.
    struct Case {
        const char *file;
        const char *member;
        const char *authored;
        float read; // the member afterwards: its record's default
    };
    // Zero is refused for maxAmmo, explosionRadius and fireRate. Members tried here only with a
    // negative number, such as armor and dropCooldown, are not shown to refuse zero as well.
    const Case cases[] = {
        {"cannon.json", "maxAmmo", "4294967298", 4.0f}, // 2^32 + 2 would wrap to 2
        {"cannon.json", "maxAmmo", "2.5", 4.0f},
        {"cannon.json", "maxAmmo", "0", 4.0f},            // an empty cannon
        {"cannon.json", "shootPower", "1e300", 50.0f},    // infinite as a float
        {"cannon.json", "explosionDamage", "-10", 22.0f}, // a blast that heals
        {"cannon.json", "explosionRadius", "0", 6.0f},
        {"machine_gun.json", "fireRate", "0", 300.0f}, // the pause between shots divides by it
        {"machine_gun.json", "maxAmmoCount", "true", 80.0f},
        {"machine_gun.json", "projectileSpeed", "-2.5", 3.5f},
        {"armor.json", "armor", "-50", 50.0f},
        {"armor.json", "dropCooldown", "true", 3.0f},
        {"repair_kit.json", "healAmount", "1e300", 20.0f},
        {"skill_pickup.json", "dropCooldown", "-3", 3.0f},
    };
    const Zindar::Content::Sounds sounds;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.member + " = " + c.authored);
        // The log is captured for the whole test, so it is emptied for each case; otherwise
        // complaints from earlier rows would be counted against this one.
        Engine::Log::ClearCaptured();
        const auto file = Zindar::Testing::FaultyTuningFile("weapon", c.file, c.member, c.authored);
        const std::string member(c.member);
        float read = 0.0f;
        if (std::string(c.file) == "cannon.json") {
            const auto cannon = WeaponTuning::LoadCannonData(file.Path(), &sounds);
            // The last branch takes whatever is left, so a new cannon member in the table needs a
            // branch of its own, or it would be compared with the explosion radius. The machine
            // gun and armour chains below work the same way.
            read = member == "maxAmmo"           ? static_cast<float>(cannon->MaxAmmo())
                   : member == "shootPower"      ? cannon->ShootPower()
                   : member == "explosionDamage" ? cannon->ExplosionDamage()
                                                 : cannon->ExplosionRadius();
            EXPECT_EQ(cannon->ExplosionClip(), sounds.explosion) << "the rest of the file is still read";
        } else if (std::string(c.file) == "machine_gun.json") {
            const auto gun = WeaponTuning::LoadMachineGunData(file.Path(), nullptr);
            read = member == "fireRate"       ? gun->FireRate()
                   : member == "maxAmmoCount" ? static_cast<float>(gun->MaxAmmoCount())
                                              : gun->ProjectileSpeed();
            // 200 is the file's own count and 80 the default. A bad fireRate or projectileSpeed
            // must therefore leave the count that was read from the same file.
            EXPECT_EQ(gun->MaxAmmoCount(), member == "maxAmmoCount" ? 80 : 200);
        } else if (std::string(c.file) == "armor.json") {
            const auto armor = WeaponTuning::LoadArmorData(file.Path(), &sounds);
            read = member == "armor" ? armor->Armor() : armor->DropCooldown();
            EXPECT_EQ(armor->OnPickupClip(), sounds.pickup);
        } else if (std::string(c.file) == "repair_kit.json") {
            read = WeaponTuning::LoadRepairKitData(file.Path(), nullptr)->HealAmount();
        } else {
            // Any file name not matched above ends here, so a row for another kind of record needs
            // its own branch.
            read = WeaponTuning::LoadPickupableData(file.Path(), nullptr)->DropCooldown();
        }
        EXPECT_FLOAT_EQ(read, c.read);
        Zindar::Testing::ExpectOneComplaintAbout(log, file.Path(), member);
    }
}

// A damaged file gives the record's defaults: they are the shipped files, so the game plays as shipped.
TEST(WeaponTuning, TheBuiltInRecordsAreTheShippedFiles) {
    const Zindar::Testing::CapturedLog log;
    // These are the files in the content directory, not the test fixtures, whose numbers differ in
    // places.
    const std::string shipped = Zindar::Content::TuningLoader::ContentDirectory() + "/tuning/";
    const auto cannon = WeaponTuning::LoadCannonData(shipped + "cannon.json", nullptr);
    const auto gun = WeaponTuning::LoadMachineGunData(shipped + "machine_gun.json", nullptr);
    const auto armor = WeaponTuning::LoadArmorData(shipped + "armor.json", nullptr);
    const auto kit = WeaponTuning::LoadRepairKitData(shipped + "repair_kit.json", nullptr);
    const auto skillPickup = WeaponTuning::LoadPickupableData(shipped + "skill_pickup.json", nullptr);
    const auto shieldPickup = WeaponTuning::LoadPickupableData(shipped + "shield_pickup.json", nullptr);
    // Stops the test if anything was logged. A member that fell back would hold the default
    // already, and comparing a default with itself below would pass without having looked at the
    // file.
    ASSERT_EQ(log.LineCount(), 0) << log.Text();

    // A default-constructed record holds what a failed load falls back to. Changing a number in a
    // content file therefore needs the same change in the record's default, and the other way
    // round. Clips are left out, as the files were loaded without sounds.
    const Quorv::Zindar::Tuning::CannonData builtInCannon;
    EXPECT_EQ(builtInCannon.Name(), cannon->Name());
    EXPECT_FLOAT_EQ(builtInCannon.Cooldown(), cannon->Cooldown());
    EXPECT_FLOAT_EQ(builtInCannon.ProjectileDamage(), cannon->ProjectileDamage());
    EXPECT_EQ(builtInCannon.MaxAmmo(), cannon->MaxAmmo());
    EXPECT_FLOAT_EQ(builtInCannon.ShootPower(), cannon->ShootPower());
    EXPECT_FLOAT_EQ(builtInCannon.ExplosionActiveDuration(), cannon->ExplosionActiveDuration());
    EXPECT_FLOAT_EQ(builtInCannon.ExplosionDamage(), cannon->ExplosionDamage());
    EXPECT_FLOAT_EQ(builtInCannon.ExplosionForce(), cannon->ExplosionForce());
    EXPECT_FLOAT_EQ(builtInCannon.ExplosionRadius(), cannon->ExplosionRadius());
    const Quorv::Zindar::Tuning::MachineGunData builtInGun;
    EXPECT_EQ(builtInGun.Name(), gun->Name());
    EXPECT_FLOAT_EQ(builtInGun.Damage(), gun->Damage());
    EXPECT_FLOAT_EQ(builtInGun.FireRate(), gun->FireRate());
    EXPECT_EQ(builtInGun.MaxAmmoCount(), gun->MaxAmmoCount());
    EXPECT_FLOAT_EQ(builtInGun.ProjectileSpeed(), gun->ProjectileSpeed());
    const Quorv::Zindar::Tuning::ArmorData builtInArmor;
    EXPECT_FLOAT_EQ(builtInArmor.Armor(), armor->Armor());
    EXPECT_FLOAT_EQ(builtInArmor.DropCooldown(), armor->DropCooldown());
    const Quorv::Zindar::Tuning::RepairKitData builtInKit;
    EXPECT_FLOAT_EQ(builtInKit.HealAmount(), kit->HealAmount());
    EXPECT_FLOAT_EQ(builtInKit.DropCooldown(), kit->DropCooldown());
    // One default record stands for both pickup files, so the two must keep the same drop
    // cooldown.
    const Quorv::Zindar::Tuning::PickupableData builtInPickup;
    EXPECT_FLOAT_EQ(builtInPickup.DropCooldown(), skillPickup->DropCooldown());
    EXPECT_FLOAT_EQ(builtInPickup.DropCooldown(), shieldPickup->DropCooldown());
}
