/*
 * Checks parsing, printing, comparing and hashing of a 128-bit identifier. One constant serves as
 * the reference: every accepted spelling must parse to it, and a rejected spelling must leave it
 * untouched in the output. Parse and TryParse are held to the same grammar, the first failing by
 * exception and the second by returning false.
 */
#include "kit/GuidValue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Quorv::GamedevKit::Core::GuidValue;

namespace {

// Given as one 32-bit group, two 16-bit groups and eight bytes, in the order in which the digits
// appear in the text.
const GuidValue Expected(0x3f2504e0, 0x4f89, 0x11d3, {0x9a, 0x0c, 0x03, 0x05, 0xe8, 0x2c, 0x33, 0x01});

} // namespace

TEST(GuidValue, ParsesTheFiveStandardFormsInAnyCase) {
    const char *texts[] = {
        "3f2504e04f8911d39a0c0305e82c3301",
        "3f2504e0-4f89-11d3-9a0c-0305e82c3301",
        "3F2504E0-4F89-11D3-9A0C-0305E82C3301",
        "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}",
        "(3F2504E0-4f89-11d3-9a0c-0305e82c3301)",
        "{0x3f2504e0,0x4f89,0x11d3,{0x9a,0x0c,0x03,0x05,0xe8,0x2c,0x33,0x01}}",
        "{0X3F2504E0, 0x4F89, 0x11D3, {0x9A, 0xC, 0x3, 0x5, 0xe8, 0x2c, 0x33, 0x1}}", // short groups, spaces
        "  \t3f2504e0-4f89-11d3-9a0c-0305e82c3301\n",
    };
    for (const char *text : texts) {
        // Made anew for each text, so the equality below cannot be met by a result left over from
        // the previous one.
        GuidValue value;
        ASSERT_TRUE(GuidValue::TryParse(text, value)) << text;
        EXPECT_EQ(value, Expected) << text;
    }
}

TEST(GuidValue, RejectsTextsInNoneOfTheForms) {
    const char *texts[] = {
        "",
        "not an identifier",
        "3f2504e0-4f89-11d3-9a0c-0305e82c330",   // one digit short
        "3f2504e0-4f89-11d3-9a0c-0305e82c33011", // one digit long
        "3f2504e04f89-11d3-9a0c-0305e82c3301-",  // hyphens misplaced
        "3f2504e0-4f89-11d3-9a0c-0305e82c330g",
        "{3f2504e0-4f89-11d3-9a0c-0305e82c3301)",
        "{3f2504e0-4f89-11d3-9a0c-0305e82c3301",
        "{0x3f2504e0,0x4f89,0x11d3,{0x9a,0x0c,0x03,0x05,0xe8,0x2c,0x33}}",       // seven bytes
        "{0x3f2504e0,0x4f89,0x11d3,{0x9a,0x0c,0x03,0x05,0xe8,0x2c,0x33,0x101}}", // a byte of three digits
        "{0x13f2504e0,0x4f89,0x11d3,{0x9a,0x0c,0x03,0x05,0xe8,0x2c,0x33,0x01}}", // nine digits
        "{3f2504e0,0x4f89,0x11d3,{0x9a,0x0c,0x03,0x05,0xe8,0x2c,0x33,0x01}}",    // no 0x
    };
    for (const char *text : texts) {
        // Starts as the reference value, not a default one, so that a partial write by a failing
        // parse would show.
        GuidValue value = Expected;
        EXPECT_FALSE(GuidValue::TryParse(text, value)) << text;
        EXPECT_EQ(value, Expected) << "a failed parse leaves the value alone: " << text;
        EXPECT_THROW(GuidValue::Parse(text), std::invalid_argument) << text;
    }
}

TEST(GuidValue, CanonicalTextIsLowerCaseHyphenated) {
    EXPECT_EQ(Expected.ToString(), "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    EXPECT_EQ(GuidValue().ToString(), "00000000-0000-0000-0000-000000000000");
    // The printed form is itself one of the accepted forms, so text and value convert back and
    // forth without loss.
    EXPECT_EQ(GuidValue::Parse(Expected.ToString()), Expected);
}

TEST(GuidValue, EqualValuesHashEquallyAndDifferentOnesDiffer) {
    const GuidValue same = GuidValue::Parse("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}");
    EXPECT_EQ(same.Hash(), Expected.Hash());
    // Differs from the reference in the lowest bit of the last byte, 0x00 against 0x01, so a hash
    // or comparison that skipped the tail would be caught. Unequal hashes are checked for this
    // pair only; distinct values may collide in general.
    const GuidValue lastBitOff = GuidValue::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3300");
    EXPECT_NE(lastBitOff, Expected);
    EXPECT_NE(lastBitOff.Hash(), Expected.Hash());
    EXPECT_TRUE(GuidValue().IsEmpty());
    EXPECT_FALSE(Expected.IsEmpty());
}
