#include "AccountTest.h"
#include "account/BadgeController.h"
#include "account/CurrentVexler.h"
#include "account/EventManagerBase.h"
#include "net/AWSWrapper.h"
#include "net/ShellCalls.h"
#include "net/WebComms.h"
#include "platform/scene/UpwardCalls.h"

using namespace Orvanne::Brelvox;
using account_test::AccountTest;
using Orvanne::Net::WebComms;

namespace {

const std::string kPassword = "s3cr\"et-pw";
const std::string kAccess = "ACCESS-TOKEN-123";
const std::string kRefresh = "REFRESH-TOKEN-456";

// Does what the shell does with the sign-in answers: asks for the profile after a successful login.
class ShellStandIn final : public Orvanne::Net::ShellCalls {
  public:
    explicit ShellStandIn(platform::Engine& engine) : engine_(engine) {}
    void HandleLoginRequestResponse(bool, int status, int code) override {
        if (status == 200 && code == 10500) WebComms::GetProfile(engine_);
    }
    void HandleGetProfileResponse(bool, int status, int code) override {
        profileOk = status == 200 && code == 10600;
    }
    void HandleRequestRefreshTokenResponse(bool, int, int) override { refreshFailed = true; }
    void EmailSentSuccessfully() override {}
    void EmailFailed() override {}
    bool profileOk = false;
    bool refreshFailed = false;

  private:
    platform::Engine& engine_;
};

// The platform as the account sees it: every request answered at the next frame.
std::optional<platform::ScriptedHttpClient::Reply> Platform(const platform::ScriptedHttpClient::Sent& sent) {
    const std::string& url = sent.url();
    const auto reply = [](const std::string& body) {
        return std::optional(platform::ScriptedHttpClient::Reply{200, body, {}});
    };
    if (url.ends_with("/vexlers/login"))
        return reply(R"({"code":10500,"data":{"accessToken":")" + kAccess + R"(","refreshToken":")" +
                     kRefresh + R"(","expireDate":"2030-01-01T00:00:00Z"}})");
    if (url.ends_with("/vexlers/refreshtoken"))
        return reply(R"({"code":10900,"data":{"accessToken":")" + kAccess + "\"}}");
    if (url.ends_with("/vexlers/getprofile"))
        return reply(R"({"code":10600,"data":{"email":"ann@example.com","firstName":"Ann","lastName":"Lee",)"
                     R"("zipCode":"98104","vxid":"vx1"}})");
    if (url.ends_with("/vexlers/registergame")) return reply(R"({"code":10700})");
    if (url.ends_with("/vexlers/event")) {
        const bool bronze = sent.body.find(R"("issueSpotterCompleted":true)") != std::string::npos;
        return reply(
            bronze
                ? R"({"code":10800,"data":[{"badge":{"title":"Issue Spotter","description":"d",)"
                  R"("image":"https://cdn.test/issueSpotter.png","title_sp":"Detector","description_sp":"e"}}]})"
                : R"({"code":10800,"data":[]})");
    }
    if (url.ends_with(".png")) return platform::ScriptedHttpClient::Reply{200, account_test::kTinyPng, {}};
    return std::nullopt;
}

class SignInChainTest : public AccountTest {
  protected:
    SignInChainTest() : shell(engine()) {
        Orvanne::Net::AWSWrapper::statics(engine()).rootUrl = "https://api.test";
        Orvanne::Net::AWSWrapper::statics(engine()).isLog = true;
        engine().Service<platform::UpwardCalls>().AnswerUntilWithdrawn<Orvanne::Net::ShellCalls>(shell);
        http->SetResponder(&Platform);
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& sent : http->sent())
            paths.push_back(sent.url().substr(sent.url().rfind('/')));
        return paths;
    }

    ShellStandIn shell;
};

TEST_F(SignInChainTest, ASignInGoesThroughProfileRegistrationAndBadgeEventToQueuedBadges) {
    preferences().SetInt("issueSpotter", 1);  // progress made on the device before any sign-in
    WebComms::BasicLogin(engine(), "ann@example.com", kPassword);
    test.Step(12);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/login", "/getprofile", "/registergame", "/event",
                                                 "/issueSpotter.png"}));
    EXPECT_TRUE(shell.profileOk);
    EXPECT_TRUE(WebComms::LoggedIn(engine()));
    EXPECT_EQ(CurrentVexler::GetInitials(engine()), "AL");
    EXPECT_EQ(preferences().GetInt("vx1issueSpotter"), 1);
    EXPECT_FALSE(EventManagerBase::WaitForBadgeData(engine()));
    EXPECT_TRUE(EventManagerBase::GetShouldShowBadges(engine()));
    ASSERT_TRUE(BadgeController::CheckForQueuedBadges(engine()));
    const auto badge = BadgeController::GetLatestBadge(engine());
    EXPECT_EQ(badge->title, "Issue Spotter");
    EXPECT_EQ(badge->title_sp, "Detector");
    EXPECT_TRUE(badge->image);

    // No line of the whole sign-in shows the password or a token.
    ASSERT_GT(test.log().Texts().size(), 10u);
    for (const std::string& line : test.log().Texts()) {
        for (const std::string& secret : {kPassword, std::string("s3cr"), kAccess, kRefresh})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(SignInChainTest, TheStoredTokenSignInGoesOnFromTheRefreshToTheBadgeEvent) {
    WebComms::statics(engine()).accessToken = kAccess;
    WebComms::statics(engine()).refreshToken = kRefresh;
    WebComms::RequestRefreshToken(engine());
    test.Step(10);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/refreshtoken", "/getprofile", "/registergame", "/event"}));
    EXPECT_EQ(http->sent()[1].body, R"({"accessToken": ")" + kAccess + R"("})");
    EXPECT_TRUE(shell.profileOk);
    EXPECT_FALSE(shell.refreshFailed);
    EXPECT_TRUE(WebComms::LoggedIn(engine()));
    EXPECT_FALSE(BadgeController::CheckForQueuedBadges(engine()));
    for (const std::string& line : test.log().Texts()) {
        EXPECT_EQ(line.find(kAccess), std::string::npos) << line;
        EXPECT_EQ(line.find(kRefresh), std::string::npos) << line;
    }
}

}  // namespace
