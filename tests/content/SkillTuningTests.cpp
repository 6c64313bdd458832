/*
 * Checks the loaders that turn skill JSON files into ram, saw blade and shield records, and that
 * weapon records get icons the same way. Each test loads a file by path and compares the record's
 * getters with expected numbers, clip pointers or sprite pointers. Sounds and icons are passed in
 * by pointer and may be left out, which leaves the numeric members readable. Some tests silence
 * the log; those that judge complaints capture it instead, and the capture must start before the
 * first load.
 */
#include "content/ContentTestFiles.h"
#include "content/SkillTuning.h"
#include "content/Sounds.h"
#include "content/TuningLoader.h"
#include "content/WeaponTuning.h"
#include "content/ui/IconAtlas.h"
#include "content/ui/IconSprites.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using Zindar::Content::SkillTuning;
using Ease = Quorv::GamedevKit::Utils::Easings::Type;

namespace {

// Names a fixture, not a shipped file. The saw blade fixture has damage 5 where the built-in
// record has 110, so a value read from the file can be told from a default.
std::string Tuned(const char *file) { return std::string(ZINDAR_TEST_FIXTURES) + "/tuning/" + file; }

// The stream is a temporary that dies at the end of its statement, so the text is flushed and
// closed before the path reaches a loader. A file of the same name is overwritten, so each caller
// needs a name of its own.
std::string WriteTemp(const char *name, const std::string &text) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path.string();
}

} // namespace

// The saw blade gives the clearest proof that the file is read: its 0.5, 5 and 0.05 all differ
// from the built-in 0.3, 110 and 0.08.
TEST(SkillTuning, TheAuthoredFilesLoadWithTheirSounds) {
    Engine::Log::SetQuiet(true);
    // Clips are compared by address with this object's members, so the same object must be given
    // to the loader. Declared first, it outlives the records.
    const Zindar::Content::Sounds sounds;
    const auto ram = SkillTuning::LoadRamData(Tuned("ram.json"), &sounds);
    EXPECT_EQ(ram->Name(), "Ram");
    EXPECT_FLOAT_EQ(ram->Cooldown(), 1.0f);
    EXPECT_FLOAT_EQ(ram->Duration(), 1.5f);
    EXPECT_FLOAT_EQ(ram->HitForce(), 30.0f);
    EXPECT_EQ(ram->ActivationClip(), sounds.ram);
    // An ASSERT, so that an empty list ends the test before a clip is drawn from it. The draw is
    // random, hence only non-null is expected of it.
    ASSERT_EQ(ram->HitClips().size(), 2u);
    EXPECT_NE(ram->HitClip(), nullptr);

    const auto saw = SkillTuning::LoadSawBladeData(Tuned("saw_blade.json"), &sounds);
    EXPECT_FLOAT_EQ(saw->ActivationTime(), 0.5f);
    EXPECT_EQ(saw->ActivationEase(), Ease::OutBack);
    EXPECT_FLOAT_EQ(saw->Damage(), 5.0f);
    EXPECT_FLOAT_EQ(saw->DurabilityDecreaseRate(), 0.05f);
    EXPECT_FLOAT_EQ(saw->RotationRate(), 1080.0f);
    EXPECT_NE(saw->ActivationClip(), nullptr);

    const auto shield = SkillTuning::LoadShieldData(Tuned("shield.json"));
    EXPECT_FLOAT_EQ(shield.Duration(), 10.0f);
    EXPECT_FLOAT_EQ(shield.DamageReduction(), 0.2f);
}

TEST(SkillTuning, BadValuesKeepTheirDefaultsAndTheRestIsRead) {
    Engine::Log::SetQuiet(true);
    // Four members are bad in four ways: wrong type, unknown curve name, a zero that is out of
    // range and an unknown sound. Only damage is good, and its 8 differs from the default 110,
    // which shows that reading goes on past the bad ones.
    const std::string path = WriteTemp("zindar_saw_blade_bad.json", R"({
        "cooldown": "soon", "activationEase": "Wobbly", "activationTime": 0,
        "damage": 8, "activationClip": "no such sound"
    })");
    const Zindar::Content::Sounds sounds;
    const auto saw = SkillTuning::LoadSawBladeData(path, &sounds);
    EXPECT_FLOAT_EQ(saw->Cooldown(), 1.0f) << "wrong type";
    EXPECT_EQ(saw->ActivationEase(), Ease::OutBack) << "unknown curve";
    EXPECT_FLOAT_EQ(saw->ActivationTime(), 0.3f) << "the swing divides by it";
    EXPECT_FLOAT_EQ(saw->Damage(), 8.0f);
    // A sound that is named but unknown leaves no clip, whereas the unreadable file below gets the
    // shipped clips. Code that plays a clip has to expect null.
    EXPECT_EQ(saw->ActivationClip(), nullptr);

    // Nothing was written under this name, yet the loader still returns a usable record and not a
    // null pointer.
    const auto missing = SkillTuning::LoadRamData(path + ".missing", &sounds);
    EXPECT_FLOAT_EQ(missing->Duration(), 1.5f);
    // the shipped sounds stand in: which one plays is drawn at random, as in the shipped game
    EXPECT_EQ(missing->HitClips(), (std::vector<const Engine::AudioClip *>{sounds.explosion, sounds.shot}));
    EXPECT_EQ(missing->ActivationClip(), sounds.ram);
    std::filesystem::remove(path);
}

TEST(SkillTuning, AMemberOfTheWrongTypeOrRangeKeepsItsDefaultAndIsNamed) {
    const Zindar::Testing::CapturedLog log;
    struct Case {
        const char *file;
        const char *member;
        const char *authored;
        float read; // the member afterwards: its record's default
    };
    // In each row a careless conversion would give something other than the default, so the two
    // can't be confused: true would read as 1 and not 110, false as 0 and not 30. For hitClips the
    // number is the size of the list: one bad element refuses the whole array, so not even
    // "explosion" is kept.
    const Case cases[] = {
        {"saw_blade.json", "damage", "true", 110.0f},       // not 1
        {"saw_blade.json", "cooldown", "1e300", 1.0f},      // infinite as a float
        {"saw_blade.json", "activationTime", "-0.5", 0.3f}, // the swing divides by it
        {"saw_blade.json", "durabilityDecreaseRate", "[0.05]", 0.08f},
        {"ram.json", "duration", "-1.5", 1.5f},
        {"ram.json", "hitForce", "false", 30.0f},
        {"ram.json", "hitClips", R"(["explosion", 3])", 0.0f}, // no clip at all
        {"shield.json", "damageReduction", "1.5", 0.2f},       // more than the whole damage
        {"shield.json", "duration", "-10", 10.0f},
    };
    const Zindar::Content::Sounds sounds;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.member + " = " + c.authored);
        // All rows share one capture; without this the count of complaints at the end of the loop
        // would include earlier rows.
        Engine::Log::ClearCaptured();
        const auto file = Zindar::Testing::FaultyTuningFile("skill", c.file, c.member, c.authored);
        const std::string member(c.member);
        // The three record types meet in one float so that a single comparison serves all rows.
        // The last arm of each conditional takes whatever member is left, so a row for a further
        // member needs an arm of its own.
        float read = 0.0f;
        if (std::string(c.file) == "saw_blade.json") {
            const auto saw = SkillTuning::LoadSawBladeData(file.Path(), &sounds);
            read = member == "damage"           ? saw->Damage()
                   : member == "cooldown"       ? saw->Cooldown()
                   : member == "activationTime" ? saw->ActivationTime()
                                                : saw->DurabilityDecreaseRate();
            EXPECT_EQ(saw->Name(), "Saw Blades") << "the rest of the file is still read";
            EXPECT_FLOAT_EQ(saw->RotationRate(), 1080.0f);
        } else if (std::string(c.file) == "ram.json") {
            const auto ram = SkillTuning::LoadRamData(file.Path(), &sounds);
            read = member == "duration"   ? ram->Duration()
                   : member == "hitForce" ? ram->HitForce()
                                          : static_cast<float>(ram->HitClips().size());
            EXPECT_EQ(ram->ActivationClip(), sounds.ram);
        } else {
            const auto shield = SkillTuning::LoadShieldData(file.Path());
            read = member == "duration" ? shield.Duration() : shield.DamageReduction();
        }
        EXPECT_FLOAT_EQ(read, c.read);
        Zindar::Testing::ExpectOneComplaintAbout(log, file.Path(), member);
    }
}

// A damaged file gives the record's defaults: they are the shipped files, so the game plays as shipped.
TEST(SkillTuning, TheBuiltInRecordsAreTheShippedFiles) {
    const Zindar::Testing::CapturedLog log;
    const std::string shipped = Zindar::Content::TuningLoader::ContentDirectory() + "/tuning/";
    // No sounds are given, as the records built below have none either; only names, numbers and
    // the curve are compared.
    const auto saw = SkillTuning::LoadSawBladeData(shipped + "saw_blade.json", nullptr);
    const auto ram = SkillTuning::LoadRamData(shipped + "ram.json", nullptr);
    const auto shield = SkillTuning::LoadShieldData(shipped + "shield.json");
    // Must stop the test: after a fallback the loaded record would itself be the default, and the
    // comparisons below would match defaults with defaults.
    ASSERT_EQ(log.LineCount(), 0) << log.Text();

    // Changing a number in a shipped file means changing the same default in its record, or this
    // comparison fails.
    const Quorv::Zindar::Tuning::SawBladeData builtInSaw;
    EXPECT_EQ(builtInSaw.Name(), saw->Name());
    EXPECT_FLOAT_EQ(builtInSaw.Cooldown(), saw->Cooldown());
    EXPECT_FLOAT_EQ(builtInSaw.ActivationTime(), saw->ActivationTime());
    EXPECT_EQ(builtInSaw.ActivationEase(), saw->ActivationEase());
    EXPECT_FLOAT_EQ(builtInSaw.Damage(), saw->Damage());
    EXPECT_FLOAT_EQ(builtInSaw.DurabilityDecreaseRate(), saw->DurabilityDecreaseRate());
    EXPECT_FLOAT_EQ(builtInSaw.RotationRate(), saw->RotationRate());
    const Quorv::Zindar::Tuning::RamData builtInRam;
    EXPECT_EQ(builtInRam.Name(), ram->Name());
    EXPECT_FLOAT_EQ(builtInRam.Cooldown(), ram->Cooldown());
    EXPECT_FLOAT_EQ(builtInRam.Duration(), ram->Duration());
    EXPECT_FLOAT_EQ(builtInRam.HitForce(), ram->HitForce());
    const Quorv::Zindar::Tuning::ShieldData builtInShield;
    EXPECT_FLOAT_EQ(builtInShield.Duration(), shield.Duration());
    EXPECT_FLOAT_EQ(builtInShield.DamageReduction(), shield.DamageReduction());
}

TEST(SkillTuning, EverySkillRecordTakesItsIconFromTheAtlasByNameOrByItsKind) {
    Engine::Log::SetQuiet(true);
    // The atlas is declared before the sprites that are built on it, and both before the records,
    // so that they are destroyed last.
    const Zindar::Content::Ui::IconAtlas atlas;
    const Zindar::Content::Ui::IconSprites icons(&atlas);
    using Zindar::Content::Ui::Icon;
    const std::string shipped = Zindar::Content::TuningLoader::ContentDirectory() + "/tuning/";
    const struct {
        // The shared base type lets rams, guns and saw blades stand in one table.
        std::shared_ptr<const Quorv::Zindar::Tuning::SkillData> record; // held: the loaders hand out owners
        Icon icon;
        const char *meaning;
    } cases[] = {
        {Zindar::Content::SkillTuning::LoadRamData(shipped + "ram.json", nullptr, &icons), Icon::Ram,
         "the shipped ram names its icon"},
        {Zindar::Content::WeaponTuning::LoadCannonData(shipped + "cannon.json", nullptr, &icons), Icon::Cannon,
         "the shipped cannon"},
        {Zindar::Content::WeaponTuning::LoadMachineGunData(shipped + "machine_gun.json", nullptr, &icons),
         Icon::MachineGun, "the shipped machine gun"},
        {SkillTuning::LoadSawBladeData(shipped + "saw_blade.json", nullptr, &icons), Icon::SawBlade,
         "the shipped saw blades"},
        {SkillTuning::LoadSawBladeData(Tuned("saw_blade.json"), nullptr, &icons), Icon::SawBlade,
         "a file naming no icon takes its kind's"},
    };
    for (const auto &c : cases) {
        // Stops here on null because the texture check below dereferences the icon.
        ASSERT_NE(c.record->Icon(), nullptr) << c.meaning;
        // Both checks compare addresses: the record must hold the very sprite that the set hands
        // out, and that sprite must draw from the atlas's own texture, not a copy.
        EXPECT_EQ(c.record->Icon(), icons.Get(c.icon)) << c.meaning;
        EXPECT_EQ(c.record->Icon()->GetTexture(), &atlas.GetTexture()) << c.meaning << ": a region of the atlas";
    }
    // An unknown icon name does not fall back to the kind's icon, unlike the saw blade fixture
    // above, which names none and gets Icon::SawBlade.
    const std::string odd = WriteTemp("zindar_odd_icon.json", R"({"name": "Ram", "icon": "banana"})");
    EXPECT_EQ(SkillTuning::LoadRamData(odd, nullptr, &icons)->Icon(), nullptr) << "an unknown name is logged, none";
    EXPECT_EQ(SkillTuning::LoadRamData(shipped + "ram.json", nullptr)->Icon(), nullptr) << "no pictures given";
}
