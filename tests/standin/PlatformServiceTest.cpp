#include "FaultPlan.h"
#include "PlatformService.h"
#include "StandinStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using platform::Json;
using standin::PlatformService;
using standin::ServiceAnswer;

namespace {

class PlatformServiceTest : public ::testing::Test {
  protected:
    PlatformServiceTest() {
        store = *standin::StandinStore::Open(folder / "standin.sqlite3");
        service = std::make_unique<PlatformService>(*store, [this] { return now; });
        service->SeedContent();
        account = *store->UpsertAccount("Ann@Example.com", "right", "Ann", "Lee", "98104");
    }

    static Json Body(const std::string& text) { return *platform::ParseJson(text); }
    static int Code(const ServiceAnswer& answer) {
        return static_cast<int>(answer.body.Find("code")->AsInt());
    }
    static std::string Data(const ServiceAnswer& answer, const char* member) {
        return answer.body.Find("data")->Find(member)->AsText();
    }

    ServiceAnswer Login() {
        const Json request = Body(R"({"email": "ann@example.com","password": "right"})");
        return service->Login(&request);
    }
    std::string AccessToken() { return Data(Login(), "accessToken"); }
    ServiceAnswer Call(ServiceAnswer (PlatformService::*endpoint)(const Json*), const std::string& body) {
        const Json request = Body(body);
        return (service.get()->*endpoint)(&request);
    }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<standin::StandinStore> store;
    std::unique_ptr<PlatformService> service;
    standin::Account account;
    std::int64_t now = 1'700'000'000;
};

TEST_F(PlatformServiceTest, RequestsThatLackWhatTheyNeedGetTheirKindsMissingArgumentsCode) {
    struct Case {
        std::function<ServiceAnswer(const Json*)> endpoint;
        int code;
    };
    const Case cases[] = {
        {[&](const Json* r) { return service->Login(r); }, 10501},
        {[&](const Json* r) { return service->GetProfile(r); }, 10601},
        {[&](const Json* r) { return service->RegisterGame(r); }, 10701},
        {[&](const Json* r) { return service->Event(r, "http://img"); }, 10801},
        {[&](const Json* r) { return service->RefreshToken(r); }, 10901},
        {[&](const Json* r) { return service->SendCertificateEmail(r); }, 12201},
        {[&](const Json* r) { return service->GetAd(r, "http://img"); }, 12301},
    };
    const Json empty = Body("{}");
    const Json wrongTypes =
        Body(R"({"email": 1, "password": [], "accessToken": {}, "game": null, "adid": 5})");
    for (const Case& c : cases) {
        EXPECT_EQ(Code(c.endpoint(nullptr)), c.code);  // a body that was no JSON object
        EXPECT_EQ(Code(c.endpoint(&empty)), c.code);
        EXPECT_EQ(Code(c.endpoint(&wrongTypes)), c.code);
    }
}

TEST_F(PlatformServiceTest, SignInChecksTheAddressAndThePasswordAndGivesTwoTokens) {
    EXPECT_EQ(Code(Call(&PlatformService::Login, R"({"email": "bo@example.com","password": "right"})")),
              10503);
    EXPECT_EQ(Code(Call(&PlatformService::Login, R"({"email": "ann@example.com","password": "wrong"})")),
              10504);
    const ServiceAnswer answer = Login();
    EXPECT_EQ(Code(answer), 10500);
    EXPECT_EQ(Data(answer, "accessToken").size(), 64u);
    EXPECT_NE(Data(answer, "accessToken"), Data(answer, "refreshToken"));
    EXPECT_EQ(Data(answer, "expireDate"), "2023-11-14T23:13:20Z");
}

TEST_F(PlatformServiceTest, TheProfileNeedsAnAccessTokenThatHasNotExpired) {
    const std::string token = AccessToken();
    const ServiceAnswer profile = Call(&PlatformService::GetProfile, R"({"accessToken": ")" + token + "\"}");
    EXPECT_EQ(Code(profile), 10600);
    EXPECT_EQ(Data(profile, "email"), "ann@example.com");
    EXPECT_EQ(Data(profile, "vxid"), account.vxid);
    EXPECT_EQ(Data(profile, "zipCode"), "98104");
    EXPECT_EQ(Code(Call(&PlatformService::GetProfile, R"({"accessToken": "made-up"})")), 10603);
    now += 2 * 60 * 60;
    EXPECT_EQ(Code(Call(&PlatformService::GetProfile, R"({"accessToken": ")" + token + "\"}")), 10603);
}

TEST_F(PlatformServiceTest, ARefreshKeepsTheHeldAccessTokenValidAndNeedsTheSamePlayersRefreshToken) {
    const ServiceAnswer signIn = Login();
    const std::string access = Data(signIn, "accessToken");
    const std::string refresh = Data(signIn, "refreshToken");
    now += 2 * 60 * 60;  // the access token has expired
    const std::string other = [&] {
        store->UpsertAccount("bo@example.com", "pw", "Bo", "Ek", "1");
        return Data(Call(&PlatformService::Login, R"({"email": "bo@example.com","password": "pw"})"),
                    "refreshToken");
    }();
    const auto refreshWith = [&](const std::string& a, const std::string& r) {
        return Code(Call(&PlatformService::RefreshToken,
                         R"({"accessToken": ")" + a + R"(","refreshToken": ")" + r + "\"}"));
    };
    EXPECT_EQ(refreshWith("made-up", refresh), 10903);
    EXPECT_EQ(refreshWith(access, other), 10904);
    EXPECT_EQ(refreshWith(access, access), 10904);
    EXPECT_EQ(refreshWith(access, refresh), 10900);
    EXPECT_EQ(Code(Call(&PlatformService::GetProfile, R"({"accessToken": ")" + access + "\"}")), 10600);
}

TEST_F(PlatformServiceTest, RegistrationThenBadgeEventsAwardEachBadgeOnce) {
    const std::string token = AccessToken();
    const std::string badgeEvent =
        R"({"accessToken": ")" + token +
        R"(","game": "orvannegames.pzr","events":[{"event":"issueSpotterChange","data": {"issueSpotterCompleted":true}},)"
        R"({"event":"eyeForDetailChange","data": {"eyeForDetailCompleted":false}}]})";
    const auto event = [&](const std::string& body) {
        const Json request = Body(body);
        return service->Event(&request, "http://img");
    };
    EXPECT_EQ(Code(event(badgeEvent)), 10805);  // not registered yet
    const std::string registration = R"({"accessToken": ")" + token + R"(","game": "orvannegames.pzr"})";
    EXPECT_EQ(Code(Call(&PlatformService::RegisterGame, registration)), 10700);
    EXPECT_EQ(Code(Call(&PlatformService::RegisterGame, registration)), 10705);
    EXPECT_EQ(
        Code(Call(&PlatformService::RegisterGame, R"({"accessToken": ")" + token + R"(","game": "other"})")),
        10704);

    const ServiceAnswer first = event(badgeEvent);
    EXPECT_EQ(Code(first), 10800);
    EXPECT_EQ(
        first.body.Find("data")->Dump(),
        R"([{"badge":{"title":"Issue Spotter","description":"Spotted the issue in a construction scene.",)"
        R"("image":"http://img/images/badges/issueSpotter.png","title_sp":"Detector de problemas",)"
        R"("description_sp":"Detectaste el problema en una escena de obra."}}])");
    EXPECT_EQ(event(badgeEvent).body.Find("data")->size(), 0u);
    EXPECT_EQ(Code(event(R"({"accessToken": ")" + token + R"(","game": "orvannegames.pzr","events":{}})")),
              10802);
    EXPECT_EQ(Code(event(R"({"accessToken": ")" + token +
                         R"(","game": "orvannegames.pzr","events":[{"event":1}]})")),
              10807);
    EXPECT_EQ(
        Code(event(
            R"({"accessToken": ")" + token +
            R"(","game": "orvannegames.pzr","events":[{ "event": "appOpened", "data" : {"opened": true}}]})")),
        10800);
    ASSERT_EQ(store->Events().size(), 1u);
    EXPECT_EQ(store->Events()[0].data, R"({"opened":true})");
}

TEST_F(PlatformServiceTest, ACertificateGoesOnlyToTheAddressOfThePlayerItNames) {
    const auto certificate = [&](const std::string& email, const std::string& vxid, const std::string& game) {
        return Code(Call(&PlatformService::SendCertificateEmail,
                         R"({"email": ")" + email + R"(","firstName": "Ann","vxid": ")" + vxid +
                             R"(","gameID": ")" + game + "\"}"));
    };
    EXPECT_EQ(certificate("ann@example.com", "vx-unknown", "all"), 12204);
    EXPECT_EQ(certificate("someone@else.com", account.vxid, "all"), 12203);
    EXPECT_EQ(certificate("ann@example.com", account.vxid, "nope"), 12205);
    EXPECT_EQ(certificate("ANN@example.com", account.vxid, "all"), 12200);
    ASSERT_EQ(store->Outbox().size(), 1u);
    EXPECT_EQ(store->Outbox()[0].to, "ann@example.com");
}

TEST_F(PlatformServiceTest, AnAdForThePostalCodeWinsOverTheGeneralOne) {
    const auto ad = [&](const std::string& body) {
        const Json request = Body(body);
        return service->GetAd(&request, "http://img");
    };
    EXPECT_EQ(Data(ad(R"({"game": "g","adid": "1001","zip": "98104"})"), "Text"),
              "Seattle crews: safety gear delivered today.");
    const ServiceAnswer general = ad(R"({"game": "g","adid": "1001","zip": "-1"})");
    EXPECT_EQ(Data(general, "Text"), "Hard hats and vests for every crew.");
    EXPECT_EQ(Data(general, "URL2"), "http://img/images/ads/large-1001.png");
    EXPECT_EQ(Code(ad(R"({"game": "g","adid": "7","zip": ""})")), 12304);
    EXPECT_EQ(Code(ad(R"({"game": "g","adid": "1001' OR '1'='1","zip": ""})")), 12304);
}

TEST_F(PlatformServiceTest, ReverseGeocodingAnswersTheNearestKnownPlace) {
    const auto status = [&](std::string_view latlng, std::string_view key) {
        return service->Geocode(latlng, key, "KEY").Find("status")->AsText();
    };
    EXPECT_EQ(status("47.6,-122.3", "wrong"), "REQUEST_DENIED");
    EXPECT_EQ(status("47.6,-122.3", ""), "REQUEST_DENIED");
    EXPECT_EQ(status("north,east", "KEY"), "INVALID_REQUEST");
    EXPECT_EQ(status("91,0", "KEY"), "INVALID_REQUEST");
    EXPECT_EQ(status("-60,60", "KEY"), "ZERO_RESULTS");
    const Json seattle = service->Geocode("47.61,-122.33", "KEY", "KEY");
    EXPECT_EQ(seattle.Find("status")->AsText(), "OK");
    const Json& components = *(*seattle.Find("results"))[0].Find("address_components");
    EXPECT_EQ(components[components.size() - 1].Dump(),
              R"({"long_name":"98104","short_name":"98104","types":["postal_code"]})");
}

TEST(FaultPlanTest, FaultsReadFromTheCommandLineAndApplyAsManyTimesAsCounted) {
    const auto parsed = standin::FaultPlan::Parse("/vexlers/login:status=500,count=2");
    ASSERT_TRUE(parsed) << parsed.error().message();
    standin::FaultPlan plan;
    plan.Set(parsed->first, parsed->second);
    plan.Set("/images/*", standin::Fault::Drop());
    EXPECT_EQ(plan.Take("/vexlers/login")->status, 500);
    EXPECT_TRUE(plan.Take("/vexlers/login"));
    EXPECT_FALSE(plan.Take("/vexlers/login"));
    EXPECT_TRUE(plan.Take("/images/badges/a.png")->drop);
    EXPECT_FALSE(plan.Take("/vexlers/getprofile"));
    EXPECT_EQ(standin::FaultPlan::Parse("/a:redirect=http://x/?a=1,b=2")->second.redirect,
              "http://x/?a=1,b=2");
    for (const char* text : {"/a", "a:drop", "/a:status=99", "/a:delay=-1", "/a:wobble", "/a:count=2",
                             "/a:status=500,chance=0", "/a:status=500,chance=1.5"})
        EXPECT_FALSE(standin::FaultPlan::Parse(text)) << text;
}

TEST(FaultPlanTest, AFaultByChanceHitsAboutItsShareAndAPickingOneHitsWithOneKindAtATime) {
    const auto parsed = standin::FaultPlan::Parse("/vexlers/*:chance=0.3,pick,delay=12,status=500,malformed");
    ASSERT_TRUE(parsed) << parsed.error().message();
    standin::FaultPlan plan;
    plan.Seed(7);
    plan.Set(parsed->first, parsed->second);
    int hits = 0, delays = 0, statuses = 0, malformed = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto fault = plan.Take("/vexlers/event");
        if (!fault) continue;
        ++hits;
        const int kinds = (fault->delaySeconds > 0) + (fault->status != 0) + fault->malformed;
        EXPECT_EQ(kinds, 1);
        delays += fault->delaySeconds == 12;
        statuses += fault->status == 500;
        malformed += fault->malformed;
    }
    EXPECT_NEAR(hits / 2000.0, 0.3, 0.05);
    for (const int kind : {delays, statuses, malformed})
        EXPECT_GT(kind, hits / 5);
}

}  // namespace
