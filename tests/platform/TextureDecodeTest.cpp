/*
 * Checks three ways to fill a Texture from an image: decoding to pixels, reading the size alone,
 * and reading pixels on demand through a callback. Decode and SizeOnly give either a texture or an
 * error with a message, so success is asserted before the result is looked into. Pixels are four
 * bytes each, red, green, blue and alpha, row after row.
 */
#include "platform/assets/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace platform;

namespace {

// A file that cannot be opened gives an empty string, not an exception; the decoding that follows
// then reports the failure.
std::string ReadImage(const std::string& name) {
    std::ifstream in(std::filesystem::path(PLATFORM_TEST_IMAGES) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Red, green, half-transparent blue / white, black, a fully transparent pixel.
TEST(TextureDecode, APngKeepsEveryPixelAndItsAlpha) {
    const auto texture = Texture::Decode("rgba", ReadImage("rgba-3x2.png"));
    ASSERT_TRUE(texture) << texture.error().message();
    EXPECT_EQ((*texture)->width(), 3);
    EXPECT_EQ((*texture)->height(), 2);
    // Colours stay as stored, not multiplied by alpha: the half-transparent blue keeps 255, and
    // the last pixel keeps 10, 20, 30 although its alpha is 0.
    const std::vector<std::uint8_t> expected{255, 0,   0,   255, 0, 255, 0, 255, 0,  0,  255, 128,
                                             255, 255, 255, 255, 0, 0,   0, 255, 10, 20, 30,  0};
    EXPECT_EQ((*texture)->pixels(), expected);
}

TEST(TextureDecode, AJpegIsReadAsOpaqueRgba) {
    const auto texture = Texture::Decode("red", ReadImage("red-4x3.jpg"));
    ASSERT_TRUE(texture) << texture.error().message();
    EXPECT_EQ((*texture)->width(), 4);
    EXPECT_EQ((*texture)->height(), 3);
    const auto& pixels = (*texture)->pixels();
    // Asserted, not just expected, because the loop below reads four bytes at a time and relies on
    // a whole number of pixels.
    ASSERT_EQ(pixels.size(), 4u * 3u * 4u);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // JPEG is lossy, so the colours are checked against bounds. Alpha is exact, since the
        // format stores none and the decoder fills in 255.
        EXPECT_GT(pixels[i], 240);
        EXPECT_LT(pixels[i + 1], 16);
        EXPECT_LT(pixels[i + 2], 16);
        EXPECT_EQ(pixels[i + 3], 255);
    }
}

TEST(TextureDecode, WhatIsNotAWholePngOrJpegFailsWithAReason) {
    const std::string png = ReadImage("rgba-3x2.png");
    const std::string jpeg = ReadImage("red-4x3.jpg");
    // The first 40 bytes of a PNG hold its 8-byte signature and 25-byte header chunk, so the
    // truncated file is recognised as a PNG and fails only on what comes after.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)"},
                 {"empty", ""},
                 {"truncated png", png.substr(0, 40)},
                 {"truncated jpeg", jpeg.substr(0, 100)}};
    for (const auto& c : cases) {
        const auto texture = Texture::Decode(c.name, c.bytes);
        ASSERT_FALSE(texture) << c.name;
        EXPECT_FALSE(texture.error().message().empty()) << c.name;
    }
    // SizeOnly accepts an SVG, as the test further down shows, but Decode does not.
    EXPECT_EQ(Texture::Decode("svg", cases[0].bytes).error().message(), "not a PNG or JPEG image");
}

}  // namespace

// Runs that draw nothing read an image's size alone: every format the game ships, no pixels, the same
// limit as decoding.
TEST(TextureDecode, SizeOnlyReadsTheSizeOfEachFormatWithoutPixels) {
    const struct {
        const char* name;
        std::string bytes;
        int width;
        int height;
    } cases[] = {{"png", ReadImage("rgba-3x2.png"), 3, 2},
                 {"jpeg", ReadImage("red-4x3.jpg"), 4, 3},
                 {"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="520"/>)", 320, 520}};
    for (const auto& c : cases) {
        const auto texture = Texture::SizeOnly(c.name, c.bytes);
        ASSERT_TRUE(texture) << c.name << ": " << texture.error().message();
        EXPECT_EQ((*texture)->width(), c.width) << c.name;
        EXPECT_EQ((*texture)->height(), c.height) << c.name;
        EXPECT_TRUE((*texture)->pixels().empty()) << c.name;
    }
    EXPECT_FALSE(Texture::SizeOnly("text", "not an image"));
    // The limit counts more than one side: 3 by 2 makes 6 pixels, over the 5 allowed, though
    // neither side is longer than 5.
    EXPECT_FALSE(Texture::SizeOnly("png", ReadImage("rgba-3x2.png"), 5));
}

namespace {

// Pixels read on demand: kept once asked for as pixels(), read anew for each use before that (a renderer
// copies them into its own texture and needs no copy kept); a reader that gives the wrong size leaves
// the image transparent rather than short.
TEST(TextureOnDemand, PixelsAreReadForEachUseUntilKept) {
    int reads = 0;
    const std::vector<std::uint8_t> red{255, 0, 0, 255, 255, 0, 0, 255};
    // The reader captures the counter by reference and hands its pixels to a callback instead of
    // returning them, so the counter must outlive the texture.
    const Texture texture("red", 2, 1, Texture::PixelReader([&](const Texture::PixelUse& use) {
                              ++reads;
                              use(red);
                          }));
    std::vector<std::uint8_t> seen;
    const auto look = [&seen](std::span<const std::uint8_t> pixels) {
        seen.assign(pixels.begin(), pixels.end());
    };
    texture.UsePixels(look);
    texture.UsePixels(look);
    EXPECT_EQ(seen, red);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(texture.pixels(), red);
    texture.UsePixels(look);
    EXPECT_EQ(texture.pixels(), red);
    // Two reads for the first two uses and a third for pixels(), which keeps its copy; the later
    // use and the second pixels() are served from that copy and add none.
    EXPECT_EQ(reads, 3);

    // A 2 by 1 image needs 8 bytes and this reader gives 4. The result is 8 zeros, with none of
    // the nines kept.
    const Texture wrong("short", 2, 1, Texture::PixelReader([](const Texture::PixelUse& use) {
                            use(std::vector<std::uint8_t>(4, 9));
                        }));
    EXPECT_EQ(wrong.pixels(), std::vector<std::uint8_t>(8, 0));
}

}  // namespace
