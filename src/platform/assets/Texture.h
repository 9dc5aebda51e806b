#pragma once

#include "platform/assets/Asset.h"
#include "platform/runtime/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An image in memory: RGBA, 8 bits a channel, rows from the top. Renderers upload it when they draw it.
class Texture final : public Asset {
  public:
    static constexpr std::string_view kTypeName = "texture";

    Texture(std::string path, int width, int height, std::vector<std::uint8_t> pixels);

    // Decodes PNG, JPEG or SVG bytes; fails when they are not an image.
    static Result<std::shared_ptr<Texture>> Decode(std::string path, std::string_view bytes);
    // Readies the image decoders; call on the main thread before the first decode on any thread.
    static void PrepareDecoders();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
