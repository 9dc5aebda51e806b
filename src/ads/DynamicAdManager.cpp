#include "ads/DynamicAdManager.h"

#include "ads/BrelvoxLayerAd.h"
#include "ads/DynamicAd.h"
#include "ads/DynamicPopupAd.h"
#include "net/ImageDownload.h"
#include "net/WebComms.h"
#include "platform/http/HttpUrl.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/UpwardCalls.h"
#include "shell/BXAdPopup.h"
#include "shell/BrelvoxUIManager.h"
#include "shell/ui/OverlayFadeController.h"

#include <algorithm>

namespace Orvanne::Brelvox {

namespace {

constexpr const char* kMainMenuAdsRoutine = "MainMenuAds";

}  // namespace

DynamicAdManager::Statics& DynamicAdManager::statics(platform::Engine& engine) {
    return engine.Statics<Statics>();
}

DynamicAdManager* DynamicAdManager::Instance(platform::Engine& engine) {
    return statics(engine).instance.get();
}

void DynamicAdManager::OnCreate() {
    Statics& state = statics(engine());
    if (DynamicAdManager* existing = state.instance.get(); existing && existing != this) {
        engine().scenes().Destroy(sceneObject());
        return;
    }
    state.instance = *this;
    platform::UpwardCalls& calls = engine().Service<platform::UpwardCalls>();
    calls.Answer<Net::AdManagerCalls>(*this, *this);
    calls.Answer<ShellAdCalls>(*this, *this);
    adData.clear();
}

void DynamicAdManager::OnStart() {
    if (Instance(engine()) != this) return;
    for (const platform::Ref<BrelvoxLayerAd>& tray : mainMenuAds) {
        if (BrelvoxLayerAd* live = tray.get()) {
            ads.emplace_back(live);
            AddId(live->AdID);
        }
    }
    // During a sign-in the profile answer starts the update through LogIn.
    if (!Net::WebComms::statics(engine()).loggingIn) StartRoutine(updateRoutine(false));
}

bool DynamicAdManager::FullScreenAdIsActive() const {
    return std::any_of(
        fullscreenWindows.begin(), fullscreenWindows.end(),
        [](const platform::Ref<DynamicPopupAd>& popup) { return popup && popup->IsVisible(); });
}

bool DynamicAdManager::AdWindowIsOpen() const {
    const BXAdPopup* window = adWindow.get();
    return (window && window->IsShowing()) || FullScreenAdIsActive();
}

void DynamicAdManager::AddId(const std::string& id) {
    if (std::find(adIds.begin(), adIds.end(), id) == adIds.end()) adIds.push_back(id);
}

bool DynamicAdManager::Knows(const DynamicAd& ad) const {
    return std::any_of(ads.begin(), ads.end(),
                       [&ad](const platform::Ref<DynamicAd>& known) { return known == &ad; });
}

void DynamicAdManager::SearchForAds() {
    ads.clear();
    for (const platform::Ref<BrelvoxLayerAd>& tray : mainMenuAds) {
        if (BrelvoxLayerAd* live = tray.get()) ads.emplace_back(live);
    }
    StartRoutine(waitForSearch());
}

platform::Routine DynamicAdManager::waitForSearch() {
    findingAds = true;
    // A newly loaded scene creates its placements meanwhile.
    co_await platform::Wait::Seconds(0.5f);
    for (DynamicAd* placement : engine().scenes().FindObjectsOfType<DynamicAd>()) {
        if (placement->isActiveAndEnabled() && !Knows(*placement)) ads.emplace_back(placement);
    }
    for (const platform::Ref<DynamicAd>& placement : ads) {
        if (const DynamicAd* live = placement.get()) AddId(live->AdID);
    }
    co_await platform::Wait::NextFrame();
    findingAds = false;
    co_await platform::Wait::NextFrame();
}

void DynamicAdManager::UpdateAdData(bool hardRefresh) {
    StartRoutine(updateRoutine(hardRefresh));
}

platform::Routine DynamicAdManager::updateRoutine(bool hardRefresh) {
    while (findingAds)
        co_await platform::Wait::NextFrame();
    if (hardRefresh) adData.clear();
    // Requests on their way are not remembered, so two updates in a row may ask twice for an id.
    const std::vector<std::string> ids = adIds;
    for (const std::string& id : ids) {
        if (!adData.contains(id)) Net::WebComms::SendGetAdRequest(engine(), id);
    }
    UpdateFromSavedData();
    co_await platform::Wait::NextFrame();
}

void DynamicAdManager::LogIn() {
    engine().log().Warning("User Logged In");
    StartRoutine(updateRoutine(true));
}

void DynamicAdManager::LogOut() {
    engine().log().Warning("User Logged Out");
    adData.clear();
    for (const platform::Ref<DynamicAd>& placement : std::vector(ads)) {
        if (DynamicAd* live = placement.get()) live->SetToDefaults();
    }
}

void DynamicAdManager::ProcessReturnData(const platform::Json& data) {
    const platform::Json* id = data.isObject() ? data.Find("adid") : nullptr;
    adData.insert_or_assign(id ? id->AsText() : std::string(), data);
    std::string wanted = id ? id->Dump() : std::string();
    std::erase(wanted, '"');
    for (const platform::Ref<DynamicAd>& placement : std::vector(ads)) {
        DynamicAd* live = placement.get();
        if (live && live->AdID == wanted) live->ProcessReturnData(data);
    }
}

void DynamicAdManager::UpdateFromSavedData() {
    for (const platform::Ref<DynamicAd>& placement : std::vector(ads)) {
        DynamicAd* live = placement.get();
        if (!live) continue;
        const auto saved = adData.find(live->AdID);
        if (saved != adData.end()) live->ProcessReturnData(saved->second);
    }
}

void DynamicAdManager::DownloadTexture(const std::string& URL, TextureCallback callback) {
    StartRoutine(downloadTexture(URL, std::move(callback)));
}

// Only web addresses are fetched: any other link leaves the placement's picture as it was. A picture
// that does not come in time or is larger than the settings allow is left out, as a badge's is.
platform::Routine DynamicAdManager::downloadTexture(std::string URL, TextureCallback callback) {
    if (!platform::HttpUrl::IsHttpOrHttps(URL)) co_return;
    Orvanne::Net::ImageDownload::Outcome download;
    co_await Orvanne::Net::ImageDownload::Fetch(engine(), URL, download);
    using Kind = Orvanne::Net::ImageDownload::Outcome::Kind;
    platform::AssetPtr<platform::Texture> texture;
    if (download.kind == Kind::Image) {
        texture = std::move(download.image);
    } else if (download.kind == Kind::TransferFailed) {
        engine().log().Message("Problem downloading image: " + download.problem);
    } else {
        engine().log().Warning("Problem downloading image: " + download.problem);
    }
    callback(std::move(texture));
}

void DynamicAdManager::ShowAdWindow(DynamicAd& ad) {
    if (BXAdPopup* window = adWindow.get())
        window->ShowAd(ad.loadedSecondaryImage, ad.TextShown(), ad.loadedSponsorURL);
}

// Only a full-screen pop-up is shown as one: a tray or an in-scene place with the same id is passed by.
void DynamicAdManager::ShowFullScreenAd(const std::string& adId) {
    for (const platform::Ref<DynamicAd>& placement : ads) {
        DynamicAd* live = placement.get();
        if (!live || live->AdID != adId) continue;
        auto* popup = dynamic_cast<DynamicPopupAd*>(live);
        if (!popup) break;
        if (BrelvoxUIManager* shell = BrelvoxUIManager::Instance(engine())) {
            if (UI::OverlayFadeController* fade = shell->overlayFade.get()) fade->Darken();
        }
        popup->ShowAd();
        return;
    }
    engine().log().Warning("No full-screen ad found for: " + adId);
}

void DynamicAdManager::CloseFullscreenAds() {
    for (const platform::Ref<DynamicPopupAd>& popup : fullscreenWindows) {
        if (DynamicPopupAd* live = popup.get()) live->HideAd();
    }
}

void DynamicAdManager::HideMainMenuAds() {
    // A tray that was still to come must not open over what follows.
    StopRoutine(kMainMenuAdsRoutine);
    for (const platform::Ref<BrelvoxLayerAd>& tray : mainMenuAds) {
        if (BrelvoxLayerAd* live = tray.get()) live->HideAd();
    }
}

void DynamicAdManager::ShowMainMenuAds(float delay) {
    StopRoutine(kMainMenuAdsRoutine);
    StartRoutine(kMainMenuAdsRoutine, delayAds(delay));
}

platform::Routine DynamicAdManager::delayAds(float delay) {
    co_await platform::Wait::RealSeconds(delay);
    for (const platform::Ref<BrelvoxLayerAd>& tray : mainMenuAds) {
        if (BrelvoxLayerAd* live = tray.get()) live->OpenAd();
    }
}

void DynamicAdManager::Describe(platform::TypeBuilder<DynamicAdManager>& type) {
    using M = DynamicAdManager;
    type.Field("mainMenuAds", &M::mainMenuAds)
        .Field("fullscreenWindows", &M::fullscreenWindows)
        .Field("adWindow", &M::adWindow)
        .Field("findingAds", &M::findingAds)
        .Method("SearchForAds", &M::SearchForAds)
        .Method("UpdateAdData", &M::UpdateAdData)
        .Method("UpdateFromSavedData", &M::UpdateFromSavedData)
        .Method("ShowFullScreenAd", &M::ShowFullScreenAd)
        .Method("CloseFullscreenAds", &M::CloseFullscreenAds)
        .Method("HideMainMenuAds", &M::HideMainMenuAds)
        .Method("ShowMainMenuAds", &M::ShowMainMenuAds);
}

}  // namespace Orvanne::Brelvox
