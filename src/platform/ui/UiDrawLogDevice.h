#pragma once

#include "platform/render/GraphicsDevice.h"

#include <memory>
#include <optional>

namespace platform {

class UiDrawLog;

// A device that draws through another and tells a UI draw log what part of the screen each piece of
// drawing covers, inside the screen and the clip; what is drawn fully transparent is not told.
class UiDrawLogDevice final : public GraphicsDevice {
  public:
    UiDrawLogDevice(std::unique_ptr<GraphicsDevice> inner, UiDrawLog& log);

    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    void BeginFrame(const Color& clear) override { inner_->BeginFrame(clear); }
    void BeginUnseenFrame() override { inner_->BeginUnseenFrame(); }
    void SetClip(const std::optional<Rect>& clip) override;
    void FillRect(const Rect& rect, const Color& color) override;
    void DrawImage(const AssetPtr<Texture>& texture, const Rect& source, const Rect& destination,
                   const Color& color) override;
    void DrawTriangles(const AssetPtr<Texture>& texture, std::span<const DeviceVertex> vertices,
                       std::span<const int> indices) override;
    void DrawLines(std::span<const Vector2> points, const Color& color) override;
    void DrawPoints(std::span<const Vector2> points, const Color& color) override {
        inner_->DrawPoints(points, color);
    }
    TextImage PrepareText(const TextRequest& request) override { return inner_->PrepareText(request); }
    void DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) override;
    void EndFrame() override { inner_->EndFrame(); }
    Result<void> SaveScreenshot(const std::filesystem::path& file) override {
        return inner_->SaveScreenshot(file);
    }

  private:
    void Tell(std::span<const Vector2> points, float alpha);

    std::unique_ptr<GraphicsDevice> inner_;
    UiDrawLog& log_;
    std::optional<Rect> clip_;
};

}  // namespace platform
