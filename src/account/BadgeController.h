#pragma once

#include "account/Badge.h"
#include "net/ImageDownload.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace Orvanne::Brelvox {

// The badges awarded this run that the player has not confirmed yet. Each badge is queued once its
// image has loaded (from the web or from the game's resources), or failed to; the shell shows the
// oldest and confirms it. One per run, surviving scene changes.
class BadgeController final : public platform::Component {
  public:
    struct Statics {
        platform::Ref<BadgeController> instance;
        // Some badge's image is still loading: the shell waits for all of them before it shows the first.
        bool loadingBadges = false;
        int imagesLoading = 0;
    };

    // An image download not done within this many seconds of real time is given up.
    static constexpr float kImageTimeOutSeconds = Net::ImageDownload::kTimeOutSeconds;

    static Statics& statics(platform::Engine& engine);

    static BadgeController& CreateInstance(platform::Engine& engine);
    // A text that is none reads as empty.
    static void AddNewBadge(platform::Engine& engine, const std::optional<std::string>& _title,
                            const std::optional<std::string>& _desc,
                            const std::optional<std::string>& _title_sp,
                            const std::optional<std::string>& _desc_sp,
                            const std::optional<std::string>& imageURL);
    // The oldest queued badge, which stays queued; none when the queue is empty.
    static std::shared_ptr<Badge> GetLatestBadge(platform::Engine& engine);
    static void ConfirmedViewedBadge(platform::Engine& engine, const std::shared_ptr<Badge>& viewedBadge);
    static bool CheckForQueuedBadges(platform::Engine& engine);

    std::vector<std::shared_ptr<Badge>> currentBadgesQueue;

  private:
    platform::Routine loadBadgeImage(std::string URL, std::shared_ptr<Badge> newBadge);
};

}  // namespace Orvanne::Brelvox
