/*
 * These tests load arena layouts from JSON and compare the result with the authored values or with
 * the expected fallbacks. The first reads the fixture arenas and wants every checked value
 * unchanged and a silent log. The second replaces one member at a time with bad JSON, written to a
 * scratch file, and expects one part to fall back, a log line naming it and the rest kept. The
 * third feeds text that is no JSON object at all. A CapturedLog is created before any loading, and
 * the tests that load repeatedly clear it between cases.
 */
#include "content/ArenaLayout.h"
#include "content/ContentTestFiles.h"
#include "engine/navigation/NavMeshGeometry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using Zindar::Content::ArenaLayout;
using Zindar::Testing::CapturedLog;
using Zindar::Testing::ScratchContentFile;
using Zindar::Testing::ShippedJson;
using Zindar::Testing::ShippedWith;

namespace {

// Both sides are narrowed to float, which is why callers can compare vectors exactly instead of
// with a tolerance.
glm::vec3 Vec3(const nlohmann::json &j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

// A box may omit its yaw, which then has to read as 0. The size assertion protects the indexing
// below, but it only leaves this helper: the calling test carries on with its next check.
void ExpectBoxes(const std::vector<ArenaLayout::Box> &boxes, const nlohmann::json &authored) {
    ASSERT_EQ(boxes.size(), authored.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].center, Vec3(authored[i]["center"]));
        EXPECT_EQ(boxes[i].halfExtents, Vec3(authored[i]["halfExtents"]));
        EXPECT_FLOAT_EQ(boxes[i].yaw, authored[i].value("yaw", 0.0f));
    }
}

} // namespace

TEST(ArenaLayout, TheShippedLayoutsReadAsAuthored) {
    const CapturedLog log;
    // Walls, obstacles, ramps and spawners are read without a presence check, so a file added here
    // must contain all four, even if empty. Saw blades, barrels and flamethrowers may be absent.
    for (const char *file : {"arenas/arena.json", "arenas/test_arena.json", "arenas/hazard_arena.json"}) {
        SCOPED_TRACE(file);
        const nlohmann::json j = ShippedJson(file);
        const ArenaLayout layout = ArenaLayout::Load(std::string(ZINDAR_TEST_FIXTURES) + "/" + file);
        EXPECT_EQ(layout.name, j["name"].get<std::string>());
        EXPECT_EQ(layout.floorHalfExtents,
                  glm::vec2(j["floorHalfExtents"][0].get<float>(), j["floorHalfExtents"][1].get<float>()));
        ExpectBoxes(layout.walls, j["walls"]);
        ExpectBoxes(layout.obstacles, j["obstacles"]);
        ASSERT_EQ(layout.ramps.size(), j["ramps"].size());
        for (std::size_t i = 0; i < layout.ramps.size(); ++i) {
            const nlohmann::json &r = j["ramps"][i];
            EXPECT_EQ(layout.ramps[i].start, Vec3(r["start"]));
            EXPECT_FLOAT_EQ(layout.ramps[i].width, r["width"].get<float>());
            EXPECT_FLOAT_EQ(layout.ramps[i].length, r["length"].get<float>());
            EXPECT_FLOAT_EQ(layout.ramps[i].height, r["height"].get<float>());
            EXPECT_FLOAT_EQ(layout.ramps[i].yaw, r["yaw"].get<float>());
        }
        ASSERT_EQ(layout.spawners.size(), j["spawners"].size());
        for (std::size_t i = 0; i < layout.spawners.size(); ++i) {
            EXPECT_EQ(layout.spawners[i].position, Vec3(j["spawners"][i]["position"]));
            EXPECT_EQ(layout.spawners[i].pickups, j["spawners"][i]["pickups"].get<std::vector<std::string>>());
        }
        // Stands in for an optional member the file leaves out, so that the layout's list is then
        // expected to be empty. Indexing a const JSON object with a missing key is not allowed,
        // hence the contains() checks. It is a named variable because the references below may
        // bind to it.
        const nlohmann::json none = nlohmann::json::array();
        const nlohmann::json &blades = j.contains("sawBlades") ? j["sawBlades"] : none;
        ASSERT_EQ(layout.sawBlades.size(), blades.size());
        for (std::size_t i = 0; i < blades.size(); ++i) {
            EXPECT_EQ(layout.sawBlades[i].position, Vec3(blades[i]["position"]));
            EXPECT_FLOAT_EQ(layout.sawBlades[i].yaw, blades[i]["yaw"].get<float>());
            EXPECT_FLOAT_EQ(layout.sawBlades[i].activeHeight, blades[i]["activeHeight"].get<float>());
            EXPECT_FLOAT_EQ(layout.sawBlades[i].radius, blades[i]["radius"].get<float>());
        }
        const nlohmann::json &barrels = j.contains("barrels") ? j["barrels"] : none;
        ASSERT_EQ(layout.barrels.size(), barrels.size());
        for (std::size_t i = 0; i < barrels.size(); ++i)
            EXPECT_EQ(layout.barrels[i].position, Vec3(barrels[i]["position"]));
        const nlohmann::json &flames = j.contains("flamethrowers") ? j["flamethrowers"] : none;
        ASSERT_EQ(layout.flamethrowers.size(), flames.size());
        for (std::size_t i = 0; i < flames.size(); ++i) {
            // The file nests length, width, height and damage under flameZone, while the layout
            // holds them directly on the flamethrower.
            const nlohmann::json &zone = flames[i]["flameZone"];
            EXPECT_EQ(layout.flamethrowers[i].position, Vec3(flames[i]["position"]));
            EXPECT_FLOAT_EQ(layout.flamethrowers[i].yaw, flames[i]["yaw"].get<float>());
            EXPECT_FLOAT_EQ(layout.flamethrowers[i].length, zone["length"].get<float>());
            EXPECT_FLOAT_EQ(layout.flamethrowers[i].width, zone["width"].get<float>());
            EXPECT_FLOAT_EQ(layout.flamethrowers[i].height, zone["height"].get<float>());
            EXPECT_FLOAT_EQ(layout.flamethrowers[i].damage, zone["damage"].get<float>());
        }
    }
    // A well-formed file must load without a single message; the text is printed to show which
    // member was complained about.
    EXPECT_EQ(log.LineCount(), 0) << log.Text();
}

// Each row puts one malformed value into an otherwise good arena. The fallback is meant to be as
// small as possible: a bad field gets its default while its siblings survive, an entry that is no
// object is dropped, and a list that is no array becomes empty.
TEST(ArenaLayout, AMalformedMemberIsLoggedAndTheRestOfTheArenaStands) {
    const CapturedLog log;
    // Loaded untouched as the baseline for the wall and ramp counts compared after every case.
    const ArenaLayout shipped = ArenaLayout::Load(std::string(ZINDAR_TEST_FIXTURES) + "/arenas/test_arena.json");
    struct Case {
        const char *member;
        // Raw JSON text that takes the member's place, so quotes inside it matter: "5" here is the
        // number 5, not a string.
        const char *authored;
        const char *logged; // the member the line names
        std::function<void(const ArenaLayout &)> expect;
    };
    // Both floorHalfExtents rows expect 60 by 60. In [40, -40] the valid 40 is not kept either:
    // one bad component rejects the whole pair.
    const Case cases[] = {
        {"name", "5", "name", [](const ArenaLayout &a) { EXPECT_EQ(a.name, ""); }},
        {"floorHalfExtents", R"(["60", "60"])", "floorHalfExtents",
         [](const ArenaLayout &a) { EXPECT_EQ(a.floorHalfExtents, glm::vec2(60.0f)); }},
        {"floorHalfExtents", "[40, -40]", "floorHalfExtents",
         [](const ArenaLayout &a) { EXPECT_EQ(a.floorHalfExtents, glm::vec2(60.0f)); }},
        {"walls", R"({"center": [0, 0, 0]})", "walls", [](const ArenaLayout &a) { EXPECT_TRUE(a.walls.empty()); }},
        {"walls", R"([{"center": [1, 2, 3], "halfExtents": [1, 0, 1], "yaw": 45}])", "walls[0].halfExtents",
         [](const ArenaLayout &a) {
             // An assertion inside a lambda returns from that lambda alone, which is enough to
             // guard the element access after it.
             ASSERT_EQ(a.walls.size(), 1u);
             EXPECT_EQ(a.walls[0].center, glm::vec3(1, 2, 3));
             // Only the middle component is zero, yet all three become 0.5, as a vector is
             // accepted or replaced as a whole. Center and yaw come through as written.
             EXPECT_EQ(a.walls[0].halfExtents, glm::vec3(0.5f));
             EXPECT_FLOAT_EQ(a.walls[0].yaw, 45.0f);
         }},
        {"obstacles", R"([{"yaw": true}])", "obstacles[0].yaw",
         [](const ArenaLayout &a) {
             ASSERT_EQ(a.obstacles.size(), 1u);
             EXPECT_FLOAT_EQ(a.obstacles[0].yaw, 0.0f);
         }},
        {"ramps", "[3]", "ramps[0]", [](const ArenaLayout &a) { EXPECT_TRUE(a.ramps.empty()); }},
        {"ramps", R"([{"start": [1, 0, 1], "width": "wide", "height": 1e300}])", "ramps[0].width",
         [](const ArenaLayout &a) {
             ASSERT_EQ(a.ramps.size(), 1u);
             EXPECT_FLOAT_EQ(a.ramps[0].width, 4.0f);
             // 1e300 is a valid JSON number but too large for a float, so the height falls back to
             // 2 just as the non-numeric width falls back to 4. The start beside them is kept.
             EXPECT_FLOAT_EQ(a.ramps[0].height, 2.0f);
             EXPECT_EQ(a.ramps[0].start, glm::vec3(1, 0, 1));
         }},
        {"spawners", R"([{"position": [0, 0.5, 0], "pickups": ["CannonPickup", 3]}])", "spawners[0].pickups",
         [](const ArenaLayout &a) {
             ASSERT_EQ(a.spawners.size(), 1u);
             // One entry that is not a string empties the whole pickup list, including the valid
             // name before it, but the spawner itself remains.
             EXPECT_TRUE(a.spawners[0].pickups.empty());
         }},
        {"sawBlades", R"([{"position": [1, 0, 2], "yaw": "sideways", "activeHeight": 1.5}])", "sawBlades[0].yaw",
         [](const ArenaLayout &a) {
             ASSERT_EQ(a.sawBlades.size(), 1u);
             EXPECT_FLOAT_EQ(a.sawBlades[0].yaw, 0.0f);
             EXPECT_FLOAT_EQ(a.sawBlades[0].activeHeight, 1.5f);
             EXPECT_EQ(a.sawBlades[0].position, glm::vec3(1, 0, 2));
         }},
        {"sawBlades", R"([{"position": [1, 0, 2], "radius": 0}])", "sawBlades[0].radius",
         [](const ArenaLayout &a) {
             ASSERT_EQ(a.sawBlades.size(), 1u);
             // Zero is a number but no usable radius, so the default of 1.2 replaces it.
             EXPECT_FLOAT_EQ(a.sawBlades[0].radius, 1.2f);
         }},
        {"barrels", R"([{"position": [1, 0]}])", "barrels[0].position",
         [](const ArenaLayout &a) {
             ASSERT_EQ(a.barrels.size(), 1u);
             // Two components do not make a position. The barrel is kept and put at the origin,
             // not dropped.
             EXPECT_EQ(a.barrels[0].position, glm::vec3(0));
         }},
        {"barrels", R"({"position": [1, 0, 1]})", "barrels",
         [](const ArenaLayout &a) { EXPECT_TRUE(a.barrels.empty()); }},
        {"flamethrowers", R"([{"position": [3, 0, 3], "flameZone": [8, 3]}])", "flamethrowers[0].flameZone",
         [](const ArenaLayout &a) {
             ASSERT_EQ(a.flamethrowers.size(), 1u);
             // An array in place of the zone object costs only the zone its values. The 8 is the
             // default length, the same one the next row falls back to, and not the first number
             // of the array.
             EXPECT_FLOAT_EQ(a.flamethrowers[0].length, 8.0f);
             EXPECT_EQ(a.flamethrowers[0].position, glm::vec3(3, 0, 3));
         }},
        {"flamethrowers", R"([{"flameZone": {"length": -2, "width": 4, "damage": 30}}])",
         "flamethrowers[0].flameZone.length",
         [](const ArenaLayout &a) {
             ASSERT_EQ(a.flamethrowers.size(), 1u);
             // The fault is one level deeper, so only the length is replaced, while width and
             // damage from the same zone are kept. The logged path goes down to that field as
             // well.
             EXPECT_FLOAT_EQ(a.flamethrowers[0].length, 8.0f);
             EXPECT_FLOAT_EQ(a.flamethrowers[0].width, 4.0f);
             EXPECT_FLOAT_EQ(a.flamethrowers[0].damage, 30.0f);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.authored);
        // Without clearing, a line from an earlier case could satisfy the check on this one.
        Engine::Log::ClearCaptured();
        // The scratch file is a local of the loop body, so it lasts through the load and the
        // checks that use its path.
        const ScratchContentFile file("layout", ShippedWith("arenas/test_arena.json", c.member, c.authored));
        const ArenaLayout layout = ArenaLayout::Load(file.Path());
        c.expect(layout);
        // The message has to begin its complaint with the file and the full path of the member,
        // such as walls[0].halfExtents, so that an author can find the spot.
        EXPECT_TRUE(log.Holds(file.Path() + ": member '" + c.logged + "' must be")) << log.Text();
        // The replaced list is left out, since its count is meant to differ. Converting to
        // std::string compares the text; comparing two char pointers would compare addresses.
        if (std::string(c.member) != "walls") {
            EXPECT_EQ(layout.walls.size(), shipped.walls.size());
        }
        if (std::string(c.member) != "ramps") {
            EXPECT_EQ(layout.ramps.size(), shipped.ramps.size());
        }
        // The layout, fallback values included, is also passed through navigation building, which
        // has to get through each of these cases.
        Engine::NavMeshGeometry geometry;
        layout.FillNavigation(geometry);
    }
}

TEST(ArenaLayout, AnUnusableFileLeavesAnEmptyFloor) {
    const CapturedLog log;
    // The texts cover nothing, blanks, valid JSON whose top level is not an object, a file cut off
    // inside a string, and a trailing comma. The last one has a walls member, but a syntax error
    // rejects the file as a whole.
    for (const char *text : {"", "   ", "[]", "null", "42", "{\"name\": \"Cut", "{\"walls\": [1, 2,]}"}) {
        SCOPED_TRACE(text);
        Engine::Log::ClearCaptured();
        const ScratchContentFile file("layout", text);
        const ArenaLayout layout = ArenaLayout::Load(file.Path());
        EXPECT_EQ(layout.name, "");
        EXPECT_EQ(layout.floorHalfExtents, glm::vec2(60.0f));
        EXPECT_TRUE(layout.walls.empty() && layout.obstacles.empty() && layout.ramps.empty());
        // Exactly one line is wanted: the file is refused once, with no further complaints about
        // members it could not read.
        EXPECT_EQ(log.LineCount(), 1) << log.Text();
        EXPECT_TRUE(log.Holds(file.Path() + ": not a JSON object")) << log.Text();
    }
}
