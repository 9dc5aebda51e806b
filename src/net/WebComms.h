#pragma once

#include "net/AWSRequestModel.h"
#include "net/AWSResponseModel.h"
#include "net/GameIdentifiers.h"
#include "platform/runtime/Event.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}

namespace Orvanne::Net {

enum class Endpoint;

// The client of the platform's web service: holds the player's tokens, builds the body of each kind
// of request, queues it through AWSWrapper, remembers the hash of the latest request of each kind,
// and dispatches every answer by its hash to the player account, the shell and the ad manager.
class WebComms {
  public:
    struct Statics {
        bool initialized = false;
        std::string _key;
        HeaderMap _headers;
        // "orvannegames." followed by the game's identifier, whichever program sets the client up.
        std::string _game = std::string("orvannegames.") + GameIdentifiers::gameID;
        std::string loginURL = "/vexlers/login";
        std::optional<std::string> accessToken;
        std::optional<std::string> refreshToken;
        std::optional<std::string> accessTokenExpireTime;
        std::optional<std::string> refreshTokenExpireTime;
        std::string authHash;
        std::string profileHash;
        std::string registerHash;
        std::string eventHash;
        std::string gameDataHash;
        std::string refreshHash;
        std::string certificateHash;
        std::vector<std::string> adHashStringMap;
        int loginCode = 0;
        int getProfileCode = 0;
        int registerGameCode = 0;
        int eventCode = 0;
        bool loggingIn = false;
        // Data events that do not get through go to the offline request cache (with AWSWrapper's
        // isCache on): their answers are ignored anyway, so a later replay loses nothing. Off unless
        // the deployment's "requestCache" setting turns it on.
        bool isCacheGameData = false;
        platform::Event<const AWSResponseModel&>::HandlerId subscription = 0;
    };

    static Statics& statics(platform::Engine& engine);

    static void Init(platform::Engine& engine);
    static void UnInit(platform::Engine& engine);
    static bool LoggedIn(platform::Engine& engine);
    static void ClearLogin(platform::Engine& engine);
    static void BasicLogout(platform::Engine& engine);

    static void BasicLogin(platform::Engine& engine, std::string_view username, std::string_view password);
    static void GetProfile(platform::Engine& engine);
    static void RegisterGame(platform::Engine& engine);
    // `eventData` and `gameData` are JSON member fragments ("\"events\":[...]") made by the events
    // subsystem; they are inserted as they are.
    static void SendBadgeEvent(platform::Engine& engine, std::string_view eventData);
    static void SendGameData(platform::Engine& engine, std::string_view gameData);
    static void RequestRefreshToken(platform::Engine& engine);
    static void SendCertificateEmail(platform::Engine& engine, std::string_view email,
                                     std::string_view firstName, std::string_view vxid);
    static void SendCertificateEmailAll(platform::Engine& engine, std::string_view email,
                                        std::string_view firstName, std::string_view vxid);
    static void SendGetAdRequest(platform::Engine& engine, std::string_view AdID);

    static void OnAPICallFinishedCallback(platform::Engine& engine, const AWSResponseModel& response);

    // The result code of an answer body: its "code" read as text and as an integer; 0 otherwise.
    static int ResultCodeOf(std::string_view body);

  private:
    // Builds the endpoint's body, traces it and queues it; the hash is kept where the endpoint says.
    static std::string Send(platform::Engine& engine, Endpoint kind,
                            const std::array<std::string_view, 3>& arguments);
    static void InitIfNeeded(platform::Engine& engine);
};

}  // namespace Orvanne::Net
