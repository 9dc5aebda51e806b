#pragma once

#include "platform/math/Rect.h"

#include <optional>

namespace platform {

// The screen the game draws on, in pixels, and its safe area (clear of notches and rounded corners),
// with the origin at the lower left. The renderer keeps the size current; without one it stays at the
// default landscape size. An engine service: engine.Service<Screen>().
class Screen {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const {
        return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f;
    }
    Rect rect() const { return {0.f, 0.f, static_cast<float>(width_), static_cast<float>(height_)}; }
    // The whole screen unless a device reports (or a test sets) a smaller one.
    Rect safeArea() const { return safeArea_ ? *safeArea_ : rect(); }

    // Returns true when the size changed.
    bool SetSize(int width, int height);
    void SetSafeArea(std::optional<Rect> safeArea);
    // Grows by one at every change of size or safe area, so layouts know when to recompute.
    unsigned version() const { return version_; }

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    std::optional<Rect> safeArea_;
    unsigned version_ = 0;
};

}  // namespace platform
