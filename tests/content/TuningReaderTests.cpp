/*
 * Exercises the reader that copies typed members out of a parsed JSON object, one table of cases
 * per type. A row's text is wrapped into a small object, read over a fallback value, and judged by
 * the value left behind and the log. The rule under test is that a member is taken completely or
 * not at all, and a refusal is logged once with the file, the member's place and what was
 * expected. Later tests follow nested readers and show that missing members are silent.
 */
#include "content/ContentTestFiles.h"
#include "content/TuningReader.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using Zindar::Content::FloatRange;
using Zindar::Content::IntRange;
using Zindar::Content::TuningReader;
using Zindar::Testing::CapturedLog;

namespace {

// Only a label for the messages; the objects are parsed from text in the tests and no file is
// opened.
const char *const kPath = "tuning/sample.json";

// One authored value of member "m". A row with `expects` is refused: the
// default stays and one line names the file, the member and that expectation.
template <typename T, typename Range> struct MemberCase {
    const char *meaning;
    const char *authored;
    Range range;
    T read; // what the member holds afterwards
    const char *expects = nullptr;
};

// Runs one row: the value starts as the fallback, so a refusal must leave it exactly as it was.
// The range text and the returned flag are checked as well, since a reader could keep the value
// yet report it as taken. The case type and the fallback must agree on T.
template <typename T, typename Range>
void Check(const MemberCase<T, Range> &c, const T &fallback, const CapturedLog &log) {
    SCOPED_TRACE(std::string(c.meaning) + ": " + c.authored);
    Engine::Log::ClearCaptured();
    // The row is parsed from text and not built as a value, because the spelling decides the JSON
    // type: 4 becomes an integer and 4.0 a float.
    const nlohmann::json object = nlohmann::json::parse(std::string(R"({"m": )") + c.authored + "}");
    T value = fallback;
    const bool taken = TuningReader(object, kPath).Read("m", value, c.range);
    EXPECT_EQ(value, c.read);
    EXPECT_EQ(taken, c.expects == nullptr);
    if (!c.expects) {
        EXPECT_EQ(log.LineCount(), 0) << log.Text();
        return;
    }
    EXPECT_EQ(log.LineCount(), 1) << log.Text();
    // The match ends at "got ", so the wording of the rejected value is left free.
    EXPECT_TRUE(log.Holds(std::string(kPath) + ": member 'm' must be " + c.expects + ", got ")) << log.Text();
}

// Strings and booleans have no range; the same shape without one.
template <typename T>
void CheckPlain(const char *meaning, const char *authored, T fallback, T read, const char *expects,
                const CapturedLog &log) {
    SCOPED_TRACE(std::string(meaning) + ": " + authored);
    Engine::Log::ClearCaptured();
    const nlohmann::json object = nlohmann::json::parse(std::string(R"({"m": )") + authored + "}");
    T value = fallback;
    TuningReader(object, kPath).Read("m", value);
    EXPECT_EQ(value, read);
    EXPECT_EQ(log.LineCount(), expects ? 1 : 0) << log.Text();
    if (expects) {
        EXPECT_TRUE(log.Holds(std::string(kPath) + ": member 'm' must be " + expects)) << log.Text();
    }
}

// The texts below repeat the ranges in the reader's own wording, so a changed limit has to be
// changed in both places.
constexpr IntRange kPlayers = IntRange::From(1, 1000);
constexpr IntRange kAnyInt = IntRange::Any();
const char *const kPlayersText = "an integer from 1 to 1000";
const char *const kIntText = "an integer from -2147483648 to 2147483647";
const char *const kAnyFloatText = "a number from -3.4e+38 to 3.4e+38";

} // namespace

TEST(TuningReader, IntegerMembersTakeOnlyWholeJsonIntegersThatFit) {
    const CapturedLog log;
    // Refused rows expect the fallback 10, which none of the authored values would convert to.
    // 2^31 would wrap to the lowest int and 2^40 to 0, both inside the full int range, so only a
    // check before narrowing catches them. 18446744073709551615 is held as unsigned and would turn
    // into -1 if read as signed. The lowest int is written as a subtraction because 2147483648
    // alone does not fit an int.
    const MemberCase<int, IntRange> cases[] = {
        {"in range", "4", kPlayers, 4},
        {"low edge", "1", kPlayers, 1},
        {"high edge", "1000", kPlayers, 1000},
        {"below the range", "0", kPlayers, 10, kPlayersText},
        {"above the range", "1001", kPlayers, 10, kPlayersText},
        {"negative count", "-3", kPlayers, 10, kPlayersText},
        {"a fraction is not cut down", "4.7", kPlayers, 10, kPlayersText},
        {"a whole number written as a float", "4.0", kPlayers, 10, kPlayersText},
        {"a boolean is not 1", "true", kPlayers, 10, kPlayersText},
        {"a numeric string", R"("4")", kPlayers, 10, kPlayersText},
        {"null", "null", kPlayers, 10, kPlayersText},
        {"an array", "[4]", kPlayers, 10, kPlayersText},
        {"int limits fit", "2147483647", kAnyInt, 2147483647},
        {"int limits fit", "-2147483648", kAnyInt, -2147483647 - 1},
        {"2^31 would wrap", "2147483648", kAnyInt, 10, kIntText},
        {"2^40 would wrap", "1099511627776", kAnyInt, 10, kIntText},
        {"far below", "-1099511627776", kAnyInt, 10, kIntText},
        {"past 64-bit signed", "18446744073709551615", kAnyInt, 10, kIntText},
        {"1e12 is a float", "1e12", kAnyInt, 10, kIntText},
    };
    for (const auto &c : cases) Check(c, 10, log);
}

TEST(TuningReader, FloatMembersTakeAnyNumberFiniteInFloat) {
    const CapturedLog log;
    const FloatRange any = FloatRange::Any();
    // Above leaves its bound out, while AtLeast and From include theirs; the rows with 0 and 1
    // test just that.
    const FloatRange positive = FloatRange::Above(0.0f);
    const FloatRange notNegative = FloatRange::AtLeast(0.0f);
    const FloatRange fraction = FloatRange::From(0.0f, 1.0f);
    // The range has to be tested on the float, not on the parsed double: 1e-50 is above 0 as a
    // double but becomes 0 as a float, and would slip past a check made too early. 1e300 is finite
    // as a double and infinite as a float. JSON has no NaN number, so it can only arrive as text.
    const MemberCase<float, FloatRange> cases[] = {
        {"a fraction", "0.5", positive, 0.5f},
        {"an integer", "3", positive, 3.0f},
        {"zero where it divides", "0", positive, 2.5f, "a number above 0 and at most 3.4e+38"},
        {"zero may be allowed", "0", notNegative, 0.0f},
        {"negative duration", "-0.1", notNegative, 2.5f, "a number of at least 0, up to 3.4e+38"},
        {"closed range edges", "1", fraction, 1.0f},
        {"just past a closed range", "1.01", fraction, 2.5f, "a number from 0 to 1"},
        {"largest float", "3.4e38", any, 3.4e38f},
        {"too big for a float", "1e300", any, 2.5f, kAnyFloatText},
        {"too negative for a float", "-1e39", any, 2.5f, kAnyFloatText},
        {"so small it becomes 0", "1e-50", positive, 2.5f, "a number above 0 and at most 3.4e+38"},
        {"a boolean", "false", any, 2.5f, kAnyFloatText},
        {"NaN spelt as text", R"("NaN")", any, 2.5f, kAnyFloatText},
        {"null", "null", any, 2.5f, kAnyFloatText},
    };
    for (const auto &c : cases) Check(c, 2.5f, log);
}

TEST(TuningReader, StringAndBooleanMembersTakeOnlyTheirOwnType) {
    const CapturedLog log;
    // The type is spelled out for strings because the literals alone would not deduce std::string.
    CheckPlain<std::string>("a string", R"("Ram")", "Cannon", "Ram", nullptr, log);
    CheckPlain<std::string>("an empty string", R"("")", "Cannon", "", nullptr, log);
    CheckPlain<std::string>("a number", "5", "Cannon", "Cannon", "a string", log);
    // A null counts as a member of the wrong type, not as a missing one, so it is logged.
    CheckPlain<std::string>("null", "null", "Cannon", "Cannon", "a string", log);
    CheckPlain<std::string>("a list of one", R"(["Ram"])", "Cannon", "Cannon", "a string", log);
    CheckPlain("a boolean", "true", false, true, nullptr, log);
    CheckPlain("a number is not a boolean", "1", false, false, "true or false", log);
    CheckPlain("a text is not a boolean", R"("true")", false, false, "true or false", log);
}

TEST(TuningReader, ArraysAreReadWholeOrNotAtAll) {
    const CapturedLog log;
    const std::vector<int> rewards{100, 50, 25};
    const IntRange count = IntRange::AtLeast(0);
    const char *const countsText = "an array, each element an integer from 0 to 2147483647";
    // The fallback has three elements, so a partly filled result would show: "[1, 2.5]" must leave
    // 100, 50, 25 and not 1. An empty array is valid and does replace the list. 4294967296 is 2^32
    // and would wrap to 0, which is inside the range.
    const MemberCase<std::vector<int>, IntRange> ints[] = {
        {"every element fits", "[3, 0, 7]", count, {3, 0, 7}},
        {"empty", "[]", count, {}},
        {"one fraction", "[1, 2.5]", count, rewards, countsText},
        {"one negative", "[1, -1]", count, rewards, countsText},
        {"one boolean", "[1, true]", count, rewards, countsText},
        {"one too big", "[1, 4294967296]", count, rewards, countsText},
        {"a single number", "5", count, rewards, countsText},
        {"an object", R"({"a": 1})", count, rewards, countsText},
    };
    for (const auto &c : ints) Check(c, rewards, log);

    const std::vector<float> weights{1.0f};
    const FloatRange weight = FloatRange::AtLeast(0.0f);
    const char *const weightsText = "an array, each element a number of at least 0, up to 3.4e+38";
    // Whole numbers are accepted among the fractions, but one bad element still refuses all of
    // them.
    const MemberCase<std::vector<float>, FloatRange> floats[] = {
        {"mixed integers and fractions", "[3, 2.5]", weight, {3.0f, 2.5f}},
        {"a text element", R"([1, "2"])", weight, weights, weightsText},
        {"a huge element", "[1e300]", weight, weights, weightsText},
        {"a negative weight", "[2, -1]", weight, weights, weightsText},
    };
    for (const auto &c : floats) Check(c, weights, log);

    // The good row starts from an empty list so that the names must come from the JSON; the
    // refused rows start from the names and must still have them.
    const std::vector<std::string> none;
    const std::vector<std::string> names{"shot", "ram"};
    CheckPlain("names", R"(["shot", "ram"])", none, names, nullptr, log);
    CheckPlain("one name is a number", R"(["shot", 3])", names, names, "an array of strings", log);
    CheckPlain("a single name", R"("shot")", names, names, "an array of strings", log);
}

TEST(TuningReader, VectorsNeedExactlyTheirCountOfNumbersInRange) {
    const CapturedLog log;
    const glm::vec3 one(1.0f);
    const FloatRange size = FloatRange::Above(0.0f);
    const char *const sizeText = "an array of 3 elements, each a number above 0 and at most 3.4e+38";
    // A count other than three is refused, never padded or cut, and a single bad component keeps
    // the whole old vector. An object with x, y and z is refused too: the order in the array
    // decides the components.
    const MemberCase<glm::vec3, FloatRange> cases[] = {
        {"three sizes", "[1.5, 2, 3]", size, {1.5f, 2.0f, 3.0f}},
        {"any finite position", "[-4, 0, 1e30]", FloatRange::Any(), {-4.0f, 0.0f, 1e30f}},
        {"two numbers", "[1, 2]", size, one, sizeText},
        {"four numbers", "[1, 2, 3, 4]", size, one, sizeText},
        {"a flat side", "[1, 0, 3]", size, one, sizeText},
        {"a text element", R"([1, "2", 3])", size, one, sizeText},
        {"a boolean element", "[1, true, 3]", size, one, sizeText},
        {"a huge element", "[1e39, 1, 1]", size, one, sizeText},
        {"an object", R"({"x": 1, "y": 2, "z": 3})", size, one, sizeText},
    };
    for (const auto &c : cases) Check(c, one, log);

    // The same reader serves two components, and the count in the message follows the type of the
    // vector.
    const char *const flatText = "an array of 2 elements, each a number above 0 and at most 3.4e+38";
    const MemberCase<glm::vec2, FloatRange> flat[] = {
        {"two sizes", "[60, 40]", size, {60.0f, 40.0f}},
        {"three numbers", "[60, 40, 1]", size, glm::vec2(60.0f), flatText},
        {"text", R"(["60", "40"])", size, glm::vec2(60.0f), flatText},
    };
    for (const auto &c : flat) Check(c, glm::vec2(60.0f), log);
}

TEST(TuningReader, NestedMembersAreNamedByTheirPlace) {
    const CapturedLog log;
    // Each entry has one purpose: 2.5 is no integer for the speed, 7 stands among objects, "north"
    // is no number, and the last two members have the wrong shape for a list and for a child.
    const nlohmann::json object = nlohmann::json::parse(R"({
        "stat": {"speed": 2.5},
        "walls": [{"yaw": 10}, 7, {"yaw": "north"}],
        "ramps": 3,
        "notAnObject": [1]
    })");
    const TuningReader in(object, kPath);

    int speed = 3;
    const std::optional<TuningReader> stat = in.Child("stat");
    // Must stop the test, as the optional is dereferenced on the next line.
    ASSERT_TRUE(stat.has_value());
    stat->Read("speed", speed);
    EXPECT_EQ(speed, 3);
    EXPECT_TRUE(log.Holds("member 'stat.speed' must be an integer")) << log.Text();

    Engine::Log::ClearCaptured();
    const std::vector<TuningReader> walls = in.Elements("walls");
    // Guards the indexing below. Skipping closes the gap in the returned list but not in the
    // names: walls[1] here is the third JSON element and still reports itself as walls[2], which
    // is where an author would look.
    ASSERT_EQ(walls.size(), 2u) << "the element that is no object is skipped";
    EXPECT_TRUE(log.Holds("member 'walls[1]' must be an object, got 7; it is skipped")) << log.Text();
    // One variable serves both reads: the first sets it to 10, and the refused "north" has to
    // leave that 10 alone.
    float yaw = 0.0f;
    walls[0].Read("yaw", yaw);
    EXPECT_FLOAT_EQ(yaw, 10.0f);
    walls[1].Read("yaw", yaw);
    EXPECT_FLOAT_EQ(yaw, 10.0f);
    EXPECT_TRUE(log.Holds("member 'walls[2].yaw' must be a number from")) << log.Text();

    // Starts the count afresh, since exactly two lines are expected from the four calls below: one
    // for each member of the wrong shape.
    Engine::Log::ClearCaptured();
    EXPECT_TRUE(in.Elements("ramps").empty());
    EXPECT_FALSE(in.Child("notAnObject").has_value());
    EXPECT_TRUE(in.Elements("missing").empty());
    EXPECT_FALSE(in.Child("missing").has_value());
    EXPECT_EQ(log.LineCount(), 2) << "the missing ones are quiet\n" << log.Text();
    EXPECT_TRUE(log.Holds("member 'ramps' must be an array of objects")) << log.Text();
    EXPECT_TRUE(log.Holds("member 'notAnObject' must be an object")) << log.Text();
}

TEST(TuningReader, MissingAndUnknownMembersAreQuiet) {
    const CapturedLog log;
    const nlohmann::json object = nlohmann::json::parse(R"({"unrelated": "x"})");
    const TuningReader in(object, kPath);
    int count = 7;
    float rate = 1.5f;
    std::vector<int> list{1};
    glm::vec3 position(2.0f);
    // A missing member returns false just as a refused one does; only the log tells them apart.
    // The calls without a range show that it may be left out for numbers, lists and vectors.
    EXPECT_FALSE(in.Read("count", count, IntRange::AtLeast(1)));
    EXPECT_FALSE(in.Read("rate", rate));
    EXPECT_FALSE(in.Read("list", list));
    EXPECT_FALSE(in.Read("position", position));
    EXPECT_EQ(count, 7);
    EXPECT_FLOAT_EQ(rate, 1.5f);
    EXPECT_EQ(list, std::vector<int>{1});
    EXPECT_EQ(position, glm::vec3(2.0f));
    EXPECT_EQ(log.LineCount(), 0) << log.Text();
}
