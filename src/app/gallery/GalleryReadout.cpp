#include "app/gallery/GalleryReadout.h"

#include "platform/runtime/Engine.h"
#include "platform/system/Screen.h"
#include "platform/system/SystemInfo.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UISlider.h"

#include <cmath>

void GalleryReadout::OnStart() {
    LateUpdate();
}

void GalleryReadout::LateUpdate() {
    platform::TextLabel* shown = label.get();
    if (!shown) return;
    if (const platform::UISlider* bar = slider.get()) {
        shown->text = caption + std::to_string(static_cast<int>(std::lround(bar->value() * 100.f))) + " %";
    } else {
        shown->text = caption + DeviceText();
    }
}

std::string GalleryReadout::DeviceText() const {
    const auto& info = engine().Service<platform::SystemInfo>();
    const auto& screen = engine().Service<platform::Screen>();
    return platform::EnumName(info.language()) + " · " + platform::EnumName(info.platform()) + " · " +
           std::to_string(screen.width()) + "×" + std::to_string(screen.height());
}

void GalleryReadout::Describe(platform::TypeBuilder<GalleryReadout>& type) {
    type.Field("slider", &GalleryReadout::slider)
        .Field("label", &GalleryReadout::label)
        .Field("caption", &GalleryReadout::caption);
}
