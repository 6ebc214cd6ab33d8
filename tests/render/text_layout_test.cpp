/*
 * Checks the way from marked-up text to placed lines: colour tags are split into runs, runs are
 * broken into lines, and lines are aligned in a box. The tables cover markup and line breaking,
 * and the single tests cover fading, alignment and broken input. Fixed metrics stand in for a real
 * font, so each expected break can be worked out by counting characters.
 */
#include <gtest/gtest.h>

#include "engine/render/fixed_font_metrics.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_layout.h"

namespace {

using engine::Color;
using engine::TextSpan;

const Color kWhite = Color::white();
// The same colour as the '#FFFF99' tags in the cases below, so parsed spans can be compared with
// it directly.
const Color kGold = Color::bytes(0xFF, 0xFF, 0x99);

struct RichCase {
    const char* name;
    const char* text;
    std::vector<TextSpan> expected;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoColourRuns) {
    EXPECT_EQ(engine::RichText::parse(GetParam().text, kWhite), GetParam().expected);
}

// In a span the flag tells whether a colour tag set its colour. Nested tags go back to the outer
// colour on closing, and #f00 is short for #ff0000. Markup that can't be understood stays in the
// text as written, and a run with no characters gives no span.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTest,
    ::testing::Values(
        RichCase{"plain", "Score 550", {{"Score 550", kWhite, false}}},
        RichCase{"mission", "<color='#FFFF99'>Letter 5</color> done",
                 {{"Letter 5", kGold, true}, {" done", kWhite, false}}},
        RichCase{"unquoted_and_short", "a<color=#f00>b</color>", {{"a", kWhite, false}, {"b", Color{1, 0, 0, 1}, true}}},
        RichCase{"nested_inner_wins", "<color=#ff0000>r<color=#00ff00>g</color>r</color>",
                 {{"r", Color{1, 0, 0, 1}, true}, {"g", Color{0, 1, 0, 1}, true}, {"r", Color{1, 0, 0, 1}, true}}},
        RichCase{"unclosed_runs_to_end", "x<color='#FFFF99'>yz", {{"x", kWhite, false}, {"yz", kGold, true}}},
        RichCase{"stray_close_is_text", "a</color>b", {{"a</color>b", kWhite, false}}},
        RichCase{"bad_colour_is_text", "<color='#GG0000'>x</color>", {{"<color='#GG0000'>x</color>", kWhite, false}}},
        RichCase{"other_tags_are_text", "<b>bold</b> 1<2", {{"<b>bold</b> 1<2", kWhite, false}}},
        RichCase{"empty_run_dropped", "<color=#FFFF99></color>z", {{"z", kWhite, false}}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(RichText, TaggedRunsFadeWithTheBaseAlpha) {
    const auto spans = engine::RichText::parse("a<color='#FFFF99'>b</color>", kWhite.withAlpha(0.5f));
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_FLOAT_EQ(spans[1].color.a, 0.5f);
    // A tagged run keeps its own red, green and blue and takes just the alpha from the base: gold
    // with a base alpha of 0.25 is gold at 0.25.
    EXPECT_EQ(engine::RichText::tint(kGold, true, Color{0, 0, 0, 0.25f}), kGold.withAlpha(0.25f));
    EXPECT_EQ(engine::RichText::strip("<color='#FFFF99'>5</color> / 6"), "5 / 6");
}

// Layouts with fixed metrics: a narrow character is 5 px, a wide one 10 px, lines 12.5 px (at 10 px).
std::vector<std::string> lines(const char* text, float wrapWidth) {
    engine::FixedFontMetrics metrics;
    engine::TextDraw d;
    d.text = text;
    d.pixelSize = 10;
    d.box = {0, 0, wrapWidth, 100};
    // A width of 0 turns wrapping off, so those cases break at line breaks alone.
    d.wrap = wrapWidth > 0;
    std::vector<std::string> out;
    for (const auto& line : engine::TextLayout::build(metrics, d).lines) out.push_back(line.text());
    return out;
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> expected;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksLines) { EXPECT_EQ(lines(GetParam().text, GetParam().width), GetParam().expected); }

// Widths decide the breaks: "Let's rescue" needs 12 × 5 = 60 px and can't fit in 55, while "abcd
// efgh" needs exactly 45 and does. A word is cut only when it is wider than a whole line. In
// "ねこを。助け" three characters fill the 30 px, but 。 may not start a line, so を moves down with it.
// Katakana words and kanji compounds also move whole: ラブラドール is 60 px and does not fit after ねこを
// (30 px) in 70.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrapTest,
    ::testing::Values(
        WrapCase{"crlf_and_lf", "Level 3\r\nねこを2匹\nx", 0, {"Level 3", "ねこを2匹", "x"}},
        WrapCase{"lone_cr", "a\rb", 0, {"a", "b"}},
        WrapCase{"trailing_break_keeps_empty_line", "a\r\n", 0, {"a", ""}},
        WrapCase{"at_spaces", "Let's rescue 3 cats.", 55, {"Let's", "rescue 3", "cats."}},
        WrapCase{"exact_fit", "abcd efgh", 45, {"abcd efgh"}},
        WrapCase{"no_break_space_holds", "rescue\u00A03 cats", 45, {"rescue 3", "cats"}},
        WrapCase{"japanese_between_characters", "ねこを助けよう", 30, {"ねこを", "助けよ", "う"}},
        WrapCase{"no_break_before_closing_mark", "ねこを。助け", 30, {"ねこ", "を。助", "け"}},
        WrapCase{"long_word_cut", "abcdefghij", 25, {"abcde", "fghij"}},
        WrapCase{"mixed_scripts", "cat 猫です", 30, {"cat 猫", "です"}},
        WrapCase{"katakana_word_moves_whole", "ねこをラブラドール", 70, {"ねこを", "ラブラドール"}},
        WrapCase{"kanji_compound_moves_whole", "これは英単語帳です", 60, {"これは", "英単語帳です"}},
        WrapCase{"katakana_parts_at_the_middle_dot", "ラブラドール・リトリバー", 80, {"ラブラドール・", "リトリバー"}},
        WrapCase{"small_kana_never_starts_a_line", "ちょっとまって", 30, {"ちょっ", "とまっ", "て"}},
        WrapCase{"opening_bracket_never_ends_a_line", "ねこ「ミケ」だよ", 40, {"ねこ", "「ミケ」", "だよ"}},
        WrapCase{"senses_part_at_the_slash", "squash/bite", 40, {"squash/", "bite"}},
        WrapCase{"after_the_comma", "犬、ラブラドール", 70, {"犬、", "ラブラドール"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(TextLayout, NoBreakSpaceDrawsAsAPlainSpace) {
    const auto out = lines("a\u00A0b", 0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "a b");
}

TEST(TextLayout, RunsKeepColoursAcrossWrapsAndAlignInTheBox) {
    engine::FixedFontMetrics metrics;
    engine::TextDraw d;
    d.text = "ab <color='#FFFF99'>cd ef</color>";
    d.pixelSize = 10;
    // With 30 px, "ab cd" (25 px) fits but "ab cd ef" (40 px) does not, so the break falls inside
    // the tagged run.
    d.box = {100, 200, 30, 50};
    d.wrap = true;
    d.hAlign = engine::HAlign::Right;
    d.vAlign = engine::VAlign::Bottom;
    const engine::TextLayout layout = engine::TextLayout::build(metrics, d);
    ASSERT_EQ(layout.lines.size(), 2u);
    // Guards the indexing of both runs below.
    ASSERT_EQ(layout.lines[0].runs.size(), 2u);
    EXPECT_EQ(layout.lines[0].runs[0].text, "ab ");
    // The space at the break is dropped, not carried to either line.
    EXPECT_EQ(layout.lines[0].runs[1].text, "cd");
    // Runs are placed from the start of their line: "ab " is three narrow characters, 15 px.
    EXPECT_FLOAT_EQ(layout.lines[0].runs[1].x, 15);
    EXPECT_TRUE(layout.lines[0].runs[1].tagged);
    EXPECT_EQ(layout.lines[1].text(), "ef");
    // The colour must carry over to the part of the run that wrapped.
    EXPECT_EQ(layout.lines[1].runs[0].color, kGold);
    // The width is that of the widest line, "ab cd" at 5 × 5 px, not of the 30 px box. The height
    // is two lines of 12.5 px.
    EXPECT_FLOAT_EQ(layout.size.x, 25);
    EXPECT_FLOAT_EQ(layout.size.y, 25);
    // Right and bottom: the last line ends at the box's right edge, the block sits on its bottom.
    const engine::Vec2 second = layout.lineOrigin(1, d.box);
    // "ef" is 10 px wide and the box ends at 100 + 30, so it starts at 120. Its top is one line
    // above the bottom edge, 200 + 50 - 12.5 = 237.5.
    EXPECT_FLOAT_EQ(second.x, 130 - 10);
    EXPECT_FLOAT_EQ(second.y, 250 - 12.5f);
}

TEST(TextLayout, MalformedUtf8NeitherStallsNorOverruns) {
    const auto out = lines("a\xE3\x81", 0);  // a truncated three-byte sequence
    ASSERT_EQ(out.size(), 1u);
    // Each of the two stray bytes becomes its own replacement character, so decoding moves on by
    // one byte at a time and stops at the end of the text.
    EXPECT_EQ(out[0], "a\uFFFD\uFFFD");
    // Empty text gives no lines at all, unlike "a\r\n", which keeps an empty line after its break.
    EXPECT_TRUE(lines("", 50).empty());
}

}  // namespace
