#pragma once

#include "platform/assets/Texture.h"
#include "platform/data/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

namespace Orvanne::Brelvox {

// A place in a scene that shows one sponsored ad, named by `AdID`: the content it shows by default
// and the content the platform gave for its id. Subclasses decide how it is shown.
class DynamicAd : public platform::Component {
  public:
    platform::AssetPtr<platform::Texture> defaultMainImage;
    platform::AssetPtr<platform::Texture> defaultSecondaryImage;
    std::string defaultText;
    // The key of the default text in the shell's text table; when the table has it, the default text is
    // shown in the shell's language instead of `defaultText`.
    std::string defaultTextKey;
    std::string defaultSponsorURL;
    platform::AssetPtr<platform::Texture> loadedMainImage;
    platform::AssetPtr<platform::Texture> loadedSecondaryImage;
    std::string loadedText;
    std::string loadedSponsorURL;
    std::string AdID;
    platform::Json data;

    void OnStart() override;
    virtual void LogIn() {}
    virtual void LogOut();
    virtual void SetToDefaults();
    // Applies one ad data object: its text and link, and its two pictures once they are downloaded.
    virtual void ProcessReturnData(const platform::Json& adData);
    virtual void SetMainTexture(platform::AssetPtr<platform::Texture> texture);
    virtual void SetSecondaryTexture(platform::AssetPtr<platform::Texture> texture);
    // Opens the shell's ad window with this placement's large picture, text and link.
    void OnInteract();
    // The text a player reads: the platform's, else the default one in the shell's language.
    std::string TextShown() const;

    static void Describe(platform::TypeBuilder<DynamicAd>& type);

  protected:
    DynamicAd() = default;
};

}  // namespace Orvanne::Brelvox
