/*
 * Checks that characters a terminal would act on are written out as visible escapes. One test
 * compares raw lines with their shown form, and the other follows a whole line to standard error.
 */
#include "Platform/Core/StandardError.h"

#include <gmock/gmock.h>

namespace {

using Platform::ShownOnATerminal;

TEST(StandardError, WhatATerminalWouldObeyIsShownWrittenOut) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain /home/ann/varnel", "plain /home/ann/varnel"},
        {"a title \x1b]0;owned\x07 set", "a title \\x1b]0;owned\\x07 set"},
        {"cleared \x1b[2J\x1b[H", "cleared \\x1b[2J\\x1b[H"},
        {"tab\tand delete\x7f", "tab\\x09and delete\\x7f"},
        {"line\nends\r", "line ends "},
        {"C1 \xc2\x9b"
         "2J and \xc2\x85",
         "C1 \\u009b2J and \\u0085"},
        {"reordered \xe2\x80\xaetxt.exe\xe2\x80\xac", "reordered \\u202etxt.exe\\u202c"},
        {"isolated \xe2\x81\xa6x\xe2\x81\xa9 marked \xe2\x80\x8f", "isolated \\u2066x\\u2069 marked \\u200f"},
        {"a raw CSI \x9b"
         "2J",
         "a raw CSI \\x9b2J"},
        {"cut \xe2\x80", "cut \\xe2\\x80"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"Åsa, 画家, 🎨, עברית", "Åsa, 画家, 🎨, עברית"},
    };
    for (const auto& [line, shown] : cases) {
        EXPECT_EQ(ShownOnATerminal(line), shown);
    }
}

TEST(StandardError, ALineIsWrittenWholeAndEscaped) {
    testing::internal::CaptureStderr();
    Platform::SayOnStandardError("Cannot use the data folder /tmp/\x1b]0;owned\x07: no room");
    // The pattern must match the whole output, so nothing may follow the line break, and the
    // prefix may hold no raw control character of the title sequence.
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::MatchesRegex("[^\x1b\x07]*: Cannot use the data folder /tmp/\\\\x1b]0;owned\\\\x07: no room\n"));
}

} // namespace
