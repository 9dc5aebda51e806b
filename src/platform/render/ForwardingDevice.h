#pragma once

#include "platform/render/GraphicsDevice.h"

#include <memory>
#include <optional>
#include <span>

namespace platform {

// A device that draws through another: every call goes on to the inner device. A device that watches
// what is drawn derives from it, overrides the calls it watches and passes each on.
class ForwardingDevice : public GraphicsDevice {
  public:
    explicit ForwardingDevice(std::unique_ptr<GraphicsDevice> inner) : inner_(std::move(inner)) {}

    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    // A frame starts unclipped, as on every device.
    void BeginFrame(const Color& clear) override {
        clip_.reset();
        inner_->BeginFrame(clear);
    }
    void BeginUnseenFrame() override {
        clip_.reset();
        inner_->BeginUnseenFrame();
    }
    void SetClip(const std::optional<Rect>& clip) override {
        clip_ = clip;
        inner_->SetClip(clip);
    }
    void FillRect(const Rect& rect, const Color& color) override { inner_->FillRect(rect, color); }
    void DrawImage(const AssetPtr<Texture>& texture, const Rect& source, const Rect& destination,
                   const Color& color) override {
        inner_->DrawImage(texture, source, destination, color);
    }
    void DrawTriangles(const AssetPtr<Texture>& texture, std::span<const DeviceVertex> vertices,
                       std::span<const int> indices) override {
        inner_->DrawTriangles(texture, vertices, indices);
    }
    void DrawLines(std::span<const Vector2> points, const Color& color) override {
        inner_->DrawLines(points, color);
    }
    void DrawPoints(std::span<const Vector2> points, const Color& color) override {
        inner_->DrawPoints(points, color);
    }
    TextImage PrepareText(const TextRequest& request) override { return inner_->PrepareText(request); }
    int LineSkip(const TextRequest& request) override { return inner_->LineSkip(request); }
    void DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) override {
        inner_->DrawText(image, corners, alpha);
    }
    void EndFrame() override { inner_->EndFrame(); }
    Result<void> SaveScreenshot(const std::filesystem::path& file) override {
        return inner_->SaveScreenshot(file);
    }

  protected:
    // The box around the points (device pixels) that shows: inside the screen and the clip; none when
    // nothing of it does.
    std::optional<Rect> ShownBounds(std::span<const Vector2> points) const;

  private:
    std::unique_ptr<GraphicsDevice> inner_;
    std::optional<Rect> clip_;
};

}  // namespace platform
