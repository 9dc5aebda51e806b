#pragma once

#include "net/AdManagerCalls.h"
#include "platform/assets/Texture.h"
#include "platform/data/Json.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "shell/ShellAdCalls.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvanne::Brelvox {

class BXAdPopup;
class BrelvoxLayerAd;
class DynamicAd;
class DynamicPopupAd;

// Knows every ad placement: collects their ad ids, asks the platform for the content of each id (for
// the player's postal code), keeps the answers in memory, hands each to every placement with that id,
// downloads their pictures, and opens and closes the ad windows for the shell and the game.
class DynamicAdManager final : public platform::Component, public Net::AdManagerCalls, public ShellAdCalls {
  public:
    using TextureCallback = std::function<void(platform::AssetPtr<platform::Texture>)>;

    struct Statics {
        platform::Ref<DynamicAdManager> instance;
    };
    static Statics& statics(platform::Engine& engine);
    static DynamicAdManager* Instance(platform::Engine& engine);

    std::vector<platform::Ref<BrelvoxLayerAd>> mainMenuAds;
    std::vector<platform::Ref<DynamicPopupAd>> fullscreenWindows;
    std::vector<platform::Ref<DynamicAd>> ads;
    std::vector<std::string> adIds;
    std::map<std::string, platform::Json> adData;
    platform::Ref<BXAdPopup> adWindow;
    bool useLocationServices = true;
    bool findingAds = false;

    bool FullScreenAdIsActive() const;
    // The ad window or a full-screen ad is open: the player is looking at an ad, not at the game.
    bool AdWindowIsOpen() const;
    void SearchForAds();
    void UpdateAdData(bool hardRefresh);
    void LogIn() override;
    void LogOut() override;
    void ProcessReturnData(const platform::Json& data) override;
    void DownloadTexture(const std::string& URL, TextureCallback callback);
    void UpdateFromSavedData();
    void ShowAdWindow(DynamicAd& ad);
    void ShowFullScreenAd(const std::string& adId);
    void CloseFullscreenAds() override;
    void HideMainMenuAds();
    void ShowMainMenuAds(float delay) override;

    void OnCreate() override;
    void OnStart() override;

    static void Describe(platform::TypeBuilder<DynamicAdManager>& type);

  private:
    void AddId(const std::string& id);
    bool Knows(const DynamicAd& ad) const;

    platform::Routine waitForSearch();
    platform::Routine updateRoutine(bool hardRefresh);
    platform::Routine downloadTexture(std::string URL, TextureCallback callback);
    platform::Routine delayAds(float delay);
};

}  // namespace Orvanne::Brelvox
