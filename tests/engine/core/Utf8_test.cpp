/*
 * Checks how bytes that are not well-formed UTF-8 become readable escapes, first through the
 * escaping function itself and then through a captured log record, where the same escapes must
 * appear.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "support/LogCapture.h"

namespace {

TEST(Utf8Test, BytesOutsideWellFormedSequencesAreEscapedAndTheRestIsKept) {
    struct Case {
        std::string text, escaped;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"书房 ok", "书房 ok"},
        {"\xFF", "\\xFF"},
        {"a\xC3(b", "a\\xC3(b"},                    // a lead byte without its continuation
        {"\xE4\xB9", "\\xE4\\xB9"},                 // cut short at the end
        {"\xC0\xAF", "\\xC0\\xAF"},                 // overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},        // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"\xF0\x9F\x94\x91\x80", "\xF0\x9F\x94\x91\\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::EscapeInvalidUtf8(c.text), c.escaped) << testing::PrintToString(c.text);
        // Text counts as UTF-8 exactly when escaping leaves it unchanged, so one table serves both
        // functions.
        EXPECT_EQ(engine::IsUtf8(c.text), c.text == c.escaped) << testing::PrintToString(c.text);
    }
}

TEST(Utf8Test, TheLogNeverPassesOnBytesThatAreNotText) {
    testing_support::LogCapture logs;
    logs.Expect("no picture at");
    // B2 is a continuation byte with no lead, and E2 leads three bytes but is followed by a dot,
    // so both are escaped.
    engine::Log::Error("no picture at 'Pictures/\xB2\xE2.png'");
    ASSERT_EQ(logs.Records().size(), 1u);
    EXPECT_EQ(logs.Records()[0].text, "no picture at 'Pictures/\\xB2\\xE2.png'");
    EXPECT_EQ(logs.Records()[0].level, engine::LogLevel::Error);
}

}  // namespace
