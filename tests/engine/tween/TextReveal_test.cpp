/*
 * Checks how rich text is counted and cut to its first visible characters, first with a table of
 * strings given to RichText and then through reveal tweens that pass the growing text to a
 * callback.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "TweenFixture.h"
#include "engine/tween/RichText.h"
#include "engine/tween/Tweens.h"

using engine::RichText;
using Lines = std::vector<std::string>;

namespace tween_test {
namespace {

struct RevealCase {
    const char* text;
    int visibleTotal;
    int shown;
    const char* revealed;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a failing
// case by its text instead of its raw bytes.
void PrintTo(const RevealCase& c, std::ostream* out) { *out << '"' << c.text << "\" first " << c.shown; }

class RichTextReveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(RichTextReveal, CountsCharactersAndKeepsTagsWhole) {
    const RevealCase& c = GetParam();
    EXPECT_EQ(RichText::CountVisible(c.text), c.visibleTotal);
    std::string out;
    RichText::Reveal(c.text, c.shown, out);
    EXPECT_EQ(out, c.revealed);
}

// A complete tag counts for nothing and is kept even when no character inside it is shown. A stray
// "<" and the empty "<>" count as plain characters, a multi-byte character counts once, and asking
// for 5 of 2 gives the whole text.
INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextReveal,
    ::testing::Values(RevealCase{"ab cd", 5, 3, "ab "}, RevealCase{"<color=#ff0000>ab</color>", 2, 1, "<color=#ff0000>a</color>"},
                      RevealCase{"<b>x</b>yz", 3, 0, "<b></b>"}, RevealCase{"a<b", 3, 2, "a<"},
                      RevealCase{"1 < 2 > 0", 9, 9, "1 < 2 > 0"}, RevealCase{"<>x", 3, 1, "<"},
                      RevealCase{"\xe4\xbd\xa0\xe5\xa5\xbd", 2, 1, "\xe4\xbd\xa0"},
                      RevealCase{"<size=20>\xe4\xbd\xa0</size>!", 2, 5, "<size=20>\xe4\xbd\xa0</size>!"}));

TEST_F(TweenTest, RevealTypesTheLineOutAndNeverShowsHalfATag) {
    engine::GameObject& label = engine::GameObject::Create("Label");
    Lines shown;
    engine::Ref<engine::Tween> reveal(
        &engine::Tweens::Reveal([&](const std::string& text) { shown.push_back(text); }, "<b>ab</b>cd", 0.4f, &label));
    EXPECT_EQ(reveal->GetEase(), engine::Ease::Linear);
    // Four visible characters over 0.4 s make one for each frame. The fifth step must add no
    // further entry.
    Step(5);
    EXPECT_EQ(shown, (Lines{"<b>a</b>", "<b>ab</b>", "<b>ab</b>c", "<b>ab</b>cd"}));
    EXPECT_FALSE(reveal) << "finished and freed";
}

TEST_F(TweenTest, CompletingARevealShowsTheWholeLineAtOnce) {
    std::string shown;
    engine::Tween& reveal = engine::Tweens::Reveal([&](const std::string& text) { shown = text; }, "hello", 1.0f);
    // After 0.2 s of 1 s, a fifth of the five letters is due, which is one.
    Step(2);
    EXPECT_EQ(shown, "h");
    // Passing true completes the tween before ending it, so the callback still receives the full
    // text.
    reveal.Kill(true);
    EXPECT_EQ(shown, "hello");
}

}  // namespace
}  // namespace tween_test
