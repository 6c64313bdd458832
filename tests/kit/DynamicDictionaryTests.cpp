/*
 * Exercises a string-keyed store whose values carry their own type, as filled by a JSON reader or
 * by game code. Strict reads demand the stored type, with allowances for base-class pointers, none
 * and optionals, while the int, float and string-array reads convert. Failures are told apart by
 * kind: a missing key throws out_of_range from Get but gives false and a default from the Try
 * forms, a wrong type or malformed text throws invalid_argument, and a number too large for an int
 * throws overflow_error. A dictionary may also be built over an existing map, which both sides
 * then share.
 */
#include "kit/DynamicDictionary.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Quorv::GamedevKit::DataStructures::DynamicDictionary;
using Quorv::GamedevKit::DataStructures::DynamicValue;

namespace {

using Dictionary = DynamicDictionary<std::string>;

// What the JSON reader hands over: 64-bit integers, doubles, text, null, arrays.
Dictionary ParsedDocument() {
    // Holds one value of each kind the reads have to tell apart. Note that "Coins" is stored as a
    // 64-bit integer, so a strict read as int fails while TryGetInt succeeds.
    Dictionary d;
    d.Set("Coins", std::int64_t{250});
    d.Set("Half", 2.5);
    d.Set("Nickname", "Driver");
    d.Set("Nothing", nullptr);
    d.Set("CarUnlocks", DynamicValue::Sequence{DynamicValue("3f2504e0-4f89-11d3-9a0c-0305e82c3301"),
                                               DynamicValue("00000000-0000-0000-0000-000000000001")});
    return d;
}

struct Shape {
    virtual ~Shape() = default;
    int sides = 0;
};
struct Named {
    virtual ~Named() = default;
    std::string name = "named";
};
// Two bases, so reading it as the second one needs a real pointer adjustment.
struct Square : Named, Shape {};
// Has no base in common with Square, so reading a stored Square pointer as this type must fail.
struct Unrelated {
    virtual ~Unrelated() = default;
};

struct Tag {
    int value = 0;
};

} // namespace

TEST(DynamicDictionary, StrictReadsWantExactlyTheStoredType) {
    Dictionary d = ParsedDocument();
    EXPECT_EQ(d.Get<std::int64_t>("Coins"), 250);
    EXPECT_EQ(d.Get<double>("Half"), 2.5);
    EXPECT_EQ(d.Get<std::string>("Nickname"), "Driver");

    // The Try form does not soften a type mismatch: false is kept for an absent key, and a present
    // value of another type still throws.
    int narrow = 0;
    EXPECT_THROW(d.TryGet("Coins", narrow), std::invalid_argument) << "a 64-bit integer is not an int";
    EXPECT_THROW(d.Get<float>("Half"), std::invalid_argument);
    EXPECT_THROW(d.Get<bool>("Nickname"), std::invalid_argument);
    EXPECT_THROW(d.Get<int>("Nothing"), std::invalid_argument) << "none is no number";

    d.Set("Tag", Tag{7});
    EXPECT_EQ(d.Get<Tag>("Tag").value, 7) << "any other type is kept as itself";
    EXPECT_THROW(d.Get<int>("Tag"), std::invalid_argument);
}

TEST(DynamicDictionary, AbsentKeysFailGetButOnlyAnswerFalseToTheTryForms) {
    const Dictionary d = ParsedDocument();
    // Caught by hand instead of with EXPECT_THROW because the message text is checked as well.
    try {
        d.Get<int>("Missing");
        FAIL() << "Get of an absent key must throw";
    } catch (const std::out_of_range &error) {
        EXPECT_NE(std::string(error.what()).find("Missing"), std::string::npos) << "the message names the key";
    }

    // The variables start with other values on purpose, to show that a miss overwrites them: with
    // the given default, or with the type's empty value (0 here) when none is passed.
    int i = 5;
    EXPECT_FALSE(d.TryGet("Missing", i));
    EXPECT_EQ(i, 0);
    std::string text;
    EXPECT_FALSE(d.TryGet("Missing", text, "fallback"));
    EXPECT_EQ(text, "fallback");
    float f = 1.0f;
    EXPECT_FALSE(d.TryGetFloat("Missing", f, 0.75f));
    EXPECT_EQ(f, 0.75f);
    EXPECT_FALSE(d.TryGetInt("Missing", i, 2));
    EXPECT_EQ(i, 2);
    std::vector<std::string> texts = {"stale"};
    EXPECT_FALSE(d.TryGetStringArray("Missing", texts));
    EXPECT_TRUE(texts.empty());
}

TEST(DynamicDictionary, TryGetIntConvertsRoundingHalvesToEven) {
    struct Case {
        DynamicValue stored;
        std::int32_t expected;
        const char *meaning;
    };
    // Rounding to even sends 2.5 down to 2 and 3.5 up to 4, where rounding halves away from zero
    // would give 3 and 4. The range check applies after rounding, so 2147483647.4 still fits. The
    // lowest int is spelled as a subtraction because the literal 2147483648 does not fit an int.
    const Case cases[] = {
        {DynamicValue(std::int64_t{250}), 250, "a JSON integer"},
        {DynamicValue(std::uint64_t{250}), 250, "an unsigned JSON integer"},
        {DynamicValue(2.5), 2, "half to the even neighbour below"},
        {DynamicValue(3.5), 4, "half to the even neighbour above"},
        {DynamicValue(-2.5), -2, "negative half"},
        {DynamicValue(2.6f), 3, "nearest"},
        {DynamicValue(true), 1, "true"},
        {DynamicValue(false), 0, "false"},
        {DynamicValue(std::uint8_t{200}), 200, "a narrow unsigned number"},
        {DynamicValue("42"), 42, "numeric text"},
        {DynamicValue(" +7 "), 7, "text with a sign and spaces"},
        {DynamicValue("-2147483648"), -2147483647 - 1, "the lowest int as text"},
        {DynamicValue(nullptr), 0, "none"},
        {DynamicValue(2147483647.4), 2147483647, "rounds down into range"},
    };
    for (const Case &c : cases) {
        Dictionary d;
        d.Set("k", c.stored);
        // Starts at -1, which is none of the expected results, so a read that succeeds without
        // writing is noticed.
        std::int32_t value = -1;
        EXPECT_TRUE(d.TryGetInt("k", value)) << c.meaning;
        EXPECT_EQ(value, c.expected) << c.meaning;
    }
}

TEST(DynamicDictionary, TryGetIntReportsOverflowAndFormatErrors) {
    Dictionary d;
    std::int32_t value = 0;
    // Each value lies just or far outside the 32-bit range. 2147483647.5 is a tie that goes to the
    // even 2147483648, one past the largest int, so it overflows although its whole part would
    // fit.
    for (const DynamicValue &tooBig :
         {DynamicValue(std::int64_t{3'000'000'000}), DynamicValue(2147483647.5), DynamicValue(-2147483649.0),
          DynamicValue("99999999999"), DynamicValue(std::uint32_t{4'000'000'000u})}) {
        d.Set("k", tooBig);
        EXPECT_THROW(d.TryGetInt("k", value), std::overflow_error) << tooBig.KindName();
    }
    // Text must be a whole integer with at most one sign: "2.5" is refused here although the
    // number 2.5 would be rounded. Empty text is a format error too, unlike none, which reads as
    // 0.
    for (const DynamicValue &unsuitable : {DynamicValue("2.5"), DynamicValue("abc"), DynamicValue(""),
                                           DynamicValue("+-3"), DynamicValue(glm::vec3(1.0f))}) {
        d.Set("k", unsuitable);
        EXPECT_THROW(d.TryGetInt("k", value), std::invalid_argument) << unsuitable.KindName();
    }
}

TEST(DynamicDictionary, TryGetFloatConvertsAnyNumberBooleanOrNumericText) {
    struct Case {
        DynamicValue stored;
        float expected;
    };
    // The results are compared exactly, so the double 0.1 has to arrive as the float nearest to
    // it, which is 0.1f. Text may have leading spaces and an exponent: " -1e2" is -100.
    const Case cases[] = {
        {DynamicValue(std::int64_t{1}), 1.0f}, {DynamicValue(0.1), 0.1f},        {DynamicValue(0.25f), 0.25f},
        {DynamicValue("2.5"), 2.5f},           {DynamicValue(" -1e2"), -100.0f}, {DynamicValue(true), 1.0f},
        {DynamicValue(nullptr), 0.0f},         {DynamicValue(7), 7.0f},
    };
    for (const Case &c : cases) {
        Dictionary d;
        d.Set("Volume", c.stored);
        float value = -1.0f;
        EXPECT_TRUE(d.TryGetFloat("Volume", value)) << c.stored.KindName();
        EXPECT_EQ(value, c.expected) << c.stored.KindName();
    }
    Dictionary d;
    float value = 0.0f;
    d.Set("Volume", "loud");
    EXPECT_THROW(d.TryGetFloat("Volume", value), std::invalid_argument);
    d.Set("Volume", glm::vec3(0.0f));
    EXPECT_THROW(d.TryGetFloat("Volume", value), std::invalid_argument);
}

TEST(DynamicDictionary, TryGetStringArrayGivesTheTextOfEveryElementInOrder) {
    const Dictionary d = ParsedDocument();
    std::vector<std::string> texts;
    EXPECT_TRUE(d.TryGetStringArray("CarUnlocks", texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"3f2504e0-4f89-11d3-9a0c-0305e82c3301",
                                               "00000000-0000-0000-0000-000000000001"}));

    // Elements need not share a type: numbers and booleans are turned into text one by one, with
    // 2.5 keeping its fraction and true written as a word.
    Dictionary mixed;
    mixed.Set("k", DynamicValue::Sequence{DynamicValue(std::int64_t{250}), DynamicValue(2.5), DynamicValue("a"),
                                          DynamicValue(true)});
    EXPECT_TRUE(mixed.TryGetStringArray("k", texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"250", "2.5", "a", "true"}));

    // A vector of strings is accepted as a sequence just like the list of dynamic values above.
    mixed.Set("k", std::vector<std::string>{"x", "y"});
    EXPECT_TRUE(mixed.TryGetStringArray("k", texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"x", "y"}));

    texts = {"kept"};
    EXPECT_THROW(d.TryGetStringArray("Nickname", texts), std::invalid_argument) << "text is not a sequence";
    // The first element converts and the second does not. Filling the output while converting
    // would leave "ok" behind, so the result may be handed over only once the whole sequence has
    // succeeded.
    mixed.Set("k", DynamicValue::Sequence{DynamicValue("ok"), DynamicValue(glm::vec3(1.0f))});
    EXPECT_THROW(mixed.TryGetStringArray("k", texts), std::invalid_argument);
    EXPECT_EQ(texts, (std::vector<std::string>{"kept"})) << "a failed conversion leaves the array alone";
}

TEST(DynamicDictionary, SetReplacesTheValueOfAnExistingKey) {
    Dictionary blackboard;
    blackboard.Set("Destination", glm::vec3(1.0f, 0.0f, 2.0f));
    blackboard.Set("Destination", glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(blackboard.Get<glm::vec3>("Destination"), glm::vec3(3.0f, 0.0f, 4.0f));

    blackboard.Set("IsLowHealth", true);
    // The key now holds an int, and a strict read as bool fails even though the number 1 could
    // pass for true.
    blackboard.Set("IsLowHealth", 1);
    EXPECT_EQ(blackboard.Get<int>("IsLowHealth"), 1) << "a new type replaces the old one";
    EXPECT_THROW(blackboard.Get<bool>("IsLowHealth"), std::invalid_argument);

    bool low = true;
    blackboard.Set("IsLowHealth", false);
    EXPECT_TRUE(blackboard.TryGet("IsLowHealth", low));
    EXPECT_FALSE(low);
}

TEST(DynamicDictionary, ADictionaryMadeFromAMapSharesIt) {
    auto map = std::make_shared<Dictionary::Map>();
    // The dictionary is built before the map is filled, so finding "Coins" afterwards proves that
    // it holds the same map and not a copy taken at construction. The later Set checks the
    // opposite direction.
    Dictionary d(map);
    (*map)["Coins"] = DynamicValue(std::int64_t{10});
    std::int32_t coins = 0;
    EXPECT_TRUE(d.TryGetInt("Coins", coins));
    EXPECT_EQ(coins, 10) << "a change made to the map directly";

    d.Set("Nickname", "Driver");
    ASSERT_EQ(map->count("Nickname"), 1u);
    EXPECT_EQ(map->at("Nickname").As<std::string>(), "Driver");

    Dictionary fresh;
    fresh.Set("Coins", 1);
    EXPECT_EQ(map->at("Coins").As<std::int64_t>(), 10) << "a default-made dictionary has a map of its own";
}

TEST(DynamicDictionary, ReferencesReadAsTheirClassOrAnyBaseOrNone) {
    Square square;
    square.sides = 4;
    Dictionary d;
    // The value is stored as a pointer to the derived class. Reading it as a base must go through
    // a real conversion, because Shape follows Named inside Square and its address differs.
    d.Set("Target", &square);

    EXPECT_EQ(d.Get<Square *>("Target"), &square);
    Shape *shape = nullptr;
    EXPECT_TRUE(d.TryGet("Target", shape));
    EXPECT_EQ(shape, static_cast<Shape *>(&square)) << "the second base sits at an offset";
    EXPECT_EQ(shape->sides, 4);
    EXPECT_EQ(d.Get<const Named *>("Target")->name, "named");
    EXPECT_THROW(d.Get<Unrelated *>("Target"), std::invalid_argument);
    EXPECT_THROW(d.Get<int>("Target"), std::invalid_argument);

    const Square *readOnly = &square;
    d.Set("ReadOnly", readOnly);
    EXPECT_EQ(d.Get<const Shape *>("ReadOnly"), static_cast<const Shape *>(&square));
    EXPECT_THROW(d.Get<Square *>("ReadOnly"), std::invalid_argument) << "constness is part of the type";

    // None satisfies any pointer read as a null pointer, so a present but cleared target is not an
    // error, whereas an int read of none is.
    d.Set("Target", nullptr);
    EXPECT_EQ(d.Get<Shape *>("Target"), nullptr);
    // An absent key gives the same null pointer; the returned false is what separates it from a
    // stored none.
    Shape *none = &square;
    EXPECT_FALSE(d.TryGet("Absent", none));
    EXPECT_EQ(none, nullptr);
}

TEST(DynamicDictionary, OptionalReadsTurnNoneIntoNothing) {
    const Dictionary d = ParsedDocument();
    // An optional read accepts none or the exact inner type. It does not convert, so the integer
    // under "Coins" is still refused as text.
    EXPECT_EQ(d.Get<std::optional<std::string>>("Nothing"), std::nullopt) << "JSON null";
    EXPECT_EQ(d.Get<std::optional<std::string>>("Nickname"), std::optional<std::string>("Driver"));
    EXPECT_THROW(d.Get<std::optional<std::string>>("Coins"), std::invalid_argument);

    // Works the other way as well: an empty optional is stored as none, not as an optional object.
    // Reading it as DynamicValue hands back the stored value itself for inspection.
    Dictionary written;
    written.Set("Nickname", std::optional<std::string>());
    EXPECT_TRUE(written.Get<DynamicValue>("Nickname").IsNone());
}
