#pragma once

#include "platform/render/GraphicsDevice.h"

namespace platform {

// A surface of a given size that draws nothing: for logic that needs a screen but no pixels.
class NullGraphicsDevice final : public GraphicsDevice {
  public:
    NullGraphicsDevice(int width, int height) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(const Color&) override {}
    void BeginUnseenFrame() override {}
    void SetClip(const std::optional<Rect>&) override {}
    void FillRect(const Rect&, const Color&) override {}
    void DrawImage(const AssetPtr<Texture>&, const Rect&, const Rect&, const Color&) override {}
    void DrawTriangles(const AssetPtr<Texture>&, std::span<const DeviceVertex>,
                       std::span<const int>) override {}
    void DrawLines(std::span<const Vector2>, const Color&) override {}
    void DrawPoints(std::span<const Vector2>, const Color&) override {}
    TextImage PrepareText(const TextRequest&) override { return {}; }
    void DrawText(const TextImage&, const Vector2 (&)[4], float) override {}
    void EndFrame() override {}
    Result<void> SaveScreenshot(const std::filesystem::path&) override {
        return Error("nothing is drawn without a display or --headless");
    }

  private:
    int width_;
    int height_;
};

}  // namespace platform
