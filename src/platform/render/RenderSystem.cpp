#include "platform/render/RenderSystem.h"

#include "platform/assets/Assets.h"
#include "platform/render/FontData.h"
#include "platform/render/RenderRegistry.h"
#include "platform/runtime/Engine.h"
#include "platform/system/Screen.h"
#include "platform/system/SplashScreen.h"

#include <cmath>

namespace platform {

namespace {

constexpr Color kSplashBackground{0.09f, 0.13f, 0.2f, 1.f};

}  // namespace

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<GraphicsDevice> device, Frames drawn)
    : engine_(engine), device_(std::move(device)), drawn_(drawn), world_(engine, *device_) {
    FontData::RegisterLoader(engine_.assets());
    UpdateScreenSize();
}

void RenderSystem::UpdateScreenSize() {
    engine_.Service<Screen>().SetSize(device_->width(), device_->height());
}

void RenderSystem::OnFrameStart() {
    // A window may have been resized since the last frame; input and layout need the new size.
    UpdateScreenSize();
}

void RenderSystem::OnRender() {
    UpdateScreenSize();
    const bool seen = (drawn_ == Frames::All && nextShown_) || !screenshots_.empty();
    const std::optional<Color> background = world_.FullScreenClear();
    if (seen) {
        device_->BeginFrame(background.value_or(Color::black()));
    } else {
        device_->BeginUnseenFrame();
    }
    world_.Draw(background.has_value());
    for (const auto& overlay : engine_.Service<RenderRegistry>().overlays())
        overlay->Draw(*device_);
    if (engine_.Service<SplashScreen>().isShowing()) DrawSplash();
    if (seen) {
        ++framesDrawn_;
        WriteScreenshots();
    }
    device_->EndFrame();
}

void RenderSystem::DrawSplash() {
    const float width = static_cast<float>(device_->width());
    const float height = static_cast<float>(device_->height());
    device_->SetClip(std::nullopt);
    device_->FillRect({0.f, 0.f, width, height}, kSplashBackground);
    TextRequest request;
    request.font = engine_.assets().Load<FontData>(FontData::kDefaultFont);
    request.pixelSize = std::max(12, static_cast<int>(std::lround(height * 0.08f)));
    request.style = FontStyle::Bold;
    request.text = engine_.Service<SplashScreen>().title();
    const TextImage image = device_->PrepareText(request);
    if (!image.handle) return;
    const float x = (width - static_cast<float>(image.width)) * 0.5f;
    const float y = (height - static_cast<float>(image.height)) * 0.5f;
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    device_->DrawText(image, corners, 1.f);
}

void RenderSystem::RequestScreenshot(std::filesystem::path file, ScreenshotDone done) {
    screenshots_.push_back({std::move(file), std::move(done)});
}

void RenderSystem::WriteScreenshots() {
    std::vector<Screenshot> pending;
    pending.swap(screenshots_);
    for (Screenshot& shot : pending) {
        const Result<void> written = device_->SaveScreenshot(shot.file);
        if (written) {
            engine_.log().Message("Screenshot written to " + shot.file.string() + " (" +
                                  std::to_string(device_->width()) + "x" + std::to_string(device_->height()) +
                                  ")");
        } else {
            engine_.log().Error("Cannot write the screenshot " + shot.file.string() + ": " +
                                written.error().message());
        }
        if (shot.done) shot.done(written);
    }
}

}  // namespace platform
