#include "account/BadgeController.h"

#include "net/ImageDownload.h"
#include "platform/assets/Assets.h"
#include "platform/assets/ResourcePath.h"
#include "platform/assets/Texture.h"
#include "platform/http/HttpUrl.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>

namespace Orvanne::Brelvox {

BadgeController::Statics& BadgeController::statics(platform::Engine& engine) {
    return engine.Statics<Statics>();
}

BadgeController& BadgeController::CreateInstance(platform::Engine& engine) {
    Statics& state = statics(engine);
    if (BadgeController* existing = state.instance.get()) return *existing;
    platform::SceneObject& ghost = engine.scenes().CreateObject("BadgeControllerGhost");
    BadgeController& store = ghost.AddComponent<BadgeController>();
    state.instance = store;
    store.currentBadgesQueue.clear();
    engine.scenes().SurviveSceneChange(ghost);
    return store;
}

void BadgeController::AddNewBadge(platform::Engine& engine, const std::optional<std::string>& _title,
                                  const std::optional<std::string>& _desc,
                                  const std::optional<std::string>& _title_sp,
                                  const std::optional<std::string>& _desc_sp,
                                  const std::optional<std::string>& imageURL) {
    BadgeController& store = CreateInstance(engine);
    auto badge = std::make_shared<Badge>(_title.value_or(""), _desc.value_or(""), _title_sp.value_or(""),
                                         _desc_sp.value_or(""), nullptr);
    store.StartRoutine(store.loadBadgeImage(imageURL.value_or(""), std::move(badge)));
}

std::shared_ptr<Badge> BadgeController::GetLatestBadge(platform::Engine& engine) {
    BadgeController& store = CreateInstance(engine);
    if (store.currentBadgesQueue.empty()) {
        engine.log().Message("Found no badges: ");
        return nullptr;
    }
    engine.log().Message("Found a badge: " + store.currentBadgesQueue.front()->title);
    return store.currentBadgesQueue.front();
}

void BadgeController::ConfirmedViewedBadge(platform::Engine& engine,
                                           const std::shared_ptr<Badge>& viewedBadge) {
    BadgeController* store = statics(engine).instance.get();
    if (!store || !viewedBadge) return;
    auto& queue = store->currentBadgesQueue;
    const auto found = std::find(queue.begin(), queue.end(), viewedBadge);
    if (found == queue.end()) return;
    engine.log().Message("Confirmed: Orvanne.Brelvox.Badge");
    queue.erase(found);
}

bool BadgeController::CheckForQueuedBadges(platform::Engine& engine) {
    const BadgeController& store = CreateInstance(engine);
    return !store.currentBadgesQueue.empty() && store.currentBadgesQueue.front() != nullptr;
}

platform::Routine BadgeController::loadBadgeImage(std::string URL, std::shared_ptr<Badge> newBadge) {
    platform::Engine& engine = this->engine();
    Statics& state = statics(engine);
    state.imagesLoading += 1;
    state.loadingBadges = true;
    // Only a real web address is fetched; anything else names a resource, which must stay inside
    // the asset root.
    if (platform::HttpUrl::IsHttpOrHttps(URL)) {
        Net::ImageDownload::Outcome download;
        co_await Net::ImageDownload::Fetch(engine, URL, download);
        using Kind = Net::ImageDownload::Outcome::Kind;
        if (download.kind == Kind::Image) {
            newBadge->image = std::move(download.image);
        } else if (download.kind == Kind::TransferFailed) {
            engine.log().Message("Problem downloading badge image: " + download.problem);
        } else {
            // An image refused for its size, or one that never came, is worth a warning.
            engine.log().Warning("Problem downloading badge image: " + download.problem);
        }
    } else if (const auto path = platform::ResourcePath::Parse(URL)) {
        if (engine.assets().Exists<platform::Texture>(path->str()))
            newBadge->image = engine.assets().Load<platform::Texture>(path->str());
    } else if (!URL.empty()) {
        engine.log().Warning("Refused the badge image \"" + URL + "\": " + path.error().message());
    }
    currentBadgesQueue.push_back(newBadge);
    engine.log().Message("Loaded new badge: " + newBadge->title);
    // The first load to end does not end the others: a badge still loading would never be shown.
    state.imagesLoading -= 1;
    state.loadingBadges = state.imagesLoading > 0;
}

}  // namespace Orvanne::Brelvox
