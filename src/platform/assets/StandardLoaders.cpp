#include "platform/assets/StandardLoaders.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {

const std::vector<std::string> kImageFolders{"", "Sprites"};
const std::vector<std::string> kImageExtensions{".png", ".svg", ".jpg"};

}  // namespace

void RegisterStandardLoaders(Assets& assets) {
    RegisterImageLoaders(assets, &Texture::Decode);
    assets.RegisterLoader<TextAsset>(
        {{""}, {".txt", ".json", ".xml", ""}, true, [](const AssetFile& file, AssetLoadContext&) {
             return std::shared_ptr<const Asset>(
                 std::make_shared<TextAsset>(file.resourcePath, std::string(file.bytes.view())));
         }});
}

void RegisterImageLoaders(Assets& assets, ImageDecode decode) {
    assets.RegisterLoader<Texture>(
        {kImageFolders, kImageExtensions, true, [decode](const AssetFile& file, AssetLoadContext& context) {
             auto texture = decode(file.resourcePath, file.bytes, Texture::kDefaultMaxPixels);
             if (!texture) {
                 context.log.Error("Cannot decode the image " + file.file + ": " + texture.error().message());
                 return std::shared_ptr<const Asset>();
             }
             return std::shared_ptr<const Asset>(*std::move(texture));
         }});
    assets.RegisterLoader<Sprite>(
        {kImageFolders, kImageExtensions, false, [](const AssetFile& file, AssetLoadContext& context) {
             auto texture = context.assets.Load<Texture>(file.resourcePath);
             if (!texture) return std::shared_ptr<const Asset>();
             return std::shared_ptr<const Asset>(Sprite::Whole(file.resourcePath, std::move(texture)));
         }});
}

}  // namespace platform
