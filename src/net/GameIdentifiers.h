#pragma once

namespace Orvanne::Net {

// This game's identifier on the platform and the tags of its three badges, which name them in the
// preference store and in the game events. The service client sends the identifier with its requests,
// so it lives at the bottom of the platform client, beside it.
struct GameIdentifiers {
    static constexpr const char* gameID = "pzr";
    static constexpr const char* bronzeBadgeCompletedTag = "issueSpotter";
    static constexpr const char* silverBadgeCompletedTag = "eyeForDetail";
    static constexpr const char* goldBadgeCompletedTag = "valdrenite";
};

}  // namespace Orvanne::Net
