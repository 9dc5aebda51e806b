// Images come from the web and from asset folders; whatever size one declares, it is read from its
// header first and refused before anything is allocated for it.

#include "platform/assets/ImageHeader.h"
#include "platform/assets/PngWriter.h"
#include "platform/assets/Texture.h"
#include "platform/render/ImageDecoder.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// The CRC of a PNG chunk (its name and data), without which the decoder stops at the header.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The first bytes of a PNG file: its signature and the header chunk with the size it declares.
std::string PngDeclaring(std::uint32_t width, std::uint32_t height) {
    const std::string header =
        "IHDR" + BigEndian(width, 4) + BigEndian(height, 4) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + header + BigEndian(Crc32(header), 4);
}

// A JPEG with a comment before its frame header, as encoders write them.
std::string JpegDeclaring(std::uint16_t width, std::uint16_t height) {
    return std::string("\xFF\xD8\xFF\xFE", 4) + BigEndian(5, 2) + "abc" + std::string("\xFF\xC0", 2) +
           BigEndian(11, 2) + "\x08" + BigEndian(height, 2) + BigEndian(width, 2) +
           std::string("\x01\x01\x11\x00", 4);
}

std::string Svg(const std::string& attributes) {
    return R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" )" + attributes +
           R"(><rect width="2" height="2"/></svg>)";
}

const std::string kTinyPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06"
    "\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x38\x91\x62\xf4\x1f\x84\x19\x60"
    "\x0c\x00\x54\x40\x09\x75\xa6\x68\x90\xc2\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75);

TEST(ImageHeaderTest, TheSizeComesFromTheHeaderOfEachFormat) {
    struct Case {
        const char* name;
        std::string bytes;
        ImageHeader::Format format;
        std::uint64_t width;
        std::uint64_t height;
    };
    const Case cases[] = {
        {"png", PngDeclaring(640, 480), ImageHeader::Format::Png, 640, 480},
        {"jpeg", JpegDeclaring(1024, 768), ImageHeader::Format::Jpeg, 1024, 768},
        {"svg", Svg(R"(width="128" height="64")"), ImageHeader::Format::Svg, 128, 64},
        {"svg in inches", Svg(R"(width="2in" height="1.5in")"), ImageHeader::Format::Svg, 192, 144},
        {"svg by view box", Svg(R"(viewBox="0 0 330 95")"), ImageHeader::Format::Svg, 330, 95},
        {"svg in percent", Svg(R"(width="100%" height="100%" viewBox="0,0,40,30")"), ImageHeader::Format::Svg,
         40, 30},
    };
    for (const Case& c : cases) {
        const auto header = ImageHeader::Read(c.bytes);
        ASSERT_TRUE(header) << c.name << ": " << header.error().message();
        EXPECT_EQ(header->format, c.format) << c.name;
        EXPECT_EQ(header->width, c.width) << c.name;
        EXPECT_EQ(header->height, c.height) << c.name;
    }
}

TEST(ImageHeaderTest, WhatDoesNotSayItsSizeIsRefused) {
    for (const std::string& bytes :
         {std::string("GIF89a\x01\x00\x01\x00", 10), std::string("BM"), std::string("\x89PNG\r\n\x1a\n", 8),
          std::string("\xFF\xD8\xFF\xD9", 4), Svg(""), Svg(R"(width="3em" height="2em")"),
          PngDeclaring(0, 10), Svg(R"(width="1e300" height="1")"), std::string("not an image")}) {
        EXPECT_FALSE(ImageHeader::Read(bytes)) << bytes;
    }
}

// Found by a tester: a 3.5 MB file declaring 30000 by 30000 pixels ended the programs while it was
// decoded, and 20000 by 20000 took 1.6 GB.
TEST(TextureTest, AnImageDeclaringMorePixelsThanAllowedIsRefusedUndecoded) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"png", PngDeclaring(30000, 30000),
         "the image is 30000x30000 pixels, more than the 16777216 allowed"},
        {"png one past", PngDeclaring(4097, 4096),
         "the image is 4097x4096 pixels, more than the 16777216 allowed"},
        {"jpeg", JpegDeclaring(60000, 60000),
         "the image is 60000x60000 pixels, more than the 16777216 allowed"},
        {"svg", Svg(R"(width="30000" height="30000")"),
         "the image is 30000x30000 pixels, more than the 16777216 allowed"},
    };
    for (const Case& c : cases) {
        const auto texture = ImageDecoder::Decode(c.name, c.bytes);
        ASSERT_FALSE(texture) << c.name;
        EXPECT_EQ(texture.error().message(), c.reason) << c.name;
    }
    EXPECT_TRUE(Texture::Decode("tiny", kTinyPng));
    EXPECT_TRUE(ImageDecoder::Decode("small", Svg(R"(width="2" height="2")")));
    const auto limited = Texture::Decode("tiny", kTinyPng, 3);
    ASSERT_FALSE(limited);
    EXPECT_EQ(limited.error().message(), "the image is 2x2 pixels, more than the 3 allowed");
    EXPECT_EQ(ImageDecoder::Decode("gif", std::string("GIF89a\x01\x00\x01\x00", 10)).error().message(),
              "not a PNG, JPEG or SVG image");
}

// The SVG decoder reads XML its own way: it ends a tag at the first ">" even inside a quoted value,
// takes " 2" for no width, the size of a drawing nested inside (or written in a CDATA section) for the
// whole drawing's; finding no size, it gave nothing and leaked what it had read (found by
// fuzzing; the inputs kept under fuzz/regressions/image show the leak in a sanitizer build). Such
// drawings are written again for it, at the size their header gives.
TEST(TextureTest, DrawingsTheSvgDecoderWouldMisreadAreDrawnAsWritten) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
    const std::string red = R"(<rect width="2" height="2" fill="#ff0000"/>)";
    const std::vector<std::uint8_t> opaqueRed{255, 0, 0, 255};
    const std::vector<std::uint8_t> clear{0, 0, 0, 0};
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::uint8_t> firstPixel;
    } cases[] = {
        {"a space before the width", svg + R"(width=" 2" height="2 "></svg>)", clear},
        {"a size in another unit",
         svg + R"(width="0.02083in" height="2px" viewBox="0 0 2 2">)" + red + "</svg>", opaqueRed},
        {"a \">\" in an attribute of the drawing",
         svg + R"(data-note="a > b" width="2" height="2">)" + red + "</svg>", opaqueRed},
        {"a size given twice", svg + R"(width="2" height="2" height="0">)" + red + "</svg>", opaqueRed},
        {"a drawing inside without a size",
         svg + R"(width="2" height="2"><svg width="">)" + red + "</svg></svg>", opaqueRed},
        {"a tag written in a CDATA section",
         svg + R"(width="2" height="2"><desc><![CDATA[ a > <svg width=""/> ]]></desc>)" + red + "</svg>",
         opaqueRed},
        {"a \">\" in an attribute of a shape",
         svg + R"(width="2" height="2"><g class="x>y">)" + red + "</g></svg>", opaqueRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texture = ImageDecoder::Decode(c.name, c.bytes);
        ASSERT_TRUE(texture) << texture.error().message();
        ASSERT_EQ((*texture)->width(), 2);
        ASSERT_EQ((*texture)->height(), 2);
        EXPECT_EQ(std::vector<std::uint8_t>((*texture)->pixels().begin(), (*texture)->pixels().begin() + 4),
                  c.firstPixel);
    }
}

// Screenshots are written straight from the drawing surface, whose bytes are in another order.
TEST(PngWriterTest, EachByteOrderIsWrittenAsTheSameRgbaPixels) {
    const testing_support::TemporaryFolder folder;
    // Two pixels: opaque orange, then half-transparent blue; the rows are padded to 12 bytes.
    const std::vector<std::uint8_t> rgba{250, 120, 10, 255, 0, 40, 200, 128};
    struct Case {
        PngWriter::ByteOrder order;
        std::vector<std::uint8_t> row;
    };
    const Case cases[] = {
        {PngWriter::ByteOrder::Rgba, {250, 120, 10, 255, 0, 40, 200, 128, 9, 9, 9, 9}},
        {PngWriter::ByteOrder::Bgra, {10, 120, 250, 255, 200, 40, 0, 128, 9, 9, 9, 9}},
        {PngWriter::ByteOrder::Argb, {255, 250, 120, 10, 128, 0, 40, 200, 9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> rows = c.row;
        rows.insert(rows.end(), c.row.begin(), c.row.end());
        const auto file = folder / "shot.png";
        ASSERT_TRUE(PngWriter::Write(file, 2, 2, rows.data(), 12, c.order));
        const auto decoded = Texture::Decode("shot", folder.Read("shot.png"));
        ASSERT_TRUE(decoded);
        std::vector<std::uint8_t> expected = rgba;
        expected.insert(expected.end(), rgba.begin(), rgba.end());
        EXPECT_EQ((*decoded)->pixels(), expected) << static_cast<int>(c.order);
    }
    const auto refused =
        PngWriter::Write(folder / "missing" / "shot.png", 2, 2, rgba.data(), 8, PngWriter::ByteOrder::Rgba);
    EXPECT_FALSE(refused);
}

}  // namespace
