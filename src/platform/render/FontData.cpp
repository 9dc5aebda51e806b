#include "platform/render/FontData.h"

#include "platform/assets/Assets.h"

namespace platform {

void FontData::RegisterLoader(Assets& assets) {
    assets.RegisterLoader<FontData>(
        {{""}, {".ttf", ".otf"}, true, [](const AssetFile& file, AssetLoadContext&) {
             return std::shared_ptr<const Asset>(
                 std::make_shared<FontData>(file.resourcePath, std::string(file.bytes.view())));
         }});
}

}  // namespace platform
