/*
 * Checks text helpers, ISO 8601 parsing and writing, and random ids against literal values and
 * patterns.
 */
#include "KorvelUtilities/Base/System/DateTime.h"
#include "KorvelUtilities/Base/System/StringExtensions.h"
#include "KorvelUtilities/Base/System/Uuid.h"

#include <gmock/gmock.h>

namespace KorvelUtilities::Base {
namespace {

TEST(Strings, ReplacesSignsAndRecognisesDigits) {
    EXPECT_EQ(ReplaceFirst("banana", "a", "x"), "bxnana");
    EXPECT_EQ(ReplaceFirst("banana", "", "x"), "xbanana");
    EXPECT_EQ(ToSignedString(5) + ToSignedString(0) + ToSignedString(-5), "+50-5");
    // Decimal digits of other scripts count, but superscript two, which is no decimal digit,
    // doesn't.
    for (const char32_t digit : {U'7', U'\u0663', U'\uFF15', U'\U0001D7D8'}) {
        EXPECT_TRUE(IsDigit(digit));
    }
    EXPECT_FALSE(IsDigit(U'\u00B2'));
    EXPECT_FALSE(IsDigit(std::nullopt));
}

TEST(DateTime, ReadsIso8601AndWritesItInUtc) {
    EXPECT_EQ(ToIso8601(DateTime(std::chrono::seconds(1'709'164'800))), "2024-02-29T00:00:00Z");
    // Subtracting the offset of 1:30 from 00:08:09 crosses midnight into the previous day, and the
    // trailing zero of the fraction is dropped.
    EXPECT_EQ(ToIso8601(ParseIso8601("2024-08-09T00:08:09.250+01:30").value()), "2024-08-08T22:38:09.25Z");
    for (const char* text : {"", "2023-02-29T00:00:00Z", "9999-01-01T00:00:00Z", "2024-01-01T24:00:00Z"}) {
        EXPECT_EQ(ParseIso8601(text), std::nullopt) << text;
    }
}

TEST(Uuid, IsRandomAndOfVersionFour) {
    // The fixed 4 is the version, and 8, 9, a or b marks the variant.
    EXPECT_THAT(NewUuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewUuid(), NewUuid());
}

} // namespace
} // namespace KorvelUtilities::Base
