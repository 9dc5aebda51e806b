#pragma once

#include <string>

namespace Orvanne::Net {

// The player account's operations that the client of the web service needs: the current player
// (CurrentVexler) and the game events (EventManagerBase). The account library sits above this one
// (it sends its events through WebComms) and answers these through the engine's UpwardCalls.
class AccountCalls {
  public:
    virtual ~AccountCalls() = default;
    // CurrentVexler.
    virtual void ParseUserData(const std::string& jsonData) = 0;
    virtual void ClearVexler() = 0;
    virtual std::string GetVxid() = 0;
    virtual std::string GetZipCode() = 0;
    // EventManagerBase.
    virtual void SendBadgeEvent() = 0;
    virtual void ReadyToShowBadges() = 0;
    virtual void BadgeEventFailed() = 0;
    virtual void ParseEventReturnData(const std::string& jsonData) = 0;
};

}  // namespace Orvanne::Net
