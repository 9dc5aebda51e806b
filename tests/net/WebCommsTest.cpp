#include "NetTest.h"
#include "net/APIErrorMessages.h"
#include "net/AccountCalls.h"
#include "net/AdManagerCalls.h"
#include "net/GetZipCode.h"
#include "net/ShellCalls.h"
#include "net/WebComms.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/UpwardCalls.h"
#include "support/Journal.h"

using namespace Orvanne::Net;
using net_test::NetTest;
using testing_support::Journal;

namespace {

// Stand-ins for the shell, the ad manager and the player account: each call is written to one
// journal with the number of requests sent so far, so that the order of calls and requests shows.
class Recorder final : public ShellCalls, public AdManagerCalls, public AccountCalls {
  public:
    Recorder(Journal& journal, const platform::ScriptedHttpClient& http) : journal_(journal), http_(http) {}

    void HandleLoginRequestResponse(bool timeout, int status, int code) override {
        Write("shell.Login", Args(timeout, status, code));
    }
    void HandleGetProfileResponse(bool timeout, int status, int code) override {
        Write("shell.Profile", Args(timeout, status, code));
    }
    void HandleRequestRefreshTokenResponse(bool timeout, int status, int code) override {
        Write("shell.Refresh", Args(timeout, status, code));
    }
    void EmailSentSuccessfully() override { Write("shell.EmailSentSuccessfully"); }
    void EmailFailed() override { Write("shell.EmailFailed"); }
    void LogIn() override { Write("ads.LogIn"); }
    void LogOut() override { Write("ads.LogOut"); }
    void ProcessReturnData(const platform::Json& data) override {
        Write("ads.ProcessReturnData", data.Dump());
    }
    void ParseUserData(const std::string& body) override {
        Write("account.ParseUserData", body);
        vxid = "vx1";
    }
    void ClearVexler() override {
        Write("account.ClearVexler");
        vxid.clear();
    }
    std::string GetVxid() override { return vxid; }
    std::string GetZipCode() override { return "98104"; }
    void SendBadgeEvent() override { Write("account.SendBadgeEvent"); }
    void ReadyToShowBadges() override { Write("account.ReadyToShowBadges"); }
    void BadgeEventFailed() override { Write("account.BadgeEventFailed"); }
    void ParseEventReturnData(const std::string& body) override {
        Write("account.ParseEventReturnData", body);
    }

    std::string vxid;

  private:
    static std::string Args(bool timeout, int status, int code) {
        return std::string(timeout ? "true" : "false") + "," + std::to_string(status) + "," +
               std::to_string(code);
    }
    void Write(const std::string& call, const std::string& args = {}) {
        journal_.push_back(call + "(" + args + ")@" + std::to_string(http_.sent().size()));
    }
    Journal& journal_;
    const platform::ScriptedHttpClient& http_;
};

class WebCommsTest : public NetTest {
  protected:
    WebCommsTest() : recorder(journal, *http) {
        WebComms::statics(engine())._key = "KEY";
        // The game's identifier is WebComms' own: no program has to set it.
        platform::UpwardCalls& calls = engine().Service<platform::UpwardCalls>();
        calls.AnswerUntilWithdrawn<ShellCalls>(recorder);
        calls.AnswerUntilWithdrawn<AdManagerCalls>(recorder);
        calls.Answer<AccountCalls>(std::make_unique<Forwarder>(recorder));
        WebComms::Init(engine());
        test.log().Clear();
    }

    // The account is owned by the targets; this one hands every call to the recorder.
    class Forwarder final : public AccountCalls {
      public:
        explicit Forwarder(Recorder& to) : to_(to) {}
        void ParseUserData(const std::string& body) override { to_.ParseUserData(body); }
        void ClearVexler() override { to_.ClearVexler(); }
        std::string GetVxid() override { return to_.GetVxid(); }
        std::string GetZipCode() override { return to_.GetZipCode(); }
        void SendBadgeEvent() override { to_.SendBadgeEvent(); }
        void ReadyToShowBadges() override { to_.ReadyToShowBadges(); }
        void BadgeEventFailed() override { to_.BadgeEventFailed(); }
        void ParseEventReturnData(const std::string& body) override { to_.ParseEventReturnData(body); }

      private:
        Recorder& to_;
    };

    WebComms::Statics& comms() { return WebComms::statics(engine()); }

    // Answers the latest request and lets the frame run the dispatch.
    void Answer(int status, const std::string& body) {
        http->Respond(http->sent().size() - 1, status, body);
        test.Step();
    }
    void Fail() {
        http->Fail(http->sent().size() - 1, "no connection");
        test.Step();
    }
    std::string LastPath() const { return http->last().url().substr(std::string("https://api.test").size()); }

    Journal journal;
    Recorder recorder;
};

TEST_F(WebCommsTest, EachRequestHasItsPathAndItsBodyByteForByteAndATraceWithoutSecrets) {
    struct Case {
        std::function<void()> send;
        std::string path;
        std::string body;
        std::string trace;
    };
    const Case cases[] = {
        {[&] { WebComms::BasicLogin(engine(), "ann@example.com", "pa\"ss\\word"); }, "/vexlers/login",
         R"({"email": "ann@example.com","password": "pa\"ss\\word"})",
         R"(Login Request: {"email": "ann@example.com","password": ""})"},
        {[&] { WebComms::GetProfile(engine()); }, "/vexlers/getprofile", R"({"accessToken": "AT\"1"})",
         R"(Get Profile Request: {"accessToken": ""})"},
        {[&] { WebComms::RegisterGame(engine()); }, "/vexlers/registergame",
         R"({"accessToken": "AT\"1","game": "orvannegames.pzr"})",
         R"(Register Request: {"accessToken": "","game": "orvannegames.pzr"})"},
        {[&] { WebComms::SendBadgeEvent(engine(), R"("events":[])"); }, "/vexlers/event",
         R"({"accessToken": "AT\"1","game": "orvannegames.pzr","events":[]})",
         R"(Event Request: {"accessToken": "","game": "orvannegames.pzr","events":[]})"},
        {[&] { WebComms::SendGameData(engine(), R"("events":[{}])"); }, "/vexlers/event",
         R"({"accessToken": "AT\"1","game": "orvannegames.pzr","events":[{}]})",
         R"(Event Request: {"accessToken": "","game": "orvannegames.pzr","events":[{}]})"},
        {[&] { WebComms::RequestRefreshToken(engine()); }, "/vexlers/refreshtoken",
         R"({"accessToken": "AT\"1","refreshToken": "RT"})", "Refresh Request"},
        {[&] { WebComms::SendCertificateEmail(engine(), "ann@example.com", "Ann", "vx1"); },
         "/vexlers/sendcertificateemail",
         R"({"email": "ann@example.com","firstName": "Ann","vxid": "vx1","gameID": "all"})",
         "Email Certificate Request"},
        {[&] { WebComms::SendCertificateEmailAll(engine(), "ann@example.com", "Ann", "vx1"); },
         "/vexlers/sendcertificateemail",
         R"({"email": "ann@example.com","firstName": "Ann","vxid": "vx1","gameID": "orvannegames.pzr"})",
         "Email Certificate Request"},
        {[&] { WebComms::SendGetAdRequest(engine(), "1001"); }, "/vexlers/getad",
         R"({"game": "orvannegames.pzr","adid": "1001","zip": ""})",
         R"(Ad Request: {"game": "orvannegames.pzr","adid": "1001","zip": ""})"},
    };
    for (const Case& c : cases) {
        comms().accessToken = "AT\"1";  // the sign-in answer below takes the tokens away
        comms().refreshToken = "RT";
        test.log().Clear();
        c.send();
        EXPECT_EQ(LastPath(), c.path);
        EXPECT_EQ(http->last().body, c.body);
        EXPECT_EQ(http->last().headers, (platform::HttpHeaderList{{"content-type", "application/json"},
                                                                  {"x-api-key", "KEY"},
                                                                  {"Content-Type", "application/json"}}));
        EXPECT_EQ(test.log().Texts(), std::vector<std::string>{c.trace});
        Answer(200, "{}");
    }
}

TEST_F(WebCommsTest, TheAdRequestsPostalCodeComesFromThePlayerOrElseFromTheLocation) {
    WebComms::SendGetAdRequest(engine(), "1");
    EXPECT_NE(http->last().body.find(R"("zip": "")"), std::string::npos);  // no location component
    engine().scenes().CreateObject("Location").AddComponent<GetZipCode>();
    WebComms::SendGetAdRequest(engine(), "2");
    Answer(200, "{}");
    EXPECT_NE(http->last().body.find(R"("zip": "-1")"), std::string::npos);
    comms().accessToken = "AT";
    recorder.vxid = "vx1";
    WebComms::SendGetAdRequest(engine(), "3");
    Answer(200, "{}");
    EXPECT_NE(http->last().body.find(R"("zip": "98104")"), std::string::npos);
}

TEST_F(WebCommsTest, ASignInAnswerGivesTheTokensAndTheShellItsCodeAndIsTracedWithoutThem) {
    WebComms::BasicLogin(engine(), "ann@example.com", "pw");
    EXPECT_TRUE(comms().loggingIn);
    const std::string hash = comms().authHash;
    test.log().Clear();
    Answer(200, R"({"code": 10500, "data": {"accessToken": "A1", "expireDate": "2030-01-01T00:00:00Z",)"
                R"( "refreshToken": "R1", "refreshTokenExpireDate": "2030-02-01T00:00:00Z"}})");
    EXPECT_EQ(comms().accessToken, "A1");
    EXPECT_EQ(comms().refreshToken, "R1");
    EXPECT_EQ(comms().accessTokenExpireTime, "2030-01-01T00:00:00Z");
    EXPECT_EQ(comms().refreshTokenExpireTime, "2030-02-01T00:00:00Z");
    EXPECT_EQ(journal, Journal{"shell.Login(false,200,10500)@1"});
    EXPECT_EQ(
        test.log().Texts(),
        (std::vector<std::string>{
            "OnAPICallFinishedCallback for: " + hash +
                R"(  SC: 200 result: {"code": 10500, "data": {"accessToken": "", "expireDate": )"
                R"("2030-01-01T00:00:00Z", "refreshToken": "", "refreshTokenExpireDate": "2030-02-01T00:00:00Z"}})",
            "Login Code: 10500"}));
}

// The member names say where secrets usually are; a server may put them anywhere else, and no log line
// may show them all the same.
TEST_F(WebCommsTest, SecretsTheClientKnowsAreBlankWhereverAnAnswerEchoesThem) {
    WebComms::BasicLogin(engine(), "ann@example.com", "s3cret \"pass\"");
    Answer(200, R"({"code": 10500, "data": {"accessToken": "A-token-1", "refreshToken": "R-token-1"}})");
    test.log().Clear();
    WebComms::GetProfile(engine());
    Answer(200, R"j({"code": 10603, "message": "bad token A-token-1 for s3cret \"pass\" (R-token-1)"})j");
    ASSERT_FALSE(test.log().Texts().empty());
    for (const std::string& line : test.log().Texts()) {
        for (const char* secret : {"A-token-1", "R-token-1", "s3cret"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_TRUE(test.log().ContainsFragment(R"j("message": "bad token  for  ()")j"));
}

TEST_F(WebCommsTest, SignInAnswersOtherThanSuccess) {
    struct Case {
        int status;  // 0: the call does not get through
        std::string body;
        std::optional<std::string> accessToken;
        std::string shellCall;
        std::string trace;
    };
    const Case cases[] = {
        // Status 200 takes the tokens whatever the code: a refused password empties them.
        {200, R"({"code":10504})", std::nullopt, "shell.Login(false,200,10504)@1", "Login Code: 10504"},
        // Another status keeps them, and the code of the earlier answer goes to the shell.
        {500, R"({"code":10502})", "held", "shell.Login(false,500,0)@1", "Error for Login: 500"},
        {0, "", "held", "shell.Login(true,-1,0)@1", "Error for Login: -1"},
    };
    for (const Case& c : cases) {
        journal.clear();
        comms().accessToken = "held";
        comms().loginCode = 0;
        WebComms::BasicLogin(engine(), "ann@example.com", "pw");
        const std::size_t before = http->sent().size();
        c.status ? Answer(c.status, c.body) : Fail();
        EXPECT_EQ(comms().accessToken, c.accessToken) << c.body;
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0], c.shellCall.substr(0, c.shellCall.find('@')) + "@" + std::to_string(before));
        EXPECT_TRUE(test.log().Contains(c.trace)) << c.trace;
    }
}

TEST_F(WebCommsTest, ASuccessfulProfileAnswerReadsThePlayerRegistersTheGameAndLogsTheAdsIn) {
    comms().accessToken = "A1";
    WebComms::GetProfile(engine());
    const std::string body = R"({"code":10600,"data":{"vxid":"vx1"}})";
    Answer(200, body);
    // The registration is queued during the dispatch and leaves once the profile call has ended.
    EXPECT_EQ(journal, (Journal{"account.ParseUserData(" + body + ")@1", "ads.LogIn()@1",
                                "shell.Profile(false,200,10600)@1"}));
    EXPECT_EQ(http->sent().size(), 2u);
    EXPECT_EQ(LastPath(), "/vexlers/registergame");
    EXPECT_EQ(comms().getProfileCode, 10600);
}

TEST_F(WebCommsTest, AFailedProfileAnswerEndsTheBadgeWaitOnlyWhenItsStatusIs200) {
    WebComms::GetProfile(engine());
    Answer(200, R"({"code":10603})");
    EXPECT_EQ(journal, (Journal{"account.BadgeEventFailed()@1", "shell.Profile(false,200,10603)@1"}));
    EXPECT_TRUE(test.log().Contains("Invalid access token"));
    journal.clear();
    WebComms::GetProfile(engine());
    Answer(500, R"({"code":10602})");
    EXPECT_EQ(journal, Journal{"shell.Profile(false,500,10603)@2"});
    EXPECT_TRUE(test.log().Contains("Error for GetProfile: 500"));
}

TEST_F(WebCommsTest, OnlyTheAnswerToTheLatestRequestOfAKindIsHandled) {
    WebComms::GetProfile(engine());
    WebComms::GetProfile(engine());
    http->Respond(0, 200, R"({"code":10600})");
    test.Step();
    EXPECT_TRUE(journal.empty());
    http->Respond(1, 200, R"({"code":10600})");
    test.Step();
    EXPECT_EQ(journal.back(), "shell.Profile(false,200,10600)@2");
}

TEST_F(WebCommsTest, RegistrationNowOrBeforeStartsTheBadgeEvent) {
    const std::pair<int, const char*> answers[] = {{10700, "Register game successful"},
                                                   {10705, "Game already registered"}};
    for (const auto& [code, message] : answers) {
        journal.clear();
        test.log().Clear();
        WebComms::RegisterGame(engine());
        Answer(200, "{\"code\":" + std::to_string(code) + "}");
        EXPECT_EQ(comms().registerGameCode, code);
        ASSERT_EQ(journal.size(), 2u);
        EXPECT_EQ(journal[0].substr(0, journal[0].find('@')), "account.SendBadgeEvent()");
        EXPECT_EQ(journal[1].substr(0, journal[1].find('@')), "account.ReadyToShowBadges()");
        EXPECT_TRUE(test.log().Contains(message));
    }
}

TEST_F(WebCommsTest, AFailedRegistrationEndsTheBadgeWaitAndAnotherStatusIsOnlyTraced) {
    WebComms::RegisterGame(engine());
    Answer(200, R"({"code":10704})");
    EXPECT_EQ(journal, Journal{"account.BadgeEventFailed()@1"});
    EXPECT_EQ(test.log().Count("Game not found"), 2u);
    journal.clear();
    WebComms::RegisterGame(engine());
    Answer(502, "");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(test.log().Contains("Error for Register Game: 502"));
}

TEST_F(WebCommsTest, BadgeEventAnswers) {
    struct Case {
        int status;
        std::string body;
        Journal calls;
        std::string trace;
    };
    const std::string awarded = R"({"code":10800,"data":[]})";
    const Case cases[] = {
        {200, awarded, {"account.ParseEventReturnData(" + awarded + ")"}, "OnAPICallFinishedCallback for: "},
        {200, R"({"code":10805})", {"account.BadgeEventFailed()"}, "Game not registered"},
        {500, "", {"account.BadgeEventFailed()"}, "SendEvent error: 500"},
        {0, "", {"account.BadgeEventFailed()"}, "SendEvent error: -1"},
    };
    for (const Case& c : cases) {
        journal.clear();
        test.log().Clear();
        WebComms::SendBadgeEvent(engine(), R"("events":[])");
        c.status ? Answer(c.status, c.body) : Fail();
        Journal calls;
        for (const auto& line : journal)
            calls.push_back(line.substr(0, line.find('@')));
        EXPECT_EQ(calls, c.calls) << c.body;
        EXPECT_TRUE(test.log().ContainsFragment(c.trace)) << c.trace;
    }
}

TEST_F(WebCommsTest, TheAnswerToADataEventIsIgnored) {
    WebComms::SendGameData(engine(), R"("events":[])");
    Answer(200, R"({"code":10805})");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(test.log().Contains("Game not registered"));
}

TEST_F(WebCommsTest, ASuccessfulRefreshAsksForTheProfileWithTheHeldTokenAndTheShellHearsNothing) {
    comms().accessToken = "A1";
    comms().refreshToken = "R1";
    WebComms::RequestRefreshToken(engine());
    EXPECT_TRUE(comms().loggingIn);
    Answer(200, R"({"code":10900,"data":{"accessToken":"NEW"}})");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(LastPath(), "/vexlers/getprofile");
    EXPECT_EQ(http->last().body, R"({"accessToken": "A1"})");
    EXPECT_EQ(comms().eventCode, 10900);
}

TEST_F(WebCommsTest, AFailedRefreshIsHandedToTheShell) {
    WebComms::RequestRefreshToken(engine());
    Answer(200, R"({"code":10904})");
    EXPECT_EQ(journal, Journal{"shell.Refresh(false,200,10904)@1"});
    EXPECT_TRUE(test.log().Contains("Invalid refresh token"));
    journal.clear();
    WebComms::RequestRefreshToken(engine());
    Answer(401, R"({"code":10903})");
    EXPECT_EQ(journal, Journal{"shell.Refresh(false,401,10903)@2"});
    EXPECT_TRUE(test.log().Contains("RequestRefreshToken error: 401"));
    journal.clear();
    WebComms::RequestRefreshToken(engine());
    Fail();
    EXPECT_EQ(journal, Journal{"shell.Refresh(true,-1,0)@3"});
}

TEST_F(WebCommsTest, CertificateAnswersTellTheShellWhetherTheEmailWent) {
    struct Case {
        int status;
        std::string body;
        std::string call;
        std::string trace;
    };
    const Case cases[] = {
        {200, R"({"code":12200,"message":"Certificate email sent"})", "shell.EmailSentSuccessfully()",
         R"({"code":12200,"message":"Certificate email sent"})"},
        {200, R"({"code":12203})", "shell.EmailFailed()", "Unknown Error Code"},
        {503, "", "shell.EmailFailed()", "SendEvent error: 503"},
    };
    for (const Case& c : cases) {
        journal.clear();
        test.log().Clear();
        WebComms::SendCertificateEmail(engine(), "ann@example.com", "Ann", "vx1");
        Answer(c.status, c.body);
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0].substr(0, journal[0].find('@')), c.call);
        EXPECT_TRUE(test.log().Contains(c.trace)) << c.trace;
    }
}

TEST_F(WebCommsTest, AnAdAnswerIsHandledOnceAndItsHashLeavesTheList) {
    WebComms::SendGetAdRequest(engine(), "1001");
    ASSERT_EQ(comms().adHashStringMap.size(), 1u);
    const std::string hash = comms().adHashStringMap[0];
    const std::string body = R"({"code":12300,"data":{"adid":"1001","Text":"Hard hats"}})";
    Answer(200, body);
    EXPECT_EQ(journal, Journal{R"(ads.ProcessReturnData({"adid":"1001","Text":"Hard hats"})@1)"});
    EXPECT_TRUE(comms().adHashStringMap.empty());
    AWSResponseModel again(false, hash, platform::HttpResponseHeaders{{"STATUS", "HTTP/1.1 200 OK"}}, body,
                           false);
    WebComms::OnAPICallFinishedCallback(engine(), again);
    EXPECT_EQ(journal.size(), 1u);
    WebComms::SendGetAdRequest(engine(), "9");
    Answer(200, R"({"code":12304})");
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(comms().adHashStringMap.empty());
}

TEST_F(WebCommsTest, SignOutDropsTheAccessTokenAndThePlayerButKeepsTheRefreshToken) {
    comms().accessToken = "A1";
    comms().accessTokenExpireTime = "soon";
    comms().refreshToken = "R1";
    recorder.vxid = "vx1";
    EXPECT_TRUE(WebComms::LoggedIn(engine()));
    WebComms::BasicLogout(engine());
    EXPECT_EQ(comms().accessToken, std::nullopt);
    EXPECT_EQ(comms().accessTokenExpireTime, std::nullopt);
    EXPECT_EQ(comms().refreshToken, "R1");
    EXPECT_EQ(journal, (Journal{"account.ClearVexler()@0", "ads.LogOut()@0"}));
    EXPECT_FALSE(WebComms::LoggedIn(engine()));
    comms().accessToken = "A1";
    EXPECT_FALSE(WebComms::LoggedIn(engine()));  // a token without a player is not a sign-in
}

TEST_F(WebCommsTest, WithoutShellAdManagerOrAccountTheAnswersAreHandledAndGoNowhere) {
    platform::UpwardCalls& calls = engine().Service<platform::UpwardCalls>();
    calls.Withdraw<ShellCalls>();
    calls.Withdraw<AdManagerCalls>();
    calls.Withdraw<AccountCalls>();
    WebComms::GetProfile(engine());
    Answer(200, R"({"code":10600})");
    EXPECT_EQ(LastPath(), "/vexlers/registergame");
    WebComms::BasicLogout(engine());
    EXPECT_TRUE(journal.empty());
}

TEST_F(WebCommsTest, ResultCodesAreReadAsTextAndAnythingElseIsZero) {
    struct Case {
        const char* body;
        int code;
    };
    for (const Case& c : {Case{R"({"code":10500})", 10500}, Case{R"({"code":"10504"})", 10504},
                          Case{R"({"code":10500.5})", 0}, Case{R"({"message":"x"})", 0}, Case{"not json", 0},
                          Case{"", 0}, Case{R"({"code":"12x"})", 0}})
        EXPECT_EQ(WebComms::ResultCodeOf(c.body), c.code) << c.body;
}

TEST_F(WebCommsTest, UnInitStopsTheDispatch) {
    WebComms::UnInit(engine());
    WebComms::statics(engine()).initialized = true;  // so that the request below does not init again
    WebComms::GetProfile(engine());
    Answer(200, R"({"code":10600})");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(APIErrorMessages::GetErrorMessage(engine(), 10600), "Unknown Error Code");
}

TEST(APIErrorMessagesTest, CodesReadAsTheirMessagesAndOthersAsTheFallback) {
    testing_support::TestEngine test;
    EXPECT_EQ(APIErrorMessages::GetErrorMessage(test.engine(), 10500), "Unknown Error Code");  // before Init
    APIErrorMessages::Init(test.engine());
    struct Case {
        int code;
        const char* message;
    };
    for (const Case& c : {Case{10500, "Log in Successful"}, Case{10705, "Game already registered"},
                          Case{10903, "Ivalid access token"}, Case{10807, "Invalid game events"},
                          Case{0, "Unknown Error Code"}, Case{12200, "Unknown Error Code"},
                          Case{12300, "Unknown Error Code"}, Case{10599, "Unknown Error Code"}})
        EXPECT_EQ(APIErrorMessages::GetErrorMessage(test.engine(), c.code), c.message) << c.code;
}

}  // namespace
