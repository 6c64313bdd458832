/*
 * Checks that a SerializableGuid compares, hashes and converts by its parsed value, while the text
 * it was given is kept beside that value. Capitals and braces therefore make no difference to
 * equality, but remain visible through StringGuid. The two serialisation hooks carry changes
 * between the halves: OnAfterDeserialize parses the text into the value, and OnBeforeSerialize
 * writes the value back as text.
 */
#include "kit/SerializableGuid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <vector>

using Quorv::GamedevKit::Core::GuidValue;
using Quorv::GamedevKit::Core::SerializableGuid;

namespace {

constexpr const char *Canonical = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

} // namespace

TEST(SerializableGuid, TextFormsOfOneValueAreEqualAndConvertToCanonicalText) {
    const SerializableGuid upper("3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    const SerializableGuid lower(Canonical);
    const SerializableGuid braced("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}");
    const SerializableGuid fromValue(GuidValue::Parse(Canonical));

    EXPECT_TRUE(upper == lower);
    EXPECT_FALSE(upper != lower);
    EXPECT_TRUE(braced.Equals(fromValue));
    EXPECT_EQ(upper.ToString(), Canonical);
    EXPECT_EQ(std::string(braced), Canonical);
    EXPECT_EQ(braced.StringGuid(), "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}") << "the given text is kept as given";
    EXPECT_EQ(fromValue.StringGuid(), Canonical);
    EXPECT_EQ(static_cast<const GuidValue &>(upper), fromValue.Value());
}

TEST(SerializableGuid, TheTextConstructorRejectsNonIdentifiers) {
    EXPECT_THROW(SerializableGuid("not-a-guid"), std::invalid_argument);
}

TEST(SerializableGuid, ListsFindADifferentObjectWithTheSameValue) {
    const std::vector<SerializableGuid> unlocks = {SerializableGuid("00000000-0000-0000-0000-000000000001"),
                                                   SerializableGuid(Canonical)};
    // Differs from the stored entry in both capitals and braces, so a comparison of texts would
    // not find it.
    const SerializableGuid asked("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}");
    EXPECT_NE(std::find(unlocks.begin(), unlocks.end(), asked), unlocks.end());

    // A set lookup needs equal hashes as well as equality; a hash taken from the text would break
    // it for this key.
    const std::unordered_set<SerializableGuid> set(unlocks.begin(), unlocks.end());
    EXPECT_EQ(set.count(asked), 1u);
    EXPECT_EQ(asked.GetHashCode(), unlocks[1].GetHashCode());
}

TEST(SerializableGuid, AuthoredDataRoundTripNormalisesValidTextAndKeepsInvalidText) {
    SerializableGuid valid;
    // Spaces, braces and capitals are all accepted by the parse, and all are gone once
    // OnBeforeSerialize has rewritten the text.
    valid.SetStringGuid(" {3F2504E0-4F89-11D3-9A0C-0305E82C3301} ");
    valid.OnAfterDeserialize();
    EXPECT_EQ(valid, SerializableGuid(Canonical));
    valid.OnBeforeSerialize();
    EXPECT_EQ(valid.StringGuid(), Canonical);

    // Starts from a real value, so the check for empty shows that a failed parse replaces the old
    // value instead of leaving it.
    SerializableGuid invalid(GuidValue::Parse(Canonical));
    invalid.SetStringGuid("car-07");
    invalid.OnAfterDeserialize();
    EXPECT_TRUE(invalid.Value().IsEmpty()) << "an unparsable text loads as the all-zero value";
    // Writing the all-zero value here would lose what was authored, so text that did not parse is
    // left alone.
    invalid.OnBeforeSerialize();
    EXPECT_EQ(invalid.StringGuid(), "car-07");
}
