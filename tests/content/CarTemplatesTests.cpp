/*
 * Holds CarTemplates to two promises: a car file loads exactly as it is written, and a fault costs
 * only the member it sits in. The first test parses each JSON file on its own path and compares
 * the result with what the loader built. The second spoils the sedan one member at a time, and its
 * expected values are the good sedan with that one change applied. The third builds cars in memory
 * and checks which indexes DistinctCars keeps. The captured log is checked each time, so a silent
 * fallback fails as surely as a wrong value.
 */
#include "content/CarTemplates.h"
#include "content/ContentTestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using Zindar::Content::CarTemplates;
using Zindar::Testing::CapturedLog;
using Zindar::Testing::ScratchContentFile;
using Zindar::Testing::ShippedJson;
using Zindar::Testing::ShippedWith;
using CarData = Quorv::Zindar::Tuning::CarData;
using CarType = Quorv::Zindar::Game::Car::Type;

namespace {

// The order is part of the test: the index of a name must equal the number of the CarType its file
// loads as, so a new type has to be inserted at its own position.
const char *const kCars[] = {"angkot", "bus", "foodtruck", "jeep", "sedan", "tuktuk"};

// Relative to the fixtures folder. ShippedJson adds that folder itself, while the loader needs it
// put in front by the caller.
std::string CarFile(const char *car) { return std::string("tuning/cars/") + car + ".json"; }

// `type` is an output: the loader reports the car's type through it beside the returned data.
CarData Load(const std::string &path, CarType &type) { return CarTemplates::LoadCarData(path, {}, type); }

// Reads exactly three elements. The JSON library throws on a string or null element, so a
// malformed fixture ends the test instead of comparing as zero.
glm::vec3 Vec3(const nlohmann::json &j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

// Turns a loaded car back into the editable values it can be built from, so a case can change one
// of them and leave the rest. A new member of Values must be copied here too, or the expected
// sedan would carry its default.
CarData::Values ValuesOf(const CarData &car) {
    CarData::Values v;
    v.guid = car.Guid();
    v.maxHealth = car.MaxHealth();
    v.maxArmor = car.MaxArmor();
    v.name = car.Name();
    v.stat = car.GetStat();
    v.price = car.Price();
    v.hitboxCenter = car.HitboxCenter();
    v.hitboxSize = car.HitboxSize();
    v.hitboxZones = car.HitboxZones();
    v.power = car.Power();
    v.topSpeed = car.TopSpeed();
    v.turnRate = car.TurnRate();
    v.driftHandling = car.DriftHandling();
    v.driftRotationTarget = car.DriftRotationTarget();
    v.driftTurnRateMultiplier = car.DriftTurnRateMultiplier();
    v.ramDamage = car.RamDamage();
    v.ramForce = car.RamForce();
    return v;
}

// Whole numbers, text and vectors must match exactly; single floats may differ by the few
// last-place units EXPECT_FLOAT_EQ allows. The identifiers are compared as text.
void ExpectSameCar(const CarData &car, const CarData::Values &v) {
    EXPECT_EQ(car.Guid().ToString(), v.guid.ToString());
    EXPECT_EQ(car.Name(), v.name);
    EXPECT_EQ(car.Price(), v.price);
    EXPECT_FLOAT_EQ(car.MaxHealth(), v.maxHealth);
    EXPECT_FLOAT_EQ(car.MaxArmor(), v.maxArmor);
    EXPECT_EQ(car.GetStat().speed, v.stat.speed);
    EXPECT_EQ(car.GetStat().agility, v.stat.agility);
    EXPECT_EQ(car.GetStat().defense, v.stat.defense);
    EXPECT_EQ(car.HitboxCenter(), v.hitboxCenter);
    EXPECT_EQ(car.HitboxSize(), v.hitboxSize);
    // An assertion, not an expectation, because the loop indexes both lists by the expected size
    // and would run past a shorter loaded one. It leaves only this helper; the calling test
    // carries on.
    ASSERT_EQ(car.HitboxZones().size(), v.hitboxZones.size());
    for (std::size_t i = 0; i < v.hitboxZones.size(); ++i) {
        EXPECT_FLOAT_EQ(car.HitboxZones()[i].angle, v.hitboxZones[i].angle);
        EXPECT_FLOAT_EQ(car.HitboxZones()[i].multiplier, v.hitboxZones[i].multiplier);
    }
    EXPECT_FLOAT_EQ(car.Power(), v.power);
    EXPECT_FLOAT_EQ(car.TopSpeed(), v.topSpeed);
    EXPECT_FLOAT_EQ(car.TurnRate(), v.turnRate);
    EXPECT_FLOAT_EQ(car.DriftHandling(), v.driftHandling);
    EXPECT_FLOAT_EQ(car.DriftRotationTarget(), v.driftRotationTarget);
    EXPECT_FLOAT_EQ(car.DriftTurnRateMultiplier(), v.driftTurnRateMultiplier);
    EXPECT_FLOAT_EQ(car.RamDamage(), v.ramDamage);
    EXPECT_FLOAT_EQ(car.RamForce(), v.ramForce);
}

} // namespace

TEST(CarTemplates, TheSixShippedCarsReadAsAuthored) {
    // Capturing starts before the first load, so the count after the loop covers all six files.
    const CapturedLog log;
    for (int i = 0; i < 6; ++i) {
        const char *name = kCars[i];
        SCOPED_TRACE(name);
        // Being const, it never grows a missing key on lookup; each member read below must
        // therefore be present in the fixture.
        const nlohmann::json j = ShippedJson(CarFile(name));
        CarData::Values authored;
        authored.guid = Quorv::GamedevKit::Core::SerializableGuid(j["guid"].get<std::string>());
        authored.name = j["name"].get<std::string>();
        authored.price = j["price"].get<int>();
        authored.maxHealth = j["maxHealth"].get<float>();
        authored.maxArmor = j["maxArmor"].get<float>();
        authored.stat = {j["stat"]["speed"].get<int>(), j["stat"]["agility"].get<int>(),
                         j["stat"]["defense"].get<int>()};
        authored.hitboxCenter = Vec3(j["hitboxCenter"]);
        authored.hitboxSize = Vec3(j["hitboxSize"]);
        // The zones are appended below, so any that a default Values brings along must go first.
        authored.hitboxZones.clear();
        for (const nlohmann::json &z : j["hitboxZones"])
            authored.hitboxZones.emplace_back(z["angle"].get<float>(), z["multiplier"].get<float>());
        authored.power = j["power"].get<float>();
        authored.topSpeed = j["topSpeed"].get<float>();
        authored.turnRate = j["turnRate"].get<float>();
        authored.driftHandling = j["driftHandling"].get<float>();
        authored.driftRotationTarget = j["driftRotationTarget"].get<float>();
        authored.driftTurnRateMultiplier = j["driftTurnRateMultiplier"].get<float>();
        authored.ramDamage = j["ramDamage"].get<float>();
        authored.ramForce = j["ramForce"].get<float>();

        // Overwritten by the load and then held to the index, from 0 for angkot to 5 for tuktuk.
        CarType type = CarType::Bus;
        const CarData car = Load(std::string(ZINDAR_TEST_FIXTURES) + "/" + CarFile(name), type);
        ExpectSameCar(car, authored);
        EXPECT_EQ(static_cast<int>(type), i) << "the files are in the order of the types";
    }
    EXPECT_EQ(log.LineCount(), 0) << log.Text();
}

TEST(CarTemplates, ACarMemberOfTheWrongTypeOrRangeKeepsItsDefault) {
    const CapturedLog log;
    // Taken from the code, not typed in as numbers, so changing a default does not break the
    // cases.
    const CarData::Values defaults;
    struct Case {
        const char *member;
        const char *authored;                          // none: the member is left out
        std::function<void(CarData::Values &)> expect; // from the shipped sedan
        // One complaint is the norm. A left-out guid is no fault and logs nothing, and a zone list
        // with two faults logs two lines.
        int loggedLines = 1;
    };
    // Faults are contained at the smallest level that still makes sense. A stat object with speed
    // 2.5 loses only its speed, which becomes 0, but a stat written as a list falls back whole. A
    // zone with the angle "wide" keeps its multiplier 0.5 and takes 180 degrees; in the last case
    // the zone at 30 degrees gets multiplier 1 and the stray 7 is dropped. 1e300 is valid JSON but
    // too large for a float.
    const Case cases[] = {
        {"price", "4.7", [&](CarData::Values &v) { v.price = defaults.price; }},
        {"price", "-400", [&](CarData::Values &v) { v.price = defaults.price; }},
        {"maxHealth", "true", [&](CarData::Values &v) { v.maxHealth = defaults.maxHealth; }},
        {"maxHealth", "0", [&](CarData::Values &v) { v.maxHealth = defaults.maxHealth; }},
        {"topSpeed", "1e300", [&](CarData::Values &v) { v.topSpeed = defaults.topSpeed; }},
        {"name", "5", [](CarData::Values &) {}}, // named after its file below, never nameless
        {"guid", "\"not-a-guid\"", [&](CarData::Values &v) { v.guid = defaults.guid; }},
        {"guid", nullptr, [&](CarData::Values &v) { v.guid = defaults.guid; }, 0},
        {"hitboxSize", "[1.6, 0, 3.6]", [&](CarData::Values &v) { v.hitboxSize = defaults.hitboxSize; }},
        {"hitboxCenter", "[0, \"up\", 0]", [&](CarData::Values &v) { v.hitboxCenter = defaults.hitboxCenter; }},
        {"stat", R"({"speed": 2.5, "agility": 3, "defense": 2})", [&](CarData::Values &v) { v.stat.speed = 0; }},
        {"stat", "[4, 3, 2]", [&](CarData::Values &v) { v.stat = defaults.stat; }},
        {"hitboxZones", R"([{"angle": "wide", "multiplier": 0.5}])",
         [&](CarData::Values &v) { v.hitboxZones = {CarData::Zone(180.0f, 0.5f)}; }},
        {"hitboxZones", R"([{"angle": 30, "multiplier": -1}, 7])",
         [&](CarData::Values &v) { v.hitboxZones = {CarData::Zone(30.0f, 1.0f)}; }, 2},
    };
    CarType type = CarType::Angkot;
    // The unspoiled sedan is the baseline of each case. It is loaded before the loop, whose first
    // step clears the log, so nothing logged here is counted against a case.
    const CarData::Values sedan = ValuesOf(Load(std::string(ZINDAR_TEST_FIXTURES) + "/" + CarFile("sedan"), type));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + (c.authored ? c.authored : "(left out)"));
        // Goes to the engine's log directly because `log` is const and its own Clear is not.
        Engine::Log::ClearCaptured();
        const ScratchContentFile file("sedan", ShippedWith(CarFile("sedan"), c.member, c.authored));
        CarData::Values expected = sedan;
        c.expect(expected);
        // The fallback name is the scratch file's stem, which includes the running test's name, so
        // it is known only once the file exists.
        if (std::string(c.member) == "name") expected.name = std::filesystem::path(file.Path()).stem().string();
        // Reset each round, so that reading Sedan below proves this load wrote it and not the one
        // before.
        type = CarType::Angkot;
        ExpectSameCar(Load(file.Path(), type), expected);
        EXPECT_EQ(type, CarType::Sedan);
        EXPECT_EQ(log.LineCount(), c.loggedLines) << log.Text();
        if (c.loggedLines > 0) {
            // The quote is left open after the member, so a complaint about a nested member such
            // as stat.speed matches as well.
            EXPECT_TRUE(log.Holds(file.Path() + ": member '" + c.member)) << log.Text();
        }
    }
}

// The save and the shop tell cars apart by their identifier; two cars sharing one would be bought as one.
TEST(CarTemplates, ACarSharingAnIdentifierWithAnEarlierOneIsLeftOutAndNamed) {
    CapturedLog log;
    // Without an identifier the car keeps the default one, so all cars built from null share it
    // and count as duplicates of each other.
    const auto car = [](const char *guid) {
        CarData::Values v;
        if (guid) v.guid = Quorv::GamedevKit::Core::SerializableGuid(guid);
        return CarData(v);
    };
    const char *a = "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a001";
    const char *b = "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a002";
    const std::vector<std::string> paths = {"cars/one.json", "cars/two.json", "cars/three.json", "cars/four.json"};
    // `kept` holds indexes into `cars`, and a car's path is the one at the same index. Some cases
    // have fewer cars than the four paths.
    const struct {
        std::vector<CarData> cars;
        std::vector<std::size_t> kept;
        std::vector<std::string> complaints; // "later earlier"
        const char *meaning;
    } cases[] = {
        {{car(a), car(b)}, {0, 1}, {}, "distinct cars all stay"},
        {{car(a), car(b), car(a)}, {0, 1}, {"cars/three.json cars/one.json"}, "the later of two goes"},
        {{car(nullptr), car(nullptr), car(nullptr), car(b)},
         {0, 3},
         {"cars/two.json cars/one.json", "cars/three.json cars/one.json"},
         "damaged files without an identifier: one stays, so there is a car to play"},
        {{car(a)}, {0}, {}, "a single car"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meaning);
        log.Clear();
        EXPECT_EQ(CarTemplates::DistinctCars(c.cars, paths), c.kept);
        EXPECT_EQ(log.LineCount(), static_cast<int>(c.complaints.size())) << log.Text();
        // Splits at the first space, so the paths must not contain one: "cars/three.json
        // cars/one.json" gives three as the car left out and one as the car that stays.
        for (const std::string &pair : c.complaints) {
            const std::string later = pair.substr(0, pair.find(' '));
            const std::string earlier = pair.substr(pair.find(' ') + 1);
            EXPECT_TRUE(log.Holds(later + ": car identifier '")) << log.Text();
            EXPECT_TRUE(log.Holds("is already the identifier of " + earlier + "; this car is left out")) << log.Text();
        }
    }
}
