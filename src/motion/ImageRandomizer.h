#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <vector>

namespace platform {
class Sprite;
class UIImage;
}  // namespace platform

// Shows a picture drawn at random from `sprites` in `image`.
//
// Scene data: `sprites`, `image`.
class ImageRandomizer final : public platform::Component {
  public:
    std::vector<platform::AssetPtr<platform::Sprite>> sprites;
    platform::Ref<platform::UIImage> image;

    void PickRandomImage();

    static void Describe(platform::TypeBuilder<ImageRandomizer>& type);
};
