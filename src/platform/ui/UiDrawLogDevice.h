#pragma once

#include "platform/render/ForwardingDevice.h"

#include <memory>

namespace platform {

class UiDrawLog;

// A device that draws through another and tells a UI draw log what part of the screen each piece of
// drawing covers, inside the screen and the clip; what is drawn fully transparent is not told.
class UiDrawLogDevice final : public ForwardingDevice {
  public:
    UiDrawLogDevice(std::unique_ptr<GraphicsDevice> inner, UiDrawLog& log);

    void FillRect(const Rect& rect, const Color& color) override;
    void DrawImage(const AssetPtr<Texture>& texture, const Rect& source, const Rect& destination,
                   const Color& color) override;
    void DrawTriangles(const AssetPtr<Texture>& texture, std::span<const DeviceVertex> vertices,
                       std::span<const int> indices) override;
    void DrawLines(std::span<const Vector2> points, const Color& color) override;
    void DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) override;

  private:
    void Tell(std::span<const Vector2> points, float alpha);

    UiDrawLog& log_;
};

}  // namespace platform
