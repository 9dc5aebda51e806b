#include "account/EventManagerBase.h"

#include "account/BadgeController.h"
#include "account/CurrentVexler.h"
#include "net/GameIdentifiers.h"
#include "net/SecretRedaction.h"
#include "net/WebComms.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"

#include <cctype>

namespace Orvanne::Brelvox {

using platform::Json;

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A value goes in unquoted when it is JSON text of one value ("true", "12"); anything else would
// break the body or add members of its own, so it goes in as a JSON string.
std::string DataValue(std::string_view value) {
    std::string lower = Lower(value);
    if (platform::ParseJson(lower)) return lower;
    std::string quoted;
    platform::AppendJsonString(quoted, lower);
    return quoted;
}

std::string BadgeKey(platform::Engine& engine, const char* tag) {
    return CurrentVexler::GetVxid(engine) + tag;
}

void GiveBadge(platform::Engine& engine, const char* tag) {
    platform::Storage::Of(engine).preferences().SetInt(BadgeKey(engine, tag), 1);
}

std::optional<std::string> TextOf(const Json* object, std::string_view name) {
    const Json* member = object ? object->Find(name) : nullptr;
    if (!member) return std::nullopt;
    return member->AsText();
}

}  // namespace

EventManagerBase::Statics& EventManagerBase::statics(platform::Engine& engine) {
    return engine.Statics<Statics>();
}

void EventManagerBase::Init(platform::Engine& engine) {
    Statics& events = statics(engine);
    for (const char* tag :
         {Net::GameIdentifiers::bronzeBadgeCompletedTag, Net::GameIdentifiers::silverBadgeCompletedTag,
          Net::GameIdentifiers::goldBadgeCompletedTag}) {
        events.eventVars.emplace_back(
            std::string(tag) + "Change", std::string(tag) + "Completed", [&engine, tag] {
                const int completed =
                    platform::Storage::Of(engine).preferences().GetInt(BadgeKey(engine, tag), 0);
                return std::string(completed == 1 ? "true" : "false");
            });
    }
    events.waitingForBadgeData = true;
    events.beenInitilized = true;
}

std::string EventManagerBase::BadgeEventData(platform::Engine& engine) {
    std::string data = "\"events\":[";
    bool first = true;
    for (const EventVar& variable : statics(engine).eventVars) {
        if (!first) data += ",";
        first = false;
        data += "{\"event\":\"" + variable.jsonTitle + "\",\"data\": {\"" + variable.jsonProp +
                "\":" + variable.getFunction() + "}}";
    }
    return data + "]";
}

std::string EventManagerBase::DataEventText(std::string_view eventName, const DataPairs& data) {
    std::string text = "\"events\":[{ \"event\": \"" + platform::JsonEscaped(eventName) + "\", \"data\" : {";
    bool first = true;
    for (const auto& pair : data) {
        if (!first) text += ",";
        first = false;
        text += "\"" + platform::JsonEscaped(pair.One) + "\": " + DataValue(pair.Two);
    }
    return text + "}}]";
}

void EventManagerBase::SendBadgeEvent(platform::Engine& engine) {
    if (!statics(engine).beenInitilized) Init(engine);
    const std::string eventData = BadgeEventData(engine);
    statics(engine).waitingForBadgeData = true;
    Net::WebComms::SendBadgeEvent(engine, eventData);
}

void EventManagerBase::SendDataEvent(platform::Engine& engine, std::string_view eventName,
                                     const DataPairs& data) {
    if (!statics(engine).beenInitilized) Init(engine);
    Net::WebComms::SendGameData(engine, DataEventText(eventName, data));
}

void EventManagerBase::ParseEventReturnData(platform::Engine& engine, std::string_view jsonData) {
    engine.log().Message("Badge Data:" + Net::SecretRedaction::Redact(jsonData));
    statics(engine).waitingForBadgeData = false;
    if (jsonData.empty()) return;
    const auto parsed = platform::ParseJson(jsonData);
    const Json* data = parsed ? parsed->Find("data") : nullptr;
    if (!data) return;
    std::vector<const Json*> entries;
    if (data->isArray()) {
        for (const Json& entry : data->AsArray())
            entries.push_back(&entry);
    } else if (data->isObject()) {
        for (const Json::Member& member : data->AsObject())
            entries.push_back(&member.value);
    }
    for (const Json* entry : entries) {
        const Json* badge = entry->Find("badge");
        BadgeController::AddNewBadge(engine, TextOf(badge, "title"), TextOf(badge, "description"),
                                     TextOf(badge, "title_sp"), TextOf(badge, "description_sp"),
                                     TextOf(badge, "image"));
    }
}

void EventManagerBase::BadgeEventFailed(platform::Engine& engine) {
    statics(engine).waitingForBadgeData = false;
}

void EventManagerBase::ReadyToShowBadges(platform::Engine& engine) {
    statics(engine).UIManagerShouldShowBadges = true;
}

bool EventManagerBase::GetShouldShowBadges(platform::Engine& engine) {
    Statics& events = statics(engine);
    const bool should = events.UIManagerShouldShowBadges;
    events.UIManagerShouldShowBadges = false;
    return should;
}

bool EventManagerBase::WaitForBadgeData(platform::Engine& engine) {
    return statics(engine).waitingForBadgeData;
}

void EventManagerBase::GiveBronzeBadge(platform::Engine& engine) {
    GiveBadge(engine, Net::GameIdentifiers::bronzeBadgeCompletedTag);
}

void EventManagerBase::GiveSilverBadge(platform::Engine& engine) {
    GiveBadge(engine, Net::GameIdentifiers::silverBadgeCompletedTag);
}

void EventManagerBase::GiveGoldBadge(platform::Engine& engine) {
    GiveBadge(engine, Net::GameIdentifiers::goldBadgeCompletedTag);
}

}  // namespace Orvanne::Brelvox
