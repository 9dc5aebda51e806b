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

// Draws the frames: the world through the cameras, the passes of the render registry over it (the UI),
// and the start-up splash over everything while it shows. It keeps the engine's screen size at the device's
// and writes the screenshots asked for once the frame is drawn.
//
// Offscreen, nobody looks at a frame unless it is written: with Frames::WithScreenshot only those are
// rasterised. The others go through the same passes, as frames the device does not show
// (GraphicsDevice::BeginUnseenFrame), so that what the passes record (hit boxes, culling, the layout of
// text) and what the device keeps from frame to frame are the same whether a frame was drawn or not.
class RenderSystem final : public FrameSystem {
  public:
    using ScreenshotDone = std::function<void(const Result<void>& written)>;
    enum class Frames {
        // Every frame is rasterised: a window, or a run asked to.
        All,
        // Only the frames a screenshot is asked of.
        WithScreenshot,
    };

    RenderSystem(Engine& engine, std::unique_ptr<GraphicsDevice> device, Frames drawn = Frames::All);

    void OnFrameStart() override;
    void OnRender() override;

    GraphicsDevice& device() { return *device_; }
    // Frames rasterised so far.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // Whether anyone will see the next frame; one nobody will is drawn unseen, as offscreen (a page on
    // simulated time shows one of the frames it runs in a display refresh).
    void ShowNextFrame(bool shown) { nextShown_ = shown; }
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
    Frames drawn_;
    WorldPass world_;
    std::vector<Screenshot> screenshots_;
    std::uint64_t framesDrawn_ = 0;
    bool nextShown_ = true;
};

}  // namespace platform
