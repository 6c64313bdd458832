/*
 * Checks that random streams, settings and owned objects belong to a world, and that the static
 * calls reach those of the active one. A new world becomes active when it is made, Tick activates
 * its world for the length of the frame, and an Activation does so for a scope. For that reason
 * the order in which worlds are made and seeded matters throughout.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/UiScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

// Draws once per frame from whatever stream its frame sees.
class Drawer : public Behaviour {
public:
    std::vector<std::uint32_t> draws;
    std::vector<World *> activeDuringUpdate;

    void Update() override {
        draws.push_back(Random::NextUInt());
        activeDuringUpdate.push_back(World::CurrentOrNull());
    }
};

// Gives the reference sequence for a seed. The seed is set after the world is made, so it goes to
// that world's stream and not to the one outside it.
std::vector<std::uint32_t> DrawsOfSeed(std::uint64_t seed, int count) {
    World world;
    Random::Seed(seed);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Random::NextUInt());
    return draws;
}

struct Counter {
    int value = 0;
};

} // namespace

TEST(WorldState, EachWorldDrawsItsOwnStreamWhenSteppedAlternately) {
    constexpr int kFrames = 12;
    const std::vector<std::uint32_t> aloneA = DrawsOfSeed(11, kFrames);
    const std::vector<std::uint32_t> aloneB = DrawsOfSeed(23, kFrames);

    World a;
    // Has to run before b is made, while a is still active; afterwards it would seed b's stream
    // instead.
    Random::Seed(11);
    Drawer *drawerA = a.CreateGameObject("Drawer")->AddComponent<Drawer>();
    World b; // the last one made is the active one
    Random::Seed(23);
    Drawer *drawerB = b.CreateGameObject("Drawer")->AddComponent<Drawer>();
    for (int f = 0; f < kFrames; ++f) {
        a.Tick(World::kHeadlessFrameTime);
        b.Tick(World::kHeadlessFrameTime);
    }
    EXPECT_EQ(drawerA->draws, aloneA);
    EXPECT_EQ(drawerB->draws, aloneB);
    for (World *seen : drawerA->activeDuringUpdate) EXPECT_EQ(seen, &a) << "a world's frame runs with it active";
    EXPECT_EQ(World::CurrentOrNull(), &b) << "a tick restores the world that was active before it";
}

TEST(WorldState, AWorldCarriesOnTheStreamSeededBeforeItAndHandsItBack) {
    // Called on the spot, this takes six draws with no world made inside it, as the sequence to
    // match.
    const std::vector<std::uint32_t> straight = [] {
        Random::Seed(5);
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < 6; ++i) draws.push_back(Random::NextUInt());
        return draws;
    }();

    Random::Seed(5);
    std::vector<std::uint32_t> draws;
    draws.push_back(Random::NextUInt()); // before any world
    {
        World world;
        // One draw before, four inside and one after give the same six. They match only if the
        // world takes over the stream where it stood and returns it where it stopped.
        for (int i = 0; i < 4; ++i) draws.push_back(Random::NextUInt());
    }
    draws.push_back(Random::NextUInt()); // after it ended
    EXPECT_EQ(draws, straight) << "one world at a time draws as one process-wide stream did";
}

TEST(WorldState, SettingsOfOneWorldAreUntouchedBySteppingAnother) {
    // Puts the settings outside any world made here at their defaults, which b is expected to
    // start from.
    QualitySettings::ResetInternal();
    UiScreen::ResetInternal();
    World a;
    QualitySettings::SetQualityLevel(1);
    UiScreen::SetWindowSize({800.0f, 600.0f});
    a.Own<Counter>().value = 3;

    World b; // starts from the thread's settings, not a's
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
    EXPECT_EQ(UiScreen::WindowSize(), glm::vec2(0.0f));
    EXPECT_EQ(b.Own<Counter>().value, 0);
    QualitySettings::SetQualityLevel(3);
    // Local reaches the active world's object, here b's, as the last check confirms through b.Own.
    World::Local<Counter>().value = 9;
    b.RunFrames(3);

    // Makes a active until the end of the test, so the static getters now answer with its values.
    const World::Activation active(a);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(UiScreen::WindowSize(), glm::vec2(800.0f, 600.0f));
    EXPECT_EQ(World::Local<Counter>().value, 3);
    EXPECT_EQ(b.Own<Counter>().value, 9);
}

TEST(WorldState, EndingTheActiveWorldLeavesNoWorldActive) {
    World outer;
    auto inner = std::make_unique<World>();
    EXPECT_EQ(World::CurrentOrNull(), inner.get());
    Navigation::SetActive(nullptr);
    inner.reset();
    // The outer world is still alive but does not become active again by itself.
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
    EXPECT_EQ(Navigation::Active(), nullptr) << "facades fall back to the thread's own state";

    // an activation whose previous world ended meanwhile restores none
    auto doomed = std::make_unique<World>();
    {
        // Remembers doomed as the world to go back to. It ends inside the scope, so leaving the
        // scope must yield null and not a dangling pointer.
        const World::Activation active(outer);
        doomed.reset();
        EXPECT_EQ(World::CurrentOrNull(), &outer);
    }
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
}

TEST(WorldState, AnEndingWorldRunsItsObjectsEndsWithItselfActive) {
    struct Recorder : Behaviour {
        World **seen = nullptr;
        void OnDestroy() override { *seen = World::CurrentOrNull(); }
    };
    World *seen = nullptr;
    World other;
    auto ending = std::make_unique<World>();
    // Kept for the final comparison, because ending holds null once it has been reset.
    World *endingAddress = ending.get();
    ending->CreateGameObject("Recorder")->AddComponent<Recorder>()->seen = &seen;
    {
        const World::Activation active(other);
        ending.reset();
        EXPECT_EQ(World::CurrentOrNull(), &other) << "ending another world leaves the active one";
    }
    EXPECT_EQ(seen, endingAddress);
}
