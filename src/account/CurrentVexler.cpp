#include "account/CurrentVexler.h"

#include "net/GameIdentifiers.h"
#include "net/GetZipCode.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"

#include <array>
#include <cctype>

namespace Orvanne::Brelvox {

namespace {

constexpr std::array<const char*, 3> kBadgeTags = {Net::GameIdentifiers::bronzeBadgeCompletedTag,
                                                   Net::GameIdentifiers::silverBadgeCompletedTag,
                                                   Net::GameIdentifiers::goldBadgeCompletedTag};

std::optional<std::string> DataText(const platform::Json* data, std::string_view name) {
    const platform::Json* member = data ? data->Find(name) : nullptr;
    if (!member) return std::nullopt;
    return member->AsText();
}

// The first character of a UTF-8 name, upper-cased: ASCII letters and the accented Latin letters of
// Spanish and other western names (U+00E0 to U+00FE) have simple capitals.
std::string FirstCharacterUpper(const std::string& name) {
    const auto lead = static_cast<unsigned char>(name[0]);
    if (lead < 0x80) return std::string(1, static_cast<char>(std::toupper(lead)));
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::string character = name.substr(0, length);
    if (character.size() == 2 && lead == 0xC3) {
        const auto trail = static_cast<unsigned char>(character[1]);
        if (trail >= 0xA0 && trail <= 0xBE && trail != 0xB7) character[1] = static_cast<char>(trail - 0x20);
    }
    return character;
}

}  // namespace

CurrentVexler::Statics& CurrentVexler::statics(platform::Engine& engine) {
    return engine.Statics<Statics>();
}

void CurrentVexler::ParseUserData(platform::Engine& engine, std::string_view jsonData) {
    Statics& player = statics(engine);
    const auto parsed = platform::ParseJson(jsonData);
    const platform::Json* data = parsed ? parsed->Find("data") : nullptr;
    player.emailAddr = DataText(data, "email");
    player.firstName = DataText(data, "firstName");
    player.lastName = DataText(data, "lastName");
    player.zipCode = DataText(data, "zipCode");
    player.vxid = DataText(data, "vxid");
    CheckCurrentVexlerData(engine);
}

std::string CurrentVexler::GetInitials(platform::Engine& engine) {
    const Statics& player = statics(engine);
    std::string initials;
    if (player.firstName && !player.firstName->empty()) initials += FirstCharacterUpper(*player.firstName);
    if (player.lastName && !player.lastName->empty()) initials += FirstCharacterUpper(*player.lastName);
    return initials;
}

void CurrentVexler::ClearVexler(platform::Engine& engine) {
    Statics& player = statics(engine);
    for (auto* field :
         {&player.emailAddr, &player.firstName, &player.lastName, &player.zipCode, &player.vxid})
        *field = std::string();
}

std::string CurrentVexler::GetVxid(platform::Engine& engine) {
    return statics(engine).vxid.value_or("");
}

std::string CurrentVexler::GetZipCode(platform::Engine& engine) {
    Statics& player = statics(engine);
    const Net::GetZipCode* location = Net::GetZipCode::statics(engine).instance.get();
    player.zipCodeLocServ = location ? location->zipCodeFromLocationServices : std::string();
    if (player.zipCodeLocServ->empty() || *player.zipCodeLocServ == Net::GetZipCode::kNotFound)
        return player.zipCode.value_or("");
    return *player.zipCodeLocServ;
}

void CurrentVexler::CheckCurrentVexlerData(platform::Engine& engine) {
    if (!GetVxid(engine).empty() && FirstLogin(engine)) ClaimExistingProgress(engine);
}

bool CurrentVexler::FirstLogin(platform::Engine& engine) {
    const platform::PreferenceStore& preferences = platform::Storage::Of(engine).preferences();
    const std::string vxid = GetVxid(engine);
    for (const char* tag : kBadgeTags) {
        if (preferences.HasKey(vxid + tag)) return false;
    }
    return true;
}

void CurrentVexler::ClaimExistingProgress(platform::Engine& engine) {
    platform::PreferenceStore& preferences = platform::Storage::Of(engine).preferences();
    const std::string vxid = GetVxid(engine);
    for (const char* tag : kBadgeTags)
        preferences.SetInt(vxid + tag, preferences.GetInt(tag, 0));
    ResetBadge(engine);
}

void CurrentVexler::ResetBadge(platform::Engine& engine) {
    platform::PreferenceStore& preferences = platform::Storage::Of(engine).preferences();
    for (const char* tag : kBadgeTags)
        preferences.SetInt(tag, 0);
}

}  // namespace Orvanne::Brelvox
