/*
 * Pins down the exact text the Serializer writes and what it accepts when reading. Writing covers
 * the shortest float forms, member order and string escapes; reading covers typed members,
 * refusals with a reason, and repairs. Text that is not valid UTF-8, or an escaped half of a
 * surrogate pair, is repaired with U+FFFD and reported through a flag, whereas broken JSON throws
 * std::invalid_argument. Most checks are tables of input and expected output, and several feed the
 * writer's result back to the reader.
 */
#include "kit/Serializer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

using Quorv::GamedevKit::DataStructures::DynamicValue;
using Quorv::GamedevKit::IO::Serializer;

// Seven significant digits are tried first. For 16777216 they would give 16777220, which is a
// different float, so nine are used and all eight digits come out; 0.3333333 already reads back
// and stays at seven.
TEST(SerializerFloats, SevenDigitsOrNineWhenSevenDoNotReadBack) {
    const struct {
        float value;
        const char *expected;
    } cases[] = {
        {1.0f, "1.0"},
        {0.5f, "0.5"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {0.1f, "0.1"},
        {0.75f, "0.75"},
        {0.123456789f, "0.123456791"}, // seven digits give another float
        {1.0e-5f, "1E-05"},            // an exponent needs no decimal point
        {1.0e20f, "1E+20"},
        {16777216.0f, "16777216.0"},
        {0.3333333f, "0.3333333"},
    };
    for (const auto &c : cases) EXPECT_EQ(Serializer::FloatText(c.value), c.expected) << c.expected;
}

TEST(SerializerFloats, EveryFiniteFloatReadsBackExactly) {
    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    std::mt19937 bits(20240314u);
    for (int i = 0; i < 100000; ++i) {
        // Random bits, not random numbers, so that tiny, huge, subnormal and negative values all
        // turn up.
        const std::uint32_t pattern = bits();
        float value = 0.0f;
        std::memcpy(&value, &pattern, sizeof value);
        // Infinities and NaN are among the patterns too, but have no decimal text to read back.
        if (!std::isfinite(value)) continue;
        const std::string text = Serializer::FloatText(value);
        float back = 0.0f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
        // The end pointer is checked as well because from_chars succeeds on a valid prefix and
        // would pass over stray characters after it.
        ASSERT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
        // Compares bits because -0.0 == 0.0 holds, and a lost sign would go unnoticed.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
        // In exponent form a sign, nine digits, a point and an exponent such as E-38 come to 15
        // characters, which fits.
        ASSERT_LE(text.size(), 16u) << text;
    }
}

TEST(SerializerJson, CompactInInsertionOrderWithEveryKindOfValue) {
    // The names go in out of alphabetical order, so a document type that sorted its members would
    // fail the comparison.
    Serializer::Document document = Serializer::Document::object();
    document["z"] = nullptr;
    document["a"] = 250;
    document["m"] = Serializer::Document::array({"x", "y"});
    document["f"] = 0.5f;
    document["b"] = false;
    document["n"] = std::numeric_limits<float>::quiet_NaN(); // JSON has none
    document["e"] = Serializer::Document::array();
    // Beyond both int64 and the exact range of double, so the digits survive only if the value
    // stays an unsigned integer throughout.
    document["big"] = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(Serializer::ToJson(document),
              R"({"z":null,"a":250,"m":["x","y"],"f":0.5,"b":false,"n":null,"e":[],"big":18446744073709551615})");
}

TEST(SerializerJson, StringsEscapeQuotesBackslashesAndEveryControlCharacterOnly) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"Racer", R"("Racer")"},
        {"a\"b", R"("a\"b")"},
        {"a\\b", R"("a\\b")"},
        {"a/b", R"("a/b")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"\x7f", R"("\u007f")"},
        {"\xC2\x80\xC2\x9F", R"("\u0080\u009f")"}, // the second block of control characters
        {"\xC2\xA0", "\"\xC2\xA0\""},              // the next character is not one
        {"Zoë 日本 😀", "\"Zoë 日本 😀\""},
        {"\xE2\x80\xA8", "\"\xE2\x80\xA8\""}, // a line separator is not a control character
        {"bad\xFF", "\"bad\xEF\xBF\xBD\""},   // never written as it is
    };
    for (const auto &c : cases) {
        Serializer::Document document = Serializer::Document::object();
        // The same text serves as name and value, because both have to be escaped.
        document[c.text] = c.text;
        EXPECT_EQ(Serializer::ToJson(document), "{" + c.expected + ":" + c.expected + "}") << c.expected;
        // and the reader gives the text back
        const Serializer::Dictionary back = Serializer::ToDictionary(Serializer::ToJson(document));
        // Given bytes and not a document, ToJson returns the decoded text without quotes. The
        // lookup needs that form: for the case ending in FF the member's name was repaired on
        // writing, so the raw text would not find it.
        const std::string valid = Serializer::ToJson(Serializer::ToBytes(c.text));
        EXPECT_EQ(back.Get<std::string>(valid), valid) << c.expected;
    }
}

TEST(SerializerUtf8, SequencesThatAreNotUtf8BecomeReplacementCharacters) {
    // Each rejected byte gets a replacement of its own: E2 82 cut short gives two, and the four
    // bytes past U+10FFFF give four. A valid character after the bad bytes, such as the z, is
    // kept.
    const std::string R = "\xEF\xBF\xBD";
    const struct {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"}, // two, three, four bytes
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},                                         // U+10FFFF
        {"a\x80z", "a" + R + "z"},                                                        // a stray continuation byte
        {"\xC0\x80", R + R},                                                              // an overlong NUL
        {"\xE0\x80\xAF", R + R + R},                                                      // an overlong slash
        {"\xED\xA0\x80", R + R + R},                                                      // a surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},                                              // past U+10FFFF
        {"\xF5", R},
        {"\xE2\x82", R + R}, // cut short at the end
        {"\xE2\x82z", R + R + "z"},
        {"\xFF\xFE", R + R},
    };
    for (const auto &c : cases) {
        // Starts out true to show that this overload sets the flag both ways, clearing it for
        // valid input. The ToDictionary overload, by contrast, leaves a true flag alone.
        bool repaired = true;
        EXPECT_EQ(Serializer::ToJson(c.bytes, repaired), c.expected);
        EXPECT_EQ(repaired, c.bytes != c.expected);
        EXPECT_EQ(Serializer::IsUtf8(c.bytes), c.bytes == c.expected);
        // Repaired output must itself be valid, or a second pass would change it again.
        EXPECT_TRUE(Serializer::IsUtf8(Serializer::ToJson(Serializer::ToBytes(c.bytes))));
    }
}

TEST(SerializerDictionary, MembersComeOutAsTheReaderGivesThem) {
    // The text opens with a UTF-8 byte order mark, which the reader has to skip before the brace.
    const Serializer::Dictionary data =
        Serializer::ToDictionary("\xEF\xBB\xBF"
                                 R"({"s":"t","i":-250,"u":18446744073709551615,"d":2.5,"b":true,"n":null,)"
                                 R"("a":["x",1,[2]],"o":{"k":1}})");
    EXPECT_EQ(data.Get<std::string>("s"), "t");
    EXPECT_EQ(data.Get<std::int64_t>("i"), -250);
    EXPECT_EQ(data.Get<std::uint64_t>("u"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(data.Get<double>("d"), 2.5);
    EXPECT_EQ(data.Get<bool>("b"), true);
    EXPECT_TRUE(data.Get<DynamicValue>("n").IsNone());
    const auto list = data.Get<DynamicValue::Sequence>("a");
    ASSERT_EQ(list.size(), 3u);
    // Array elements are dynamic values in their own right, so a nested list is opened with a
    // further As.
    EXPECT_EQ(list[1].As<std::int64_t>(), 1);
    EXPECT_EQ(list[2].As<DynamicValue::Sequence>().size(), 1u);
    EXPECT_EQ(data.Get<nlohmann::json>("o").at("k"), 1);
    std::int32_t coins = 0;
    EXPECT_TRUE(data.TryGetInt("i", coins));
    EXPECT_EQ(coins, -250);
}

TEST(SerializerDictionary, TextThatIsNotAJsonObjectIsAFormatErrorSayingWhy) {
    const struct {
        std::string json;
        const char *says;
    } cases[] = {
        {"", "parse error at line 1, column 1"},
        {"not json", "parse error"},
        {R"({"Coins":25)", "parse error"},
        {R"({"Coins":25}})", "parse error"},
        {"[1,2]", "it holds a JSON array, not an object"},
        {"\"text\"", "it holds a JSON string, not an object"},
        {"{\"Nickname\":\"a\xFF\"}", "parse error"},
        {std::string(65, '[') + std::string(65, ']'), "it nests more than 64 levels deep"},
        {"{\"a\":" + std::string(64, '[') + std::string(64, ']') + "}", "it nests more than 64 levels deep"},
    };
    // Uses try and catch instead of EXPECT_THROW because the message is checked too: it must give
    // the reason without the JSON library's own prefix.
    for (const auto &c : cases) {
        try {
            Serializer::ToDictionary(c.json);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json.substr(0, 40);
        } catch (const std::invalid_argument &error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).find("[json.exception"), std::string::npos) << error.what();
        }
    }
    // The outer object counts as one level: with 63 arrays the depth is exactly 64 and is
    // accepted, with 64 arrays it is 65 and is refused above.
    EXPECT_NO_THROW(Serializer::ToDictionary("{\"a\":" + std::string(63, '[') + std::string(63, ']') + "}"));
}

TEST(SerializerDictionary, AnEscapedHalfOfASurrogatePairIsReplacedNotARefusal) {
    const std::string r = "\xEF\xBF\xBD"; // U+FFFD
    const struct {
        const char *json;
        std::string text; // the member "a" as read
        bool repaired;
    } cases[] = {
        {R"({"a":"Ra\ud800cer"})", "Ra" + r + "cer", true},
        {R"({"a":"\udc00"})", r, true},                                  // a low half alone
        {R"({"a":"\uD800\u0041"})", r + "A", true},                      // a high half before no low one
        {R"({"a":"\ud800\ud800\udc00"})", r + "\xF0\x90\x80\x80", true}, // the second pair is whole
        {R"({"a":"x\ud800"})", "x" + r, true},                           // at the end of the text
        {R"({"a":"\ud83d\ude00"})", "\xF0\x9F\x98\x80", false},          // a whole pair is one character
        {R"({"a":"\\ud800"})", "\\ud800", false},                        // an escaped reverse solidus, then letters
        {R"({"a":"\"\\\ud800"})", "\"\\" + r, true},
        {R"({"a\udfff":1,"a":"b"})", "b", true}, // in a name as well
    };
    // JSON escapes a character above U+FFFF as a high half followed by a low half. In the fourth
    // case the first high half meets another high one and is replaced, then the remaining pair
    // joins into U+10000. In the last case the damaged name no longer equals "a", so the lookup
    // still finds "b" while the flag reports the repair.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        bool repaired = false;
        const Serializer::Dictionary data = Serializer::ToDictionary(c.json, repaired);
        std::string text;
        EXPECT_TRUE(data.TryGet<std::string>("a", text));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(repaired, c.repaired);
        EXPECT_NO_THROW(Serializer::ToDictionary(c.json)) << "the plain form reads it too";
    }
    bool repaired = true;
    Serializer::ToDictionary(R"({"a":"b"})", repaired);
    EXPECT_TRUE(repaired) << "a repair found earlier (bytes that were not UTF-8) is kept";
    // Three hex digits do not make an escape at all, so there is no half to replace and the parse
    // fails.
    EXPECT_THROW(Serializer::ToDictionary(R"({"a":"\ud80"})", repaired), std::invalid_argument)
        << "a cut escape is still no JSON";
}
