#pragma once

#include "net/AccountCalls.h"

namespace platform {
class Engine;
}

namespace Orvanne::Brelvox {

// Hands the service client's dispatch the player account's operations. The account library sits
// above the client (its events go out through WebComms), so the client reaches the account only
// through this object, which Install hands to the engine's UpwardCalls.
class AccountLink final : public Net::AccountCalls {
  public:
    explicit AccountLink(platform::Engine& engine) : engine_(engine) {}

    // Links the account to this engine's dispatch.
    static void Install(platform::Engine& engine);

    void ParseUserData(const std::string& jsonData) override;
    void ClearVexler() override;
    std::string GetVxid() override;
    std::string GetZipCode() override;
    void SendBadgeEvent() override;
    void ReadyToShowBadges() override;
    void BadgeEventFailed() override;
    void ParseEventReturnData(const std::string& jsonData) override;

  private:
    platform::Engine& engine_;
};

}  // namespace Orvanne::Brelvox
