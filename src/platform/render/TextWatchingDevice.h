#pragma once

#include "platform/render/ForwardingDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

// A device that draws through another and tells of every text it draws, in unseen frames as in seen
// ones: what it says, the part of the screen it covers (device pixels, inside the clip) and how opaque
// it is. Text drawn fully transparent, off the screen or outside the clip is not told of: nobody sees it.
class TextWatchingDevice final : public ForwardingDevice {
  public:
    struct DrawnText {
        std::string text;
        Rect area;  // device pixels, origin at the top left
        float alpha = 1.f;
    };
    using Watcher = std::function<void(const DrawnText&)>;

    TextWatchingDevice(std::unique_ptr<GraphicsDevice> inner, Watcher watcher);

    void BeginFrame(const Color& clear) override;
    void BeginUnseenFrame() override;
    TextImage PrepareText(const TextRequest& request) override;
    void DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) override;

  private:
    Watcher watcher_;
    // What each handle prepared this frame says.
    std::unordered_map<std::uint64_t, std::string> prepared_;
};

}  // namespace platform
