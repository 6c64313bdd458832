/*
 * Pins down the Damage value: the numbers behind its sources, what makes two hits the same one,
 * and the text it prints. Equality and the hash have to agree, since hits are kept in an unordered
 * set, and both leave the amount out. The text takes its names from a lookup that the caller
 * passes in.
 */
#include "combat/Damage.h"
#include "support/MatchTestContext.h"

#include <gtest/gtest.h>

#include <unordered_set>

using Quorv::Zindar::Game::Damage;
using Source = Damage::Source;

// The casts fix the numbers themselves, so inserting or reordering an enumerator fails here.
TEST(Damage, SourcesKeepTheirAuthoredValues) {
    EXPECT_EQ(static_cast<int>(Source::Environment), -1);
    EXPECT_EQ(static_cast<int>(Source::Cannon), 0);
    EXPECT_EQ(static_cast<int>(Source::MachineGun), 1);
    EXPECT_EQ(static_cast<int>(Source::Ram), 2);
    EXPECT_EQ(static_cast<int>(Source::SawBlade), 3);
}

TEST(Damage, SameHitIsSameDealerAndSourceWhateverTheValue) {
    const Damage ram(1, Source::Ram, 10.0f);
    EXPECT_EQ(ram, Damage(1, Source::Ram, 99.0f));
    EXPECT_NE(ram, Damage(2, Source::Ram, 10.0f));
    EXPECT_NE(ram, Damage(1, Source::Cannon, 10.0f));
    EXPECT_NE(Damage(-1, Source::Environment, 1.0f), Damage(-1, Source::Cannon, 1.0f));

    std::unordered_set<Damage, Damage::Hash> set;
    set.insert(ram);
    set.insert(Damage(1, Source::Ram, 50.0f));
    set.insert(Damage(1, Source::SawBlade, 10.0f));
    set.insert(Damage(2, Source::Ram, 10.0f));
    set.insert(Damage(-1, Source::Environment, 10.0f));
    // Five inserts leave four entries, because the ram worth 50 equals the one worth 10.
    EXPECT_EQ(set.size(), 4u) << "the hash agrees with equality";
    // Inserting an equal key into a set changes nothing, so the later 50 is dropped.
    EXPECT_FLOAT_EQ(set.find(ram)->value, 10.0f) << "the first one stays";
}

TEST(Damage, TextNamesTheDealerBySourceAndValue) {
    Zindar::Testing::MatchTestContext context; // the user, "Tester", is participant 0
    // Holds the context by reference and must not outlive it. For an identifier without a player
    // it returns nullopt, and the text then shows the number.
    const Damage::NicknameLookup roster = [&context](int id) -> std::optional<std::string> {
        const Quorv::Zindar::Players::Player *player = context.Player(id);
        return player ? std::optional<std::string>(player->Nickname()) : std::nullopt;
    };
    EXPECT_EQ(Damage(0, Source::Ram, 12.5f).ToString(roster), "Damage from: Tester; Source: Ram; value: 12.5");
    EXPECT_EQ(Damage(0, Source::MachineGun, 30.0f).ToString(roster),
              "Damage from: Tester; Source: MachineGun; value: 30");
    EXPECT_EQ(Damage(-1, Source::Environment, 0.1f).ToString(roster),
              "Damage from: -1; Source: Environment; value: 0.1");
    EXPECT_EQ(Damage(0, Source::Ram, 1.0f).ToString({}), "Damage from: 0; Source: Ram; value: 1")
        << "without a roster the identifier stands in";
}
