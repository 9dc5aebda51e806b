#pragma once

#include "platform/math/Color.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/WorldPass.h"
#include "platform/runtime/FrameSystem.h"
#include "platform/runtime/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

// Draws every frame: the world through the cameras, the passes of the render registry over it (the UI),
// and the start-up splash over everything while it shows. It keeps the engine's screen size at the device's
// and writes the screenshots asked for once the frame is drawn.
class RenderSystem final : public FrameSystem {
  public:
    using ScreenshotDone = std::function<void(const Result<void>& written)>;

    RenderSystem(Engine& engine, std::unique_ptr<GraphicsDevice> device);

    void OnFrameStart() override;
    void OnRender() override;

    GraphicsDevice& device() { return *device_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // Writes this frame, once drawn, as a PNG file; the result is logged and handed to `done`.
    void RequestScreenshot(std::filesystem::path file, ScreenshotDone done = {});

  private:
    struct Screenshot {
        std::filesystem::path file;
        ScreenshotDone done;
    };

    void UpdateScreenSize();
    void DrawSplash();
    void WriteScreenshots();

    Engine& engine_;
    std::unique_ptr<GraphicsDevice> device_;
    WorldPass world_;
    std::vector<Screenshot> screenshots_;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace platform
