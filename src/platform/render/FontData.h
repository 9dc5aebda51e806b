#pragma once

#include "platform/assets/Asset.h"

#include <string>
#include <string_view>

namespace platform {

class Assets;

// The bytes of a TrueType font file ("Fonts/DejaVuSans" is assets/Fonts/DejaVuSans.ttf).
class FontData final : public Asset {
  public:
    static constexpr std::string_view kTypeName = "font";
    // What text is drawn in unless it names a font.
    static constexpr const char* kDefaultFont = "Fonts/DejaVuSans";

    FontData(std::string path, std::string bytes) : Asset(std::move(path)), bytes_(std::move(bytes)) {}
    const std::string& bytes() const { return bytes_; }

    // Teaches the assets to load fonts: .ttf and .otf files below the asset root.
    static void RegisterLoader(Assets& assets);

  private:
    std::string bytes_;
};

}  // namespace platform
