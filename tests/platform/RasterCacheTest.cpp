#include "platform/assets/Texture.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/RasterCache.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace platform;
using testing_support::TemporaryFolder;

namespace {

std::string Drawing(const char* fill) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"><rect width="6" height="4" fill=")") +
           fill + R"("/></svg>)";
}

class RasterCacheTest : public ::testing::Test {
  protected:
    // Decodes through a cache in the folder, written out before it returns.
    std::shared_ptr<Texture> Decode(const std::string& drawing) {
        RasterCache cache(folder.path());
        auto texture = ImageDecoder::Decode("drawing", drawing, Texture::kDefaultMaxPixels, &cache);
        cache.Flush();
        return texture.value_or(nullptr);
    }
    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            files.push_back(entry.path());
        return files;
    }

    TemporaryFolder folder;
};

TEST_F(RasterCacheTest, ADrawingIsKeptOnceAndReadBackAsItWasDrawn) {
    const auto drawn = Decode(Drawing("#ff0000"));
    ASSERT_TRUE(drawn);
    ASSERT_EQ(Files().size(), 1u);
    const auto kept = RasterCache(folder.path()).Find(Drawing("#ff0000"), 6, 4);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, drawn->width());
    EXPECT_EQ(kept->height, drawn->height());
    EXPECT_EQ(kept->pixels, drawn->pixels());
    const auto again = Decode(Drawing("#ff0000"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels(), drawn->pixels());
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(RasterCacheTest, AnotherDrawingOrSizeIsAnotherEntry) {
    Decode(Drawing("#ff0000"));
    Decode(Drawing("#00ff00"));
    EXPECT_EQ(Files().size(), 2u);
    const RasterCache cache(folder.path());
    EXPECT_FALSE(cache.Find(Drawing("#ff0000"), 12, 8));
    EXPECT_FALSE(cache.Find(Drawing("#0000ff"), 6, 4));
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

class DamagedFile : public RasterCacheTest, public ::testing::WithParamInterface<Damage> {};

// A file that does not say exactly what was asked for is not used: the drawing is drawn anew, right,
// and the file is replaced by a sound one.
TEST_P(DamagedFile, IsNeverTrustedAndIsReplaced) {
    const auto drawn = Decode(Drawing("#ff0000"));
    ASSERT_TRUE(drawn);
    const std::filesystem::path file = Files().at(0);
    std::string bytes = folder.Read(file.filename().string());
    GetParam().apply(bytes);
    folder.Write(file.filename().string(), bytes);
    EXPECT_FALSE(RasterCache(folder.path()).Find(Drawing("#ff0000"), 6, 4));

    const auto redrawn = Decode(Drawing("#ff0000"));
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->pixels(), drawn->pixels());
    EXPECT_TRUE(RasterCache(folder.path()).Find(Drawing("#ff0000"), 6, 4));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile,
                         ::testing::Values(Damage{"Truncated",
                                                  [](std::string& b) {
                                                      b.resize(b.size() - 1);
                                                  }},
                                           Damage{"LongerThanItSays",
                                                  [](std::string& b) {
                                                      b += '\0';
                                                  }},
                                           Damage{"APixelChanged",
                                                  [](std::string& b) {
                                                      b[b.size() - 2] ^= 0x40;
                                                  }},
                                           Damage{"AnotherFormat",
                                                  [](std::string& b) {
                                                      b[4] ^= 0x01;
                                                  }},
                                           Damage{"AnotherKey",
                                                  [](std::string& b) {
                                                      b[8] ^= 0x01;
                                                  }},
                                           Damage{"ASizeThatDoesNotFit",
                                                  [](std::string& b) {
                                                      b[40] ^= 0x02;
                                                  }},
                                           Damage{"NotACacheFile",
                                                  [](std::string& b) {
                                                      b = "not a raster";
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
