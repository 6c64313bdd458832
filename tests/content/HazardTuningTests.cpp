/*
 * Checks the loaders of the three hazards: saw blade, explosive barrel and flamethrower. The first
 * test reads the untouched fixtures and expects known values, a sound clip for each hazard and an
 * empty log. The second writes a copy of a fixture with one faulty member, loads it and expects
 * the default value plus exactly one complaint. A table drives it, with each row carrying its own
 * check.
 */
#include "content/ContentTestFiles.h"
#include "content/HazardTuning.h"
#include "content/Sounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Zindar::Content::HazardTuning;
using Zindar::Testing::CapturedLog;
using Zindar::Testing::ExpectOneComplaintAbout;
using Zindar::Testing::FaultyTuningFile;
using Ease = Quorv::GamedevKit::Utils::Easings::Type;

namespace {
// Gives the full path the loaders need; FaultyTuningFile takes the bare file name instead.
std::string Tuned(const char *file) { return std::string(ZINDAR_TEST_FIXTURES) + "/tuning/" + file; }
} // namespace

TEST(HazardTuning, TheAuthoredFilesHoldTheDefaultsAndTheirSounds) {
    const CapturedLog log;
    // Must outlive the loaded data here, as the clips are taken from it and the barrel's is
    // compared with its explosion sound.
    const Zindar::Content::Sounds sounds;
    const auto blade = HazardTuning::LoadEnvironmentSawBladeData(Tuned("environment_saw_blade.json"), &sounds);
    EXPECT_FLOAT_EQ(blade->ActivationTweenKey().duration, 1.0f);
    EXPECT_EQ(blade->ActivationTweenKey().ease, Ease::OutBounce);
    EXPECT_FLOAT_EQ(blade->DeactivationTweenKey().duration, 1.0f);
    EXPECT_EQ(blade->DeactivationTweenKey().ease, Ease::InCirc);
    EXPECT_FLOAT_EQ(blade->Damage(), 20.0f);
    EXPECT_FLOAT_EQ(blade->MinDelay(), 1.0f);
    EXPECT_FLOAT_EQ(blade->MaxDelay(), 3.0f);
    EXPECT_FLOAT_EQ(blade->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(blade->RotationRate(), 720.0f);
    EXPECT_NE(blade->SawBladeClip(), nullptr);

    const auto barrel = HazardTuning::LoadExplosiveBarrelData(Tuned("explosive_barrel.json"), &sounds);
    EXPECT_FLOAT_EQ(barrel->ExplosionActiveDuration(), 0.1f);
    EXPECT_FLOAT_EQ(barrel->ExplosionDamage(), 10.0f);
    EXPECT_FLOAT_EQ(barrel->ExplosionForce(), 150.0f);
    EXPECT_FLOAT_EQ(barrel->ExplosionRadius(), 6.0f);
    EXPECT_EQ(barrel->ExplosionClip(), sounds.explosion);

    const auto flame = HazardTuning::LoadFlamethrowerData(Tuned("flamethrower.json"), &sounds);
    EXPECT_FLOAT_EQ(flame->Duration(), 4.0f);
    EXPECT_FLOAT_EQ(flame->MinDelay(), 3.0f);
    EXPECT_FLOAT_EQ(flame->MaxDelay(), 6.0f);
    EXPECT_NE(flame->Clip(), nullptr);
    EXPECT_EQ(log.LineCount(), 0) << log.Text();
}

TEST(HazardTuning, AFaultyMemberIsNamedWithItsFileAndKeepsItsDefault) {
    CapturedLog log;
    using Blade = Quorv::Zindar::Tuning::EnvironmentSawBladeData;
    using Barrel = Quorv::Zindar::Tuning::ExplosiveBarrelData;
    using Flame = Quorv::Zindar::Tuning::FlamethrowerData;
    // These loads pass no sounds, and the one-complaint check below shows that this by itself is
    // not reported.
    auto blade = [](const std::string &path) { return HazardTuning::LoadEnvironmentSawBladeData(path, nullptr); };
    auto barrel = [](const std::string &path) { return HazardTuning::LoadExplosiveBarrelData(path, nullptr); };
    auto flame = [](const std::string &path) { return HazardTuning::LoadFlamethrowerData(path, nullptr); };
    struct Case {
        const char *file;
        const char *member;
        const char *authored;
        // Differs from `member` when the fault is nested: activationTweenKey is replaced, but the
        // complaint names activationTweenKey.ease.
        const char *logged;
        // Does the loading itself and must do it exactly once, since a second load would log the
        // fault again and break the count of one.
        std::function<void(const std::string &)> expect; // given the faulty file's path
    };
    // A delay is accepted or refused as a pair. [3, 1] has its minimum above its maximum, so the
    // minimum stays 1; [1, 2, 3] has one number too many and [1, "2"] has text in it, so the
    // maximum stays 3. Zero is refused for the barrel's radius and active duration. Numbers in
    // quotes, such as "4", are not converted.
    const Case cases[] = {
        {"environment_saw_blade.json", "damage", "\"lots\"", "damage",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(blade(p)->Damage(), Blade().Damage()); }},
        {"environment_saw_blade.json", "duration", "-1", "duration",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(blade(p)->Duration(), 2.0f); }},
        {"environment_saw_blade.json", "delay", "[3, 1]", "delay",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(blade(p)->MinDelay(), 1.0f); }},
        {"environment_saw_blade.json", "delay", "[1, 2, 3]", "delay",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(blade(p)->MaxDelay(), 3.0f); }},
        {"environment_saw_blade.json", "delay", "[1, \"2\"]", "delay",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(blade(p)->MaxDelay(), 3.0f); }},
        {"environment_saw_blade.json", "activationTweenKey", "1", "activationTweenKey",
         [&](const std::string &p) { EXPECT_EQ(blade(p)->ActivationTweenKey().ease, Ease::OutBounce); }},
        {"environment_saw_blade.json", "activationTweenKey", R"({"duration": 1, "ease": "Wobbly"})",
         "activationTweenKey.ease",
         [&](const std::string &p) { EXPECT_EQ(blade(p)->ActivationTweenKey().ease, Ease::OutBounce); }},
        {"environment_saw_blade.json", "deactivationTweenKey", R"({"duration": "slow"})",
         "deactivationTweenKey.duration",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(blade(p)->DeactivationTweenKey().duration, 1.0f); }},
        {"explosive_barrel.json", "explosionRadius", "0", "explosionRadius",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(barrel(p)->ExplosionRadius(), Barrel().ExplosionRadius()); }},
        {"explosive_barrel.json", "explosionActiveDuration", "0", "explosionActiveDuration",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(barrel(p)->ExplosionActiveDuration(), 0.1f); }},
        {"explosive_barrel.json", "explosionForce", "true", "explosionForce",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(barrel(p)->ExplosionForce(), 150.0f); }},
        {"flamethrower.json", "duration", "\"4\"", "duration",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(flame(p)->Duration(), Flame().Duration()); }},
        {"flamethrower.json", "delay", "[-1, 6]", "delay",
         [&](const std::string &p) { EXPECT_FLOAT_EQ(flame(p)->MinDelay(), 3.0f); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.member + " = " + c.authored);
        // Each row writes to the same path, because the name depends only on the test and the
        // stem. The file is removed at the end of the round, so it must stay in scope until the
        // check has loaded it.
        const auto file = FaultyTuningFile("hazard", c.file, c.member, c.authored);
        // Drops the previous row's complaint, so the count below belongs to this load alone.
        log.Clear();
        c.expect(file.Path());
        // Comes after the check, because the complaint is logged only when `expect` loads the
        // file.
        ExpectOneComplaintAbout(log, file.Path(), c.logged);
    }
}
