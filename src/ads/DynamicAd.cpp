#include "ads/DynamicAd.h"

#include "ads/DynamicAdManager.h"
#include "localization/OBXLocalizationManager.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Ref.h"

namespace Orvanne::Brelvox {

namespace {

using TextureSetter = void (DynamicAd::*)(platform::AssetPtr<platform::Texture>);

// A member that is missing, empty or a single blank means "use the default".
std::string Given(const platform::Json& adData, std::string_view name) {
    const platform::Json* member = adData.Find(name);
    const std::string text = member ? member->AsText() : std::string();
    return text == " " ? std::string() : text;
}

}  // namespace

void DynamicAd::OnStart() {
    SetToDefaults();
}

void DynamicAd::LogOut() {
    SetToDefaults();
}

void DynamicAd::SetToDefaults() {
    loadedMainImage = defaultMainImage;
    loadedSecondaryImage = defaultSecondaryImage;
    loadedText = defaultText;
    loadedSponsorURL = defaultSponsorURL;
}

void DynamicAd::ProcessReturnData(const platform::Json& adData) {
    engine().log().Message("processing: " + AdID);
    const std::string text = Given(adData, "Text");
    loadedText = text.empty() ? defaultText : text;
    const std::string sponsor = Given(adData, "SponsorURL");
    loadedSponsorURL = sponsor.empty() ? defaultSponsorURL : sponsor;

    const auto picture = [&](std::string_view member, TextureSetter setter,
                             const platform::AssetPtr<platform::Texture>& fallback) {
        const std::string link = Given(adData, member);
        if (link.empty()) return (this->*setter)(fallback);
        DynamicAdManager* manager = DynamicAdManager::Instance(engine());
        if (!manager) return;
        // The placement may be gone by the time its picture arrives.
        manager->DownloadTexture(link, [self = platform::Ref<DynamicAd>(*this),
                                        setter](platform::AssetPtr<platform::Texture> texture) {
            if (DynamicAd* ad = self.get()) (ad->*setter)(std::move(texture));
        });
    };
    picture("URL", &DynamicAd::SetMainTexture, defaultMainImage);
    picture("URL2", &DynamicAd::SetSecondaryTexture, defaultSecondaryImage);
}

void DynamicAd::SetMainTexture(platform::AssetPtr<platform::Texture> texture) {
    loadedMainImage = std::move(texture);
}

void DynamicAd::SetSecondaryTexture(platform::AssetPtr<platform::Texture> texture) {
    loadedSecondaryImage = std::move(texture);
}

std::string DynamicAd::TextShown() const {
    if (loadedText != defaultText || defaultTextKey.empty()) return loadedText;
    const OBXLocalizationManager* shell = OBXLocalizationManager::statics(engine()).instance.get();
    if (!shell || !shell->localizedText.contains(defaultTextKey)) return loadedText;
    const std::string text = shell->GetLocalizedValue(defaultTextKey);
    return text.empty() ? loadedText : text;
}

void DynamicAd::OnInteract() {
    if (DynamicAdManager* manager = DynamicAdManager::Instance(engine())) manager->ShowAdWindow(*this);
}

void DynamicAd::Describe(platform::TypeBuilder<DynamicAd>& type) {
    type.Field("defaultMainImage", &DynamicAd::defaultMainImage)
        .Field("defaultSecondaryImage", &DynamicAd::defaultSecondaryImage)
        .Field("defaultText", &DynamicAd::defaultText)
        .Field("defaultTextKey", &DynamicAd::defaultTextKey)
        .Field("defaultSponsorURL", &DynamicAd::defaultSponsorURL)
        .Field("AdID", &DynamicAd::AdID)
        .Field("loadedText", &DynamicAd::loadedText)
        .Field("loadedSponsorURL", &DynamicAd::loadedSponsorURL)
        .Method("OnInteract", &DynamicAd::OnInteract);
}

}  // namespace Orvanne::Brelvox
