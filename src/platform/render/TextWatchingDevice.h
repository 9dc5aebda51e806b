#pragma once

#include "platform/render/GraphicsDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform {

// A device that draws through another and tells of every text it draws, in unseen frames as in seen
// ones: what it says, the part of the screen it covers (device pixels, inside the clip) and how opaque
// it is. Text drawn fully transparent, off the screen or outside the clip is not told of: nobody sees it.
class TextWatchingDevice final : public GraphicsDevice {
  public:
    struct DrawnText {
        std::string text;
        Rect area;  // device pixels, origin at the top left
        float alpha = 1.f;
    };
    using Watcher = std::function<void(const DrawnText&)>;

    TextWatchingDevice(std::unique_ptr<GraphicsDevice> inner, Watcher watcher);

    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    void BeginFrame(const Color& clear) override;
    void BeginUnseenFrame() override;
    void SetClip(const std::optional<Rect>& clip) override;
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
    TextImage PrepareText(const TextRequest& request) override;
    int LineSkip(const TextRequest& request) override { return inner_->LineSkip(request); }
    void DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) override;
    void EndFrame() override { inner_->EndFrame(); }
    Result<void> SaveScreenshot(const std::filesystem::path& file) override {
        return inner_->SaveScreenshot(file);
    }

  private:
    // The part of the quad that shows: inside the screen and the clip; none when nothing does.
    std::optional<Rect> Visible(const Vector2 (&corners)[4]) const;

    std::unique_ptr<GraphicsDevice> inner_;
    Watcher watcher_;
    std::optional<Rect> clip_;
    // What each handle prepared this frame says.
    std::unordered_map<std::uint64_t, std::string> prepared_;
};

}  // namespace platform
