#include "platform/system/Screen.h"

namespace platform {

bool Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return false;
    width_ = width;
    height_ = height;
    ++version_;
    return true;
}

void Screen::SetSafeArea(std::optional<Rect> safeArea) {
    if (safeArea == safeArea_) return;
    safeArea_ = safeArea;
    ++version_;
}

}  // namespace platform
