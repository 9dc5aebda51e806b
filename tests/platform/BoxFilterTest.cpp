// Shrinking line drawings for review sheets: every covered pixel counts, by its alpha.

#include "platform/render/BoxFilter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Px = std::array<std::uint8_t, 4>;

// Channels are in the order red, green, blue, alpha.
constexpr Px kRed{255, 0, 0, 255};
constexpr Px kBlue{0, 0, 255, 255};
constexpr Px kBlack{0, 0, 0, 255};
constexpr Px kWhite{255, 255, 255, 255};
// Green nobody can see: its colour must not reach the result.
constexpr Px kHiddenGreen{0, 255, 0, 0};

// Takes the pixels row by row from the top left and flattens them to four bytes each. The list has
// to hold width times height entries.
Texture Image(int width, int height, const std::vector<Px>& pixels) {
    std::vector<std::uint8_t> bytes;
    for (const Px& p : pixels)
        bytes.insert(bytes.end(), p.begin(), p.end());
    return Texture("test", width, height, std::move(bytes));
}

std::vector<Px> Pixels(const Texture& image) {
    std::vector<Px> out;
    // Reads four bytes per step, the reverse of Image, so results can be compared as whole pixels.
    for (std::size_t at = 0; at < image.pixels().size(); at += 4)
        out.push_back(
            {image.pixels()[at], image.pixels()[at + 1], image.pixels()[at + 2], image.pixels()[at + 3]});
    return out;
}

struct Case {
    std::string what;
    int width, height;
    std::vector<Px> pixels;
    // Given as x, y, width, height in source pixels: {1, 0, 1, 1} picks the second pixel of the
    // row. It may reach beyond the image.
    Rect source;
    int toWidth, toHeight;
    std::vector<Px> expected;
};

}  // namespace

TEST(BoxFilter, ScalesByAveragingTheCoveredPixelsWeightedByTheirAlpha) {
    // Alpha is averaged over the whole covered area, colour only by the alpha behind it. Red
    // beside hidden green gives alpha 255 / 2 = 127.5, rounded to 128, and stays pure red. For the
    // halved line, the left 2 by 2 block holds two black pixels of four, again 128, while the
    // right block has no alpha at all and comes out as zeros.
    const std::vector<Case> cases{
        {"four opaque pixels become their mean",
         2,
         2,
         {kBlack, kWhite, kWhite, kBlack},
         {0, 0, 2, 2},
         1,
         1,
         {{128, 128, 128, 255}}},
        {"a see-through neighbour thins the colour without tinting it",
         2,
         1,
         {kRed, kHiddenGreen},
         {0, 0, 2, 1},
         1,
         1,
         {{255, 0, 0, 128}}},
        {"a one-pixel line survives a halving as a fainter line",
         4,
         2,
         {kHiddenGreen, kBlack, kHiddenGreen, kHiddenGreen, kHiddenGreen, kBlack, kHiddenGreen, kHiddenGreen},
         {0, 0, 4, 2},
         2,
         1,
         {{0, 0, 0, 128}, {0, 0, 0, 0}}},
        {"growing repeats the nearest pixel",
         2,
         1,
         {kRed, kBlue},
         {0, 0, 2, 1},
         4,
         1,
         {kRed, kRed, kBlue, kBlue}},
        {"only the source part is read", 3, 1, {kRed, kBlue, kWhite}, {1, 0, 1, 1}, 1, 1, {kBlue}},
        {"pixels outside the image count as see-through",
         1,
         1,
         {kRed},
         {-1, 0, 2, 1},
         1,
         1,
         {{255, 0, 0, 128}}},
        {"a source wholly outside gives a see-through image",
         1,
         1,
         {kRed},
         {5, 5, 2, 2},
         1,
         1,
         {{0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        const auto scaled =
            BoxFilter::Scale(Image(c.width, c.height, c.pixels), c.source, c.toWidth, c.toHeight);
        // Has to be ASSERT, because the result is dereferenced right after.
        ASSERT_TRUE(scaled) << c.what;
        EXPECT_EQ(scaled->width(), c.toWidth) << c.what;
        EXPECT_EQ(scaled->height(), c.toHeight) << c.what;
        EXPECT_EQ(Pixels(*scaled), c.expected) << c.what;
    }
}

// Here there is no image at all, unlike a source that has a size but lies wholly outside, which
// yields a see-through one. One call has no source width, the other no target height.
TEST(BoxFilter, AnEmptySizeOnEitherSideGivesNoImage) {
    const Texture image = Image(2, 2, {kRed, kRed, kRed, kRed});
    EXPECT_FALSE(BoxFilter::Scale(image, {0, 0, 0, 2}, 1, 1));
    EXPECT_FALSE(BoxFilter::Scale(image, {0, 0, 2, 2}, 1, 0));
}
