#include "platform/assets/Texture.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/RasterCache.h"
#include "platform/runtime/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
        auto cache = std::make_shared<RasterCache>(folder.path());
        auto texture = ImageDecoder::Decode("drawing", drawing, Texture::kDefaultMaxPixels, cache);
        cache->Flush();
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

// A kept drawing is read when it is first asked for, not when it is loaded: a scene loads far more
// drawings than its first frame shows. Should its file go meanwhile, it is drawn again and kept again.
TEST_F(RasterCacheTest, AKeptDrawingIsReadWhenFirstAskedFor) {
    const auto drawn = Decode(Drawing("#ff0000"));
    ASSERT_TRUE(drawn);
    auto kept = Decode(Drawing("#ff0000"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width(), 6);
    EXPECT_EQ(kept->height(), 4);
    std::filesystem::remove(Files().at(0));
    const auto keptCount = Files().size();
    EXPECT_EQ(kept->pixels(), drawn->pixels());
    // Kept again, and written at the latest when the cache goes (with the last texture read from it).
    EXPECT_EQ(keptCount, 0u);
    kept.reset();
    EXPECT_EQ(Files().size(), 1u);
    EXPECT_TRUE(RasterCache(folder.path()).Find(Drawing("#ff0000"), 6, 4));
}

TEST_F(RasterCacheTest, AnotherDrawingOrSizeIsAnotherEntry) {
    Decode(Drawing("#ff0000"));
    Decode(Drawing("#00ff00"));
    EXPECT_EQ(Files().size(), 2u);
    const RasterCache cache(folder.path());
    EXPECT_FALSE(cache.Find(Drawing("#ff0000"), 12, 8));
    EXPECT_FALSE(cache.Find(Drawing("#0000ff"), 6, 4));
}

unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// The cache holds pictures of what the player sees: nobody else on the machine reads them.
TEST_F(RasterCacheTest, TheFoldersItMakesAndItsFilesArePrivate) {
    const auto inner = folder / "cache" / "inspection-game" / "rasters";
    {
        auto cache = std::make_shared<RasterCache>(inner);
        ASSERT_TRUE(ImageDecoder::Decode("drawing", Drawing("#ff0000"), Texture::kDefaultMaxPixels, cache));
    }
    for (const auto& made : {folder / "cache", folder / "cache" / "inspection-game", inner})
        EXPECT_EQ(ModeOf(made), 0700u) << made;
    const auto files = std::filesystem::directory_iterator(inner);
    ASSERT_NE(files, std::filesystem::directory_iterator());
    EXPECT_EQ(ModeOf(files->path()), 0600u);
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenIsWarnedAboutOnceAndTheDrawingsAreStillDrawn) {
    // A plain file where a folder should be: no folder can be made below it, not even by root.
    folder.Write("taken", "not a folder");
    const auto blocked = folder / "taken" / "rasters";
    Log log(Log::Console::None);
    LogCapture capture(log);
    {
        auto cache = std::make_shared<RasterCache>(blocked, &log);
        for (const char* fill : {"#ff0000", "#00ff00"})
            EXPECT_TRUE(ImageDecoder::Decode("drawing", Drawing(fill), Texture::kDefaultMaxPixels, cache));
        cache->Flush();
        EXPECT_FALSE(cache->Find(Drawing("#ff0000"), 6, 4));
    }
    EXPECT_EQ(
        capture.Lines(),
        (std::vector<LogLine>{{LogLevel::Warning, "The raster cache folder " + blocked.string() +
                                                      " cannot be written (Not a directory): drawings are "
                                                      "drawn from their files at every start"}}));
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
    const char* reason;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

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
    Log log(Log::Console::None);
    LogCapture capture(log);
    EXPECT_FALSE(RasterCache(folder.path(), &log).Find(Drawing("#ff0000"), 6, 4));
    EXPECT_EQ(
        capture.Lines(),
        (std::vector<LogLine>{{LogLevel::Debug, "Raster cache: " + file.string() + " is not used (" +
                                                    GetParam().reason + "); the drawing is drawn again"}}));

    auto redrawn = Decode(Drawing("#ff0000"));
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->pixels(), drawn->pixels());
    // A file found damaged only when its pixels are read is replaced by the time its cache goes.
    redrawn.reset();
    EXPECT_TRUE(RasterCache(folder.path()).Find(Drawing("#ff0000"), 6, 4));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(
        Damage{"Truncated", [](std::string& b) { b.resize(b.size() - 1); },
               "it is not as long as its header says"},
        Damage{"LongerThanItSays", [](std::string& b) { b += '\0'; }, "it is not as long as its header says"},
        Damage{"APixelChanged", [](std::string& b) { b[b.size() - 2] ^= 0x40; },
               "its checksum does not match"},
        Damage{"AnotherFormat", [](std::string& b) { b[4] ^= 0x01; }, "it was written in another format"},
        Damage{"AnotherKey", [](std::string& b) { b[8] ^= 0x01; }, "it holds another drawing"},
        Damage{"AWidthThatDisagreesWithTheLength", [](std::string& b) { b[40] ^= 0x02; },
               "it is not as long as its header says"},
        Damage{"AnotherMagic", [](std::string& b) { b[0] ^= 0x01; }, "it is not a raster cache file"},
        Damage{"NoPixelsAtAll", [](std::string& b) { b.replace(40, 4, 4, '\0'); }, "its size does not fit"},
        // 65536 x 65536 pixels: more than any decoder hands over, and more than the length could hold.
        Damage{"MorePixelsThanAnyDrawing", [](std::string& b) { b.replace(40, 8, "\0\0\1\0\0\0\1\0", 8); },
               "its size does not fit"},
        Damage{"NotACacheFile", [](std::string& b) { b = "not a raster"; }, "it is shorter than a header"}),
    [](const auto& info) { return std::string(info.param.name); });

// What may stand under a cache file's name instead of one: it is passed by without being opened (so it
// neither hangs nor exhausts a loader thread), with a warning, and replaced once the drawing is kept.
struct Standing {
    const char* name;
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& elsewhere)> make;
    const char* reason;
};

class NotACacheFile : public RasterCacheTest, public ::testing::WithParamInterface<Standing> {
  protected:
    TemporaryFolder elsewhere;
};

TEST_P(NotACacheFile, IsPassedByUnopenedAndReplaced) {
    const auto drawn = Decode(Drawing("#ff0000"));
    ASSERT_TRUE(drawn);
    const std::filesystem::path file = Files().at(0);
    std::filesystem::rename(file, elsewhere / "kept.rgba");
    GetParam().make(file, elsewhere.path());
    Log log(Log::Console::None);
    LogCapture capture(log);
    ::alarm(10);
    EXPECT_FALSE(RasterCache(folder.path(), &log).Find(Drawing("#ff0000"), 6, 4));
    ::alarm(0);
    EXPECT_EQ(
        capture.Lines(),
        (std::vector<LogLine>{{LogLevel::Warning, "Raster cache: " + file.string() + " " + GetParam().reason +
                                                      "; the drawing is drawn again"}}));

    const auto redrawn = Decode(Drawing("#ff0000"));
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->pixels(), drawn->pixels());
    EXPECT_TRUE(RasterCache(folder.path()).Find(Drawing("#ff0000"), 6, 4));
    EXPECT_FALSE(std::filesystem::is_symlink(file));
}

INSTANTIATE_TEST_SUITE_P(
    UnderItsName, NotACacheFile,
    ::testing::Values(Standing{"AFifo", [](const auto& file, const auto&) { ::mkfifo(file.c_str(), 0600); },
                               "is a FIFO, not a regular file"},
                      Standing{"ALinkToAFifo",
                               [](const auto& file, const auto& elsewhere) {
                                   ::mkfifo((elsewhere / "fifo").c_str(), 0600);
                                   std::filesystem::create_symlink(elsewhere / "fifo", file);
                               },
                               "is a symbolic link, not a regular file"},
                      Standing{"ALinkToASoundFile",
                               [](const auto& file, const auto& elsewhere) {
                                   std::filesystem::create_symlink(elsewhere / "kept.rgba", file);
                               },
                               "is a symbolic link, not a regular file"},
                      Standing{"ALinkToDevZero",
                               [](const auto& file, const auto&) {
                                   std::filesystem::create_symlink("/dev/zero", file);
                               },
                               "is a symbolic link, not a regular file"},
                      Standing{"AHugeFile",
                               [](const auto& file, const auto&) {
                                   std::ofstream{file};
                                   std::filesystem::resize_file(file, 2ull << 30);
                               },
                               "holds 2147483648 bytes, more than the 67108920 bytes such a file may hold"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file a killed run was writing is never finished: the next run's cache removes it. One a living
// process is writing is left to it.
TEST_F(RasterCacheTest, FilesAbandonedHalfWrittenAreRemoved) {
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string abandoned = "0123.rgba." + std::to_string(gone) + ".part";
    const std::string inProgress = "4567.rgba." + std::to_string(::getpid()) + ".part";
    folder.Write(abandoned, "half");
    folder.Write(inProgress, "half");
    {
        RasterCache cache(folder.path());
        cache.Flush();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / abandoned));
    EXPECT_TRUE(std::filesystem::exists(folder / inProgress));
}

}  // namespace
