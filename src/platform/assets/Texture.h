#pragma once

#include "platform/assets/Asset.h"
#include "platform/runtime/Result.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An image in memory: RGBA, 8 bits a channel, rows from the top. Renderers upload it when they draw it.
// Its pixels may be read only when first asked for (a drawing kept from an earlier run, of which a scene
// draws only some at once); its size is known from the start.
class Texture final : public Asset {
  public:
    static constexpr std::string_view kTypeName = "texture";
    // Hands a texture's pixels to whoever asks for them: exactly width x height x 4 bytes.
    using PixelUse = std::function<void(std::span<const std::uint8_t> pixels)>;
    // Calls `use` with the pixels of a texture of known size, read for the call; may be called again.
    using PixelReader = std::function<void(const PixelUse& use)>;

    Texture(std::string path, int width, int height, std::vector<std::uint8_t> pixels);
    // Pixels read the first time they are asked for, on whichever thread asks.
    Texture(std::string path, int width, int height, PixelReader read);

    // The most pixels an image may have unless told otherwise: as large as the largest texture phones
    // take (4096 by 4096).
    static constexpr std::uint64_t kDefaultMaxPixels = 4096ull * 4096ull;

    // Decodes PNG or JPEG bytes (downloaded pictures, screenshots); fails when they are neither, or when
    // the image's header declares more than `maxPixels` pixels (then nothing of it is decoded). SVG needs
    // the drawing layer's decoder (ImageDecoder).
    static Result<std::shared_ptr<Texture>> Decode(std::string path, std::string_view bytes,
                                                   std::uint64_t maxPixels = kDefaultMaxPixels);
    // Fails, naming the size, for an image of more than `maxPixels` pixels.
    static Result<void> CheckSize(std::uint64_t width, std::uint64_t height, std::uint64_t maxPixels);
    // Whether the bytes start as a PNG or a JPEG file does.
    static bool CanDecode(std::string_view bytes);
    // The image's size from its header (PNG, JPEG) or its root element (SVG), without decoding it: a
    // texture without pixels, for runs that draw nothing. Refused like Decode past `maxPixels`.
    static Result<std::shared_ptr<Texture>> SizeOnly(std::string path, std::string_view bytes,
                                                     std::uint64_t maxPixels = kDefaultMaxPixels);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels, read and kept the first time they are asked for.
    const std::vector<std::uint8_t>& pixels() const {
        if (!kept_.load(std::memory_order_acquire)) KeepPixels();
        return pixels_;
    }
    // Calls `use` with the pixels; those read for the call are not kept (a renderer that copies them into
    // a texture of its own needs them only once).
    void UsePixels(const PixelUse& use) const;

  private:
    void KeepPixels() const;
    // Reads the pixels for `use`, or hands it a transparent image when they cannot be read. Called with
    // `reading_` held.
    void Read(const PixelUse& use) const;

    int width_;
    int height_;
    mutable std::vector<std::uint8_t> pixels_;
    PixelReader reader_;
    mutable std::mutex reading_;
    mutable std::atomic<bool> kept_ = false;
};

}  // namespace platform
