/*
 * Checks how text is broken into lines, with made-up character widths so that each expected break
 * can be worked out by hand. Advance gives the width of one character and Measure that of a whole
 * piece; both are handed to TextLines::Break, which returns byte ranges with their widths. Lines
 * turns the ranges back into strings to compare.
 */
#include "platform/render/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Every character 10 pixels across, "W" 30, with no kerning.
int Advance(char32_t, char32_t current) {
    return current == U'W' ? 30 : 10;
}

// Counts characters, not bytes: a UTF-8 continuation byte (10xxxxxx) adds nothing, so the two
// bytes C3 A9 measure 10, not 20.
int Measure(std::string_view piece) {
    int width = 0;
    for (const char c : piece)
        width +=
            (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : Advance(0, static_cast<unsigned char>(c));
    return width;
}

// A wrapWidth of 0 turns wrapping off, so lines end at newlines alone, though maxWidth still cuts
// them.
std::vector<std::string> Lines(std::string_view text, int wrapWidth, int maxWidth = 1000,
                               std::size_t maxLines = 100) {
    std::vector<std::string> lines;
    for (const TextLine& line : TextLines::Break(text, wrapWidth, maxWidth, maxLines, Advance, Measure))
        lines.emplace_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

using Strings = std::vector<std::string>;

TEST(TextLines, BreaksAsTheTextIsDrawn) {
    const struct {
        const char* name;
        std::string text;
        int wrapWidth;
        Strings lines;
    } cases[] = {
        {"one line", "hello", 0, {"hello"}},
        {"newlines, an empty line, none added by the last", "a\nbb\n\nc\n", 0, {"a", "bb", "", "c"}},
        {"leading spaces stay on the first line", "  lead", 100, {"  lead"}},
        {"after the last space that fits", "hi world again", 110, {"hi world", "again"}},
        {"the spaces at a break belong to neither line", "ab    cd", 50, {"ab", "cd"}},
        {"a word as wide as the line fits", "abcde fghij", 50, {"abcde", "fghij"}},
        {"a word wider than the line breaks between characters", "abcdefghijk", 40, {"abcd", "efgh", "ijk"}},
        {"a short word, then a long one", "ab cdefghij", 40, {"ab", "cdef", "ghij"}},
        {"wide characters count their width", "WWW WW", 70, {"WW", "W", "WW"}},
        {"a newline inside a wrapped paragraph", "ab cd\nef gh", 30, {"ab", "cd", "ef", "gh"}},
        {"multi-byte characters are not split",
         "\xC3\xA9\xC3\xA9\xC3\xA9",
         20,
         {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lines(c.text, c.wrapWidth), c.lines);
    }
}

TEST(TextLines, WidthsLeaveTheSpacesAtABreakOut) {
    const std::vector<TextLine> lines = TextLines::Break("ab  cd e", 50, 1000, 10, Advance, Measure);
    // "ab  cd" would take 60 of the 50 allowed, so the break falls at the two spaces, bytes 2 and
    // 3, which are in neither range. "cd e" keeps its inner space: four characters, 40.
    const std::vector<TextLine> expected{{0, 2, 20}, {4, 8, 40}};
    EXPECT_EQ(lines, expected);
}

// Advances may add up to more than the line drawn whole (kerning, rounding): the line decides.
TEST(TextLines, NearTheEdgeTheWholeLineDecides) {
    // By these advances five letters take 60 and miss the 50 allowed; measured whole they take 50
    // and fit.
    const auto generous = [](char32_t, char32_t) {
        return 12;
    };
    const auto lines = TextLines::Break("abcde fghij", 50, 1000, 10, generous, Measure);
    const std::vector<TextLine> expected{{0, 5, 50}, {6, 11, 50}};
    EXPECT_EQ(lines, expected);
}

// What no texture could hold is left out before it is measured or drawn.
TEST(TextLines, WhatPassesTheLimitsIsLeftOut) {
    EXPECT_EQ(Lines("abcdefgh\nxy", 0, 50), (Strings{"abcde", "xy"}));
    // With wrapping on, the narrower 50 sets the break and the rest moves to the next line.
    // Without it, as above, the rest is dropped.
    EXPECT_EQ(Lines("abcdefgh", 200, 50), (Strings{"abcde", "fgh"}));
    EXPECT_EQ(Lines("a\nb\nc\nd", 0, 50, 2), (Strings{"a", "b"}));
    EXPECT_EQ(Lines("ab cd ef gh", 20, 50, 3), (Strings{"ab", "cd", "ef"}));
}

TEST(TextLines, MalformedBytesAreSingleCharacters) {
    // A lead byte with no continuation counts as one character 10 wide, so C3 and "a" fill the 20.
    // The literal is split because "ab" would otherwise be read as more hex digits of the escape.
    EXPECT_EQ(Lines("\xC3"
                    "ab\xFF",
                    20),
              (Strings{"\xC3"
                       "a",
                       "b\xFF"}));
    EXPECT_EQ(Lines("a\xE2\x82", 0), (Strings{"a\xE2\x82"}));
}

}  // namespace
