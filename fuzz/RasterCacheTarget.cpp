// Arbitrary bytes as a raster cache file under the very name a drawing's raster is kept as: the cache
// uses it only when everything it says of itself holds, and then gives pixels of the size asked for.

#include "FuzzTargets.h"
#include "platform/assets/Texture.h"
#include "platform/render/RasterCache.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kDrawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3\" height=\"2\"/>";

struct Kept {
    fuzzing::ScratchFolder folder{"raster-cache-fuzz"};
    std::filesystem::path file;
    std::unique_ptr<platform::RasterCache> cache;
};

// The cache and the name its one drawing is kept under, found by keeping it once.
Kept& Cache() {
    static Kept kept;
    if (!kept.cache) {
        kept.cache = std::make_unique<platform::RasterCache>(kept.folder.path());
        kept.cache->Keep(
            kDrawing, 3, 2,
            std::make_shared<platform::Texture>("fuzz", 3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 7)));
        kept.cache->Flush();
        for (const auto& entry : std::filesystem::directory_iterator(kept.folder.path()))
            kept.file = entry.path();
    }
    return kept;
}

}  // namespace

void fuzzing::RasterCacheFile(std::string_view bytes) {
    Kept& kept = Cache();
    if (kept.file.empty()) std::abort();
    {
        std::ofstream out(kept.file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const auto raster = kept.cache->Find(kDrawing, 3, 2);
    if (raster && raster->pixels.size() != static_cast<std::size_t>(raster->width) * raster->height * 4)
        std::abort();
}
