#include "account/AccountLink.h"

#include "account/CurrentVexler.h"
#include "account/EventManagerBase.h"
#include "net/WebComms.h"
#include "platform/scene/UpwardCalls.h"

namespace Orvanne::Brelvox {

void AccountLink::Install(platform::Engine& engine) {
    engine.Service<platform::UpwardCalls>().Answer<Net::AccountCalls>(std::make_unique<AccountLink>(engine));
}

void AccountLink::ParseUserData(const std::string& jsonData) {
    CurrentVexler::ParseUserData(engine_, jsonData);
}

void AccountLink::ClearVexler() {
    CurrentVexler::ClearVexler(engine_);
}

std::string AccountLink::GetVxid() {
    return CurrentVexler::GetVxid(engine_);
}

std::string AccountLink::GetZipCode() {
    return CurrentVexler::GetZipCode(engine_);
}

void AccountLink::SendBadgeEvent() {
    EventManagerBase::SendBadgeEvent(engine_);
}

void AccountLink::ReadyToShowBadges() {
    EventManagerBase::ReadyToShowBadges(engine_);
}

void AccountLink::BadgeEventFailed() {
    EventManagerBase::BadgeEventFailed(engine_);
}

void AccountLink::ParseEventReturnData(const std::string& jsonData) {
    EventManagerBase::ParseEventReturnData(engine_, jsonData);
}

}  // namespace Orvanne::Brelvox
