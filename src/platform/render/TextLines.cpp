#include "platform/render/TextLines.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at `at` and the number of bytes it takes; a malformed sequence reads as one byte of
// U+FFFD.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return {kReplacement, 1};
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {kReplacement, 1};
        point = (point << 6) | (next & 0x3F);
    }
    return {point, length};
}

bool IsSpace(char32_t point) {
    return point == U' ' || point == U'\t';
}

// The line being built. Widths are sums of advances, so that the part carried over a break keeps its
// width and nothing is measured twice.
struct OpenLine {
    std::size_t begin = 0;
    std::size_t end = 0;  // past its last character that is not a space
    int width = 0;        // of [begin, end)
    int widthWithSpaces = 0;
    char32_t last = 0;
    // Where it may break: after `breakEnd` (with `breakWidth`), going on at `resume` past the spaces,
    // the line being `resumeWidth` wide there.
    bool canBreak = false;
    std::size_t breakEnd = 0;
    int breakWidth = 0;
    std::size_t resume = 0;
    int resumeWidth = 0;
};

class Breaker {
  public:
    Breaker(std::string_view text, int wrapWidth, int maxWidth, std::size_t maxLines,
            const TextLines::Advance& advance, const TextLines::Measure& measure)
        : text_(text),
          wrap_(wrapWidth > 0 ? std::min(wrapWidth, maxWidth) : 0),
          max_(maxWidth),
          maxLines_(maxLines),
          advance_(advance),
          measure_(measure) {}

    std::vector<TextLine> Run() {
        std::size_t at = 0;
        while (at < text_.size() && !Full()) {
            const auto [point, length] = Decode(text_, at);
            if (point == U'\n') {
                Close();
                line_ = Fresh(at + 1);
                cut_ = false;
            } else if (!cut_) {
                Add(point, at, length);
            }
            at += length;
        }
        if (!Full() && (line_.begin < text_.size() || lines_.empty())) Close();
        return std::move(lines_);
    }

  private:
    static OpenLine Fresh(std::size_t at) { return {at, at}; }
    bool Full() const { return lines_.size() >= maxLines_; }
    bool HasText() const { return line_.end > line_.begin; }

    void Add(char32_t point, std::size_t at, std::size_t length) {
        const int step = advance_(line_.last, point);
        line_.last = point;
        if (IsSpace(point)) {
            if (HasText() && (!line_.canBreak || line_.breakEnd != line_.end)) {
                line_.canBreak = true;
                line_.breakEnd = line_.end;
                line_.breakWidth = line_.width;
            }
            line_.widthWithSpaces += step;
            line_.resume = at + length;
            line_.resumeWidth = line_.widthWithSpaces;
            return;
        }
        if (wrap_ <= 0 && line_.widthWithSpaces + step > max_) {
            cut_ = true;  // the rest of this line would not fit on any texture
            return;
        }
        int width = line_.widthWithSpaces + step;
        while (wrap_ > 0 && HasText() && width > wrap_ && !Full()) {
            // Advances add up to a little more or less than the line drawn whole: near the edge, the
            // line itself decides. Only the last few characters before a break come here.
            width = measure_(text_.substr(line_.begin, at + length - line_.begin));
            if (width <= wrap_) break;
            BreakBefore(at);
            width = line_.widthWithSpaces + step;
        }
        line_.widthWithSpaces = width;
        line_.width = width;
        line_.end = at + length;
    }

    // Ends the line before the character at `at`: after its last space when it has one, or else right
    // there.
    void BreakBefore(std::size_t at) {
        const OpenLine broken = line_;
        if (broken.canBreak) {
            line_.end = broken.breakEnd;
            line_.width = broken.breakWidth;
            Close();
            line_ = Fresh(broken.resume);
            if (broken.end > broken.resume) {  // the word the break carries over
                line_.end = broken.end;
                line_.width = std::max(0, broken.width - broken.resumeWidth);
                line_.widthWithSpaces = std::max(0, broken.widthWithSpaces - broken.resumeWidth);
                line_.last = broken.last;
            }
            return;
        }
        Close();
        line_ = Fresh(at);
    }

    void Close() {
        if (!Full()) lines_.push_back({line_.begin, std::max(line_.begin, line_.end), line_.width});
    }

    std::string_view text_;
    int wrap_;
    int max_;
    std::size_t maxLines_;
    const TextLines::Advance& advance_;
    const TextLines::Measure& measure_;
    OpenLine line_;
    bool cut_ = false;
    std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> TextLines::Break(std::string_view text, int wrapWidth, int maxWidth,
                                       std::size_t maxLines, const Advance& advance, const Measure& measure) {
    return Breaker(text, wrapWidth, maxWidth, maxLines, advance, measure).Run();
}

}  // namespace platform
