#include "motion/ImageRandomizer.h"

#include "platform/runtime/Engine.h"
#include "platform/ui/UIImage.h"

using namespace platform;

void ImageRandomizer::PickRandomImage() {
    UIImage* target = image.get();
    if (!target || sprites.empty()) return;
    const int k = engine().random().Range(0, static_cast<int>(sprites.size()));
    target->sprite = sprites[static_cast<std::size_t>(k)];
}

void ImageRandomizer::Describe(TypeBuilder<ImageRandomizer>& type) {
    type.Field("sprites", &ImageRandomizer::sprites)
        .Field("image", &ImageRandomizer::image)
        .Method("PickRandomImage", &ImageRandomizer::PickRandomImage);
}
