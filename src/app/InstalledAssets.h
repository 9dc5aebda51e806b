#pragma once

#include "platform/runtime/Result.h"

#include <filesystem>
#include <vector>

// The assets the program finds on its own when it is not told where they are (--assets). Installed
// (`cmake --install`), <prefix>/bin/inspection-game finds <prefix>/share/inspection-game/assets; built,
// the program finds the link to the source tree's assets that the build puts beside it. On the web the
// page packs them at /assets.
class InstalledAssets {
  public:
    // The first of the places that holds a folder, or an error naming them all.
    static platform::Result<std::filesystem::path> Find();
    // Where it looks, in order.
    static std::vector<std::filesystem::path> Places();
};
