#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

// One line of a text as it is drawn: the bytes [begin, end) of the text and their width in pixels.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    int width = 0;
    bool operator==(const TextLine&) const = default;
};

// Breaks a UTF-8 text into the lines it is drawn in, in one pass over it, so that drawing takes time
// linear in the text's length however long it is. Widths are estimated from the characters' advances;
// where the estimate says a wrapped line grows too wide, the line is measured whole to decide. Every "\n"
// ends a line (one at the very end adds none). With a wrap width, a line that would grow wider breaks after
// its last space, or between two characters when it has no space; the spaces at a break belong to neither
// line. Without one, a line wider than `maxWidth` is cut where it passes it. Lines after the first `maxLines`
// are left out.
class TextLines {
  public:
    // Pixels from the start of `current` to the start of the next character, with `previous` (0 at the
    // start of a line) drawn just before it.
    using Advance = std::function<int(char32_t previous, char32_t current)>;
    // The width of a piece of text drawn as one line.
    using Measure = std::function<int(std::string_view piece)>;

    static std::vector<TextLine> Break(std::string_view text, int wrapWidth, int maxWidth,
                                       std::size_t maxLines, const Advance& advance, const Measure& measure);
};

}  // namespace platform
