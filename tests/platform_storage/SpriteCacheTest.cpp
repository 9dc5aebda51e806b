// Drawn sprites are kept between runs; a kept entry is trusted only for the very drawing, size and
// drawing code it was made from, and only while it is whole.

#include "platform/assets/Texture.h"
#include "platform/runtime/LogCapture.h"
#include "platform/storage/SpriteCache.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using testing_support::TemporaryFolder;

namespace {

constexpr std::string_view kDrawing = R"(<svg width="2" height="3"><rect width="2" height="3"/></svg>)";

// Byte i is seed + i * 31 cut to eight bits, so the bytes run 7, 38, 69 and so on for the default
// seed. The pattern depends on the byte count and not on the shape: 2 by 3 and 3 by 2 give the
// same 24 bytes. Another seed below 256 changes every byte.
std::vector<std::uint8_t> Pixels(int width, int height, std::uint8_t seed = 7) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(seed + i * 31);
    return pixels;
}

std::shared_ptr<const Texture> Drawn(int width, int height, std::uint8_t seed = 7) {
    return std::make_shared<Texture>("sprite", width, height, Pixels(width, height, seed));
}

// Keeps only the nine permission bits. The struct starts zeroed, so a path that cannot be examined
// gives 0, which matches neither 0700 nor 0600 and fails the check.
unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// Looks at one level only and throws when the folder does not exist. The order of the entries is
// unspecified, so callers assert that there is exactly one before they use files[0].
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    return files;
}

class SpriteCacheTest : public ::testing::Test {
  protected:
    Log log{Log::Console::None};
    LogCapture capture{log};
    TemporaryFolder root;
    // The test itself creates none of these three levels, so the cache has to make each of them.
    // The member needs root, which must stay declared above it.
    std::filesystem::path folder = root / "cache" / "inspection-game" / "sprites";
    SpriteCache::Key key{"rasterizer 1", kDrawing, 2, 3};
};

TEST_F(SpriteCacheTest, ALaterRunFindsWhatWasStoredInPrivateFiles) {
    // This cache is a temporary and is gone at the end of the statement, with no call to Flush, so
    // the entry must be on disk by then. The next line asks a second object, which starts knowing
    // only the folder.
    SpriteCache(folder, log).Store(key, Drawn(2, 3));
    EXPECT_EQ(SpriteCache(folder, log).Find(key), Pixels(2, 3));
    // The parents the cache had to make are checked too, not just the innermost folder.
    for (const auto& made : {root / "cache", root / "cache" / "inspection-game", folder})
        EXPECT_EQ(ModeOf(made), 0700u) << made;
    const auto files = FilesIn(folder);
    ASSERT_EQ(files.size(), 1u) << "no temporary file is left behind";
    EXPECT_EQ(ModeOf(files[0]), 0600u);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SpriteCacheTest, AnotherDrawingSizeOrDrawingCodeIsAMiss) {
    SpriteCache cache(folder, log);
    cache.Store(key, Drawn(2, 3));
    cache.Flush();
    // Four characters replace four, so the changed drawing is as long as the stored one and only
    // its content can tell them apart.
    const std::string changed = std::string(kDrawing).replace(kDrawing.find("rect"), 4, "circ");
    struct Case {
        const char* name;
        SpriteCache::Key key;
    };
    // Each key differs from the stored one in a single respect. The 3 by 2 case needs the same 24
    // bytes of pixels as 2 by 3, so comparing lengths would not be enough to reject it.
    const Case cases[] = {
        {"one byte of the drawing changed", {key.rasterizer, changed, 2, 3}},
        {"the same pixel count at another size", {key.rasterizer, kDrawing, 3, 2}},
        {"another size", {key.rasterizer, kDrawing, 4, 6}},
        {"another drawing code", {"rasterizer 2", kDrawing, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cache.Find(c.key), std::nullopt) << c.name;
    // The misses above must leave the stored entry usable.
    EXPECT_EQ(cache.Find(key), Pixels(2, 3));
    EXPECT_TRUE(capture.Lines().empty()) << "a miss is not damage";
}

TEST_F(SpriteCacheTest, ADamagedEntryIsIgnoredWithADebugLineAndWrittenAnew) {
    const auto overwrite = [](const std::filesystem::path& file, std::streamoff at,
                              const std::string& bytes) {
        // Opening for both reading and writing keeps the rest of the file; opening for output
        // alone would truncate it, and each case would then test a short file instead of one
        // changed byte.
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(at);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        const char* reason;
    };
    // The offsets take the pixels to start after a 48-byte header, with the entry's mark at 0, its
    // format at 4, its size from 8 and its checksum at 40. Pixel byte 5 is 7 + 5 * 31 = 162, so
    // writing 1 there is a real change.
    const Case cases[] = {
        {"a pixel changed", [&](const auto& file) { overwrite(file, 48 + 5, "\x01"); },
         "its checksum does not match"},
        {"the checksum changed", [&](const auto& file) { overwrite(file, 40, "\x01"); },
         "its checksum does not match"},
        {"cut short", [](const auto& file) { std::filesystem::resize_file(file, 48 + 10); },
         "it is not as long as its header says"},
        {"longer than its header says",
         [](const auto& file) { std::ofstream(file, std::ios::binary | std::ios::app) << "x"; },
         "it is not as long as its header says"},
        {"cut inside its header", [](const auto& file) { std::filesystem::resize_file(file, 20); },
         "it is shorter than its header"},
        {"another format", [&](const auto& file) { overwrite(file, 4, "\x09"); },
         "it was written in another format"},
        {"not an entry", [&](const auto& file) { overwrite(file, 0, "PNG!"); },
         "it is not a sprite cache entry"},
        {"the size in its header changed", [&](const auto& file) { overwrite(file, 8, "\x03"); },
         "it holds another sprite"},
    };
    // All cases share one folder and one key. Each begins by storing over what the case before it
    // left, so there must still be a single file, holding the pixels of seed 7 again.
    for (const Case& c : cases) {
        SpriteCache cache(folder, log);
        cache.Store(key, Drawn(2, 3));
        cache.Flush();
        const auto files = FilesIn(folder);
        ASSERT_EQ(files.size(), 1u) << c.name;
        c.damage(files[0]);
        // Drops whatever was logged earlier, so that the comparison below sees the lines of this
        // lookup alone.
        capture.Clear();
        EXPECT_EQ(cache.Find(key), std::nullopt) << c.name;
        EXPECT_EQ(capture.Lines(),
                  (std::vector<LogLine>{{LogLevel::Debug, "Sprite cache: the entry " + files[0].string() +
                                                              " is ignored (" + c.reason +
                                                              "); the sprite is drawn again"}}))
            << c.name;
        // Seed 99 gives pixels that differ from the first ones in every byte, so a match proves
        // that the new entry was read and not a remnant of the old.
        cache.Store(key, Drawn(2, 3, 99));
        cache.Flush();
        EXPECT_EQ(cache.Find(key), Pixels(2, 3, 99)) << c.name << ": the entry is written anew";
    }
}

TEST_F(SpriteCacheTest, AFolderThatCannotBeWrittenIsWarnedAboutOnceAndEveryLookupMisses) {
    // A plain file where a folder should be: no folder can be made below it, not even by root.
    root.Write("taken", "not a folder");
    const auto blocked = root / "taken" / "sprites";
    SpriteCache cache(blocked, log);
    cache.Store(key, Drawn(2, 3));
    // A second key gives the cache another chance to warn; together with the lookup below, three
    // operations must still produce one line.
    cache.Store({key.rasterizer, kDrawing, 4, 6}, Drawn(4, 6));
    cache.Flush();
    EXPECT_EQ(cache.Find(key), std::nullopt);
    EXPECT_EQ(
        capture.Lines(),
        (std::vector<LogLine>{{LogLevel::Warning, "The sprite cache folder " + blocked.string() +
                                                      " cannot be written (Not a directory): sprites are "
                                                      "drawn from their files at every start"}}));
}

TEST(SpriteCacheFolderTest, TheUsersCacheFolderComesFromXdgCacheHomeElseHome) {
    // Copies the value, because the pointer from getenv may not survive the setenv calls below. An
    // unset variable becomes nullopt and stays distinct from one set to an empty string.
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto cacheHome = keep("XDG_CACHE_HOME");
    const auto home = keep("HOME");
    struct Case {
        const char* cacheHome;
        std::filesystem::path expected;
    };
    // Only an absolute XDG_CACHE_HOME is used. A relative, empty or unset one falls back to .cache
    // under HOME.
    const Case cases[] = {
        {"/var/cache/me", "/var/cache/me/inspection-game/sprites"},
        {"relative/cache", "/home/me/.cache/inspection-game/sprites"},
        {"", "/home/me/.cache/inspection-game/sprites"},
        {nullptr, "/home/me/.cache/inspection-game/sprites"},
    };
    ::setenv("HOME", "/home/me", 1);
    for (const Case& c : cases) {
        if (c.cacheHome) {
            ::setenv("XDG_CACHE_HOME", c.cacheHome, 1);
        } else {
            ::unsetenv("XDG_CACHE_HOME");
        }
        // EXPECT rather than ASSERT: a failing case must not leave the test before the
        // environment, which the whole process shares, is put back.
        EXPECT_EQ(SpriteCache::DefaultFolder("inspection-game"), c.expected)
            << (c.cacheHome ? c.cacheHome : "unset");
    }
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    };
    restore("XDG_CACHE_HOME", cacheHome);
    restore("HOME", home);
}

}  // namespace
