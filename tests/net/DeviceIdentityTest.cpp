#include "NetTest.h"
#include "net/GenerateUUID.h"
#include "net/GetZipCode.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "support/TemporaryFolder.h"

#include <regex>

using namespace Orvanne::Net;
using net_test::NetTest;

namespace {

TEST(GenerateUUIDTest, TheFirstStartMakesTheIdentifierAndLaterStartsKeepIt) {
    testing_support::TemporaryFolder folder;
    platform::StorageSettings settings;
    settings.dataFolder = folder.path();
    settings.credentials = platform::CredentialStorageKind::Memory;
    std::string first;
    {
        testing_support::TestEngine test;
        EXPECT_TRUE(platform::Storage::Of(test.engine()).Open(settings));
        GenerateUUID::Init(test.engine());
        first = GenerateUUID::GetUUID(test.engine());
        EXPECT_TRUE(std::regex_match(
            first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
        EXPECT_EQ(test.log().Texts(), std::vector<std::string>{first});
        EXPECT_EQ(platform::Storage::Of(test.engine()).preferences().GetInt("firstInstall"), 1);
    }
    testing_support::TestEngine second;
    EXPECT_TRUE(platform::Storage::Of(second.engine()).Open(settings));
    GenerateUUID::Init(second.engine());
    EXPECT_EQ(second.log().Texts(), std::vector<std::string>{"No UUID generated as not firstInstall"});
    EXPECT_EQ(GenerateUUID::GetUUID(second.engine()), first);
}

class GetZipCodeTest : public NetTest {
  protected:
    GetZipCodeTest() {
        GetZipCode::statics(engine()).geocodingBase = "https://geo.test";
        GetZipCode::statics(engine()).geocodingKey = "GEO-KEY";
        location = &engine().scenes().CreateObject("Location").AddComponent<GetZipCode>();
        test.Step();
    }

    static std::string Answer(std::initializer_list<std::pair<const char*, const char*>> components) {
        std::string list;
        for (const auto& [name, type] : components) {
            if (!list.empty()) list += ",";
            list += std::string(R"({"long_name":")") + name + R"(","short_name":"x","types":[")" + type +
                    R"("]})";
        }
        return R"({"status":"OK","results":[{"formatted_address":"a","address_components":[)" + list + "]}]}";
    }

    GetZipCode* location = nullptr;
};

TEST_F(GetZipCodeTest, ALookupAsksWithItsOwnCoordinatesAndKeepsThePostalCode) {
    EXPECT_EQ(location->zipCodeFromLocationServices, "-1");
    location->GetAddress(47.6062f, -122.3321f);
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_TRUE(http->last().isGet());
    EXPECT_EQ(http->last().url(),
              "https://geo.test/maps/api/geocode/json?latlng=47.6062,-122.3321&key=GEO-KEY");
    location->GetAddress(30.5f, -97.25f);
    EXPECT_EQ(http->last().url(), "https://geo.test/maps/api/geocode/json?latlng=30.5,-97.25&key=GEO-KEY");
    EXPECT_EQ(location->url, "https://geo.test/maps/api/geocode/json?latlng={lat},{long}&key=GEO-KEY");

    const std::string body = Answer({{"Seattle", "locality"}, {"98104", "postal_code"}});
    http->Respond(0, 200, body);
    test.Step();
    EXPECT_EQ(location->zipCodeFromLocationServices, "98104");
    EXPECT_EQ(test.log().Texts(), (std::vector<std::string>{"GetZipCode() data: " + body, "98104"}));
}

TEST_F(GetZipCodeTest, TheLastPostalCodeComponentWinsAndAResultWithoutOneStoresEmpty) {
    struct Case {
        std::string body;
        std::string zip;
    };
    const Case cases[] = {
        {Answer({{"11111", "postal_code"}, {"City", "locality"}, {"22222", "postal_code"}}), "22222"},
        {Answer({{"City", "locality"}}), ""},
        {R"({"status":"ZERO_RESULTS","results":[]})", "-1"},  // no results: nothing changes
        {"", "-1"},                                           // no body: nothing changes
        {"not json", "-1"},
    };
    for (const Case& c : cases) {
        location->zipCodeFromLocationServices = "-1";
        location->GetAddress(1.f, 2.f);
        http->Respond(http->sent().size() - 1, 200, c.body);
        test.Step();
        EXPECT_EQ(location->zipCodeFromLocationServices, c.zip) << c.body;
    }
}

// An error answer never gives a postal code, whatever its body holds.
TEST_F(GetZipCodeTest, AnAnswerOtherThanOkChangesNothing) {
    for (const int status : {404, 500, 302}) {
        location->zipCodeFromLocationServices = "98104";
        location->GetAddress(1.f, 2.f);
        http->Respond(http->sent().size() - 1, status, Answer({{"66666", "postal_code"}}));
        test.Step();
        EXPECT_EQ(location->zipCodeFromLocationServices, "98104") << status;
    }
}

TEST_F(GetZipCodeTest, ALookupThatIsNeverAnsweredIsGivenUpAfterItsTimeOut) {
    location->GetAddress(1.f, 2.f);
    test.StepSeconds(GetZipCode::kTimeOutSeconds - 1.f);
    EXPECT_TRUE(location->addressRoutine.IsRunning());
    test.StepSeconds(2.f);
    EXPECT_FALSE(location->addressRoutine.IsRunning());
    EXPECT_TRUE(http->last().request->aborted());
    EXPECT_EQ(location->zipCodeFromLocationServices, "-1");
    EXPECT_TRUE(test.log().Contains(platform::LogLevel::Warning,
                                    "GetZipCode(): the geocoding service did not answer within 30 s"));
}

TEST_F(GetZipCodeTest, AFailedTransferChangesNothing) {
    location->zipCodeFromLocationServices = "98104";
    location->GetAddress(1.f, 2.f);
    http->Fail(0, "no connection");
    test.Step();
    EXPECT_EQ(location->zipCodeFromLocationServices, "98104");
    EXPECT_TRUE(test.log().Contains("GetZipCode() data: "));
}

TEST_F(GetZipCodeTest, ALookupStoppedWithItsObjectGivesItsTransferUp) {
    location->GetAddress(1.f, 2.f);
    engine().scenes().Destroy(location->sceneObject());
    test.Step();
    EXPECT_TRUE(http->last().request->aborted());
}

TEST_F(GetZipCodeTest, ASecondCopyDestroysItsOwnObject) {
    auto& second = engine().scenes().CreateObject("Second").AddComponent<GetZipCode>();
    platform::Ref<platform::SceneObject> secondObject(second.sceneObject());
    test.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(GetZipCode::statics(engine()).instance.get(), location);
}

}  // namespace
