#include "PngImage.h"

#include "platform/assets/PngWriter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace standin {

std::string PngImage::Encode(int width, int height, const std::string& rgba) {
    auto png = platform::PngWriter::Encode(width, height, rgba.data(), static_cast<std::size_t>(width) * 4,
                                           platform::PngWriter::ByteOrder::Rgba);
    return png ? *std::move(png) : std::string();
}

namespace {

using Color = PngImage::Color;

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

Rgba Of(Color color, double alpha = 1.0) {
    return {color.r / 255.0, color.g / 255.0, color.b / 255.0, alpha};
}

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// `top` over `under`.
Rgba Over(const Rgba& top, const Rgba& under) {
    const double a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {};
    const auto channel = [&](double t, double u) {
        return (t * top.a + u * under.a * (1 - top.a)) / a;
    };
    return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), a};
}

const Rgba kWhite{1, 1, 1, 1};
const Rgba kNavy{0.078, 0.196, 0.361, 1};

// Paints each pixel from 3 x 3 samples of `shade` (coordinates from 0 to 1 across the width, y down),
// so that edges come out smooth.
using Shade = std::function<Rgba(double x, double y)>;
std::string Paint(int width, int height, const Shade& shade) {
    std::string rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba sum;
            for (int sy = 0; sy < 3; ++sy) {
                for (int sx = 0; sx < 3; ++sx) {
                    const Rgba sample = shade((x + (sx + 0.5) / 3) / width, (y + (sy + 0.5) / 3) / width);
                    sum = {sum.r + sample.r * sample.a, sum.g + sample.g * sample.a,
                           sum.b + sample.b * sample.a, sum.a + sample.a};
                }
            }
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            const auto byte = [](double v) {
                return static_cast<char>(static_cast<int>(v * 255 + 0.5));
            };
            const double alpha = sum.a / 9;
            rgba[at] = byte(sum.a > 0 ? sum.r / sum.a : 0);
            rgba[at + 1] = byte(sum.a > 0 ? sum.g / sum.a : 0);
            rgba[at + 2] = byte(sum.a > 0 ? sum.b / sum.a : 0);
            rgba[at + 3] = byte(alpha);
        }
    }
    return rgba;
}

// Whether (x, y) lies in the five-pointed star around (cx, cy) with points `outer` from its centre.
bool InStar(double x, double y, double cx, double cy, double outer) {
    double px[10];
    double py[10];
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.4;
        const double angle = M_PI * i / 5;
        px[i] = cx + radius * std::sin(angle);
        py[i] = cy - radius * std::cos(angle);
    }
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
            inside = !inside;
    }
    return inside;
}

}  // namespace

std::string PngImage::Medal(int size, Color color) {
    const Rgba main = Of(color);
    const Rgba dark = Mix(main, kNavy, 0.45);
    const Rgba light = Mix(main, kWhite, 0.45);
    const std::string rgba = Paint(size, size, [&](double x, double y) {
        const double r = std::hypot(x - 0.5, y - 0.42);
        Rgba pixel;
        // Two ribbon tails below the medal.
        const bool left = y > 0.55 && y < 0.98 && std::abs(x - (0.36 - (y - 0.55) * 0.25)) < 0.09;
        const bool right = y > 0.55 && y < 0.98 && std::abs(x - (0.64 + (y - 0.55) * 0.25)) < 0.09;
        if (left || right) pixel = Over(left ? kNavy : Mix(kNavy, kWhite, 0.15), pixel);
        if (r < 0.38) pixel = Over(dark, pixel);
        if (r < 0.33) pixel = Over(Mix(light, main, (y - 0.12) / 0.45), pixel);
        if (r < 0.27 && r > 0.25) pixel = Over(light, pixel);
        if (InStar(x, y, 0.5, 0.43, 0.17)) pixel = Over(kWhite, pixel);
        return pixel;
    });
    return Encode(size, size, rgba);
}

std::string PngImage::Poster(int width, int height, Color color) {
    const Rgba main = Of(color);
    const Rgba deep = Mix(main, kNavy, 0.55);
    const double bottom = static_cast<double>(height) / width;  // y runs from 0 to this
    const std::string rgba = Paint(width, height, [&](double x, double y) {
        const double v = y / bottom;
        Rgba pixel = Mix(main, deep, v * 0.8);
        // A soft light circle on the right.
        if (std::hypot(x - 0.8, y - bottom * 0.25) < 0.3) pixel = Over(Rgba{1, 1, 1, 0.12}, pixel);
        // A hazard band along the bottom.
        if (v > 0.82) {
            const bool stripe = std::fmod(x * 12 + v * bottom * 12, 1.0) < 0.5;
            pixel = stripe ? Rgba{1.0, 0.82, 0.25, 1} : kNavy;
        }
        // A white sign with the sponsor's colour in it, on the left.
        const double sx = x - 0.2;
        const double sy = v - 0.42;
        if (std::abs(sx) < 0.11 && std::abs(sy) * bottom < 0.11 * 1.0) pixel = Over(kWhite, pixel);
        if (std::hypot(sx, sy * bottom) < 0.07) pixel = Over(main, pixel);
        // Two text-like bars on the right of the sign.
        if (x > 0.38 && x < 0.88 && std::abs(v - 0.36) < 0.06) pixel = Over(Rgba{1, 1, 1, 0.92}, pixel);
        if (x > 0.38 && x < 0.72 && std::abs(v - 0.56) < 0.045) pixel = Over(Rgba{1, 1, 1, 0.65}, pixel);
        return pixel;
    });
    return Encode(width, height, rgba);
}

PngImage::Color PngImage::ColorOf(const std::string& text) {
    // A colour from a palette that reads well under white, kept for each name.
    static constexpr Color kPalette[] = {{230, 126, 34}, {41, 128, 185},  {39, 174, 96},  {192, 57, 43},
                                         {142, 68, 173}, {22, 160, 133},  {211, 84, 0},   {44, 62, 80},
                                         {205, 127, 50}, {127, 140, 141}, {241, 196, 15}, {52, 152, 219}};
    return kPalette[std::hash<std::string>{}(text) % std::size(kPalette)];
}

}  // namespace standin
