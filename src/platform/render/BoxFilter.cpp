#include "platform/render/BoxFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

// The source pixels [begin, end) one target pixel covers along an axis: at least one, so that growing
// repeats pixels.
struct Span {
    int begin;
    int end;
};

std::vector<Span> Spans(int sourceStart, int sourceLength, int targetLength) {
    const double scale = static_cast<double>(sourceLength) / targetLength;
    std::vector<Span> spans(static_cast<std::size_t>(targetLength));
    for (int t = 0; t < targetLength; ++t) {
        const int begin = sourceStart + static_cast<int>(std::floor(t * scale));
        const int end = std::max(begin + 1, sourceStart + static_cast<int>(std::floor((t + 1) * scale)));
        spans[static_cast<std::size_t>(t)] = {begin, end};
    }
    return spans;
}

// The part of a span that lies in [0, limit).
Span Within(Span span, int limit) {
    return {std::max(span.begin, 0), std::min(span.end, limit)};
}

}  // namespace

std::shared_ptr<Texture> BoxFilter::Scale(const Texture& image, const Rect& source, int width, int height) {
    const int fromX = static_cast<int>(std::lround(source.x));
    const int fromY = static_cast<int>(std::lround(source.y));
    const int fromW = static_cast<int>(std::lround(source.width));
    const int fromH = static_cast<int>(std::lround(source.height));
    if (fromW <= 0 || fromH <= 0 || width <= 0 || height <= 0) return nullptr;

    const std::vector<Span> columns = Spans(fromX, fromW, width);
    const std::vector<Span> rows = Spans(fromY, fromH, height);
    const std::vector<std::uint8_t>& in = image.pixels();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4, 0);
    for (int ty = 0; ty < height; ++ty) {
        const Span& row = rows[static_cast<std::size_t>(ty)];
        const Span ys = Within(row, image.height());
        for (int tx = 0; tx < width; ++tx) {
            const Span& column = columns[static_cast<std::size_t>(tx)];
            const Span xs = Within(column, image.width());
            // Premultiplied sums, so that a see-through pixel adds nothing of its colour.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = ys.begin; sy < ys.end; ++sy) {
                for (int sx = xs.begin; sx < xs.end; ++sx) {
                    const std::size_t at = (static_cast<std::size_t>(sy) * image.width() + sx) * 4;
                    const double alpha = in[at + 3] / 255.0;
                    r += in[at] * alpha;
                    g += in[at + 1] * alpha;
                    b += in[at + 2] * alpha;
                    a += alpha;
                }
            }
            if (a <= 0) continue;
            // Pixels outside the image count towards the area, as see-through.
            const int covered = (row.end - row.begin) * (column.end - column.begin);
            std::uint8_t* pixel = out.data() + (static_cast<std::size_t>(ty) * width + tx) * 4;
            pixel[0] = static_cast<std::uint8_t>(std::lround(r / a));
            pixel[1] = static_cast<std::uint8_t>(std::lround(g / a));
            pixel[2] = static_cast<std::uint8_t>(std::lround(b / a));
            pixel[3] = static_cast<std::uint8_t>(std::lround(255.0 * a / covered));
        }
    }
    return std::make_shared<Texture>(image.path(), width, height, std::move(out));
}

}  // namespace platform
