#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "net/GetZipCode.h"
#include "net/WebComms.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace Orvanne::Net;

namespace {

class DeploymentSettingsTest : public ::testing::Test {
  protected:
    DeploymentSettings::Environment Environment() {
        return [this](const char* name) -> std::optional<std::string> {
            const auto found = variables.find(name);
            if (found == variables.end()) return std::nullopt;
            return found->second;
        };
    }
    std::optional<DeploymentSettings> Load(const std::string& apiBase = {}) {
        return Kept(DeploymentSettings::Load((folder / "settings.json").string(), apiBase, Environment()));
    }
    // The settings, or none with the failure in `error`.
    std::optional<DeploymentSettings> Kept(platform::Result<DeploymentSettings> loaded) {
        if (loaded) return *std::move(loaded);
        error = loaded.error().message();
        return std::nullopt;
    }

    testing_support::TemporaryFolder folder;
    std::map<std::string, std::string> variables;
    std::string error;
};

TEST_F(DeploymentSettingsTest, TheFileIsOverriddenByTheEnvironmentAndThatByTheCommandLine) {
    folder.Write("settings.json", R"({"apiBase": "https://file.example/", "apiKey": "FILEKEY",
        "profileSite": "https://profile.example", "geocodingBase": "https://geo.example",
        "geocodingKey": "GEO", "traceApiCalls": true})");
    auto settings = Load();
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->apiBase, "https://file.example");  // no trailing slash
    EXPECT_EQ(settings->apiKey, "FILEKEY");
    EXPECT_TRUE(settings->traceApiCalls);

    variables = {{"BRELVOX_API_BASE", "https://env.example"},
                 {"BRELVOX_API_KEY", "ENVKEY"},
                 {"BRELVOX_GEOCODING_KEY", "ENVGEO"},
                 {"BRELVOX_PROFILE_SITE", ""}};
    settings = Load();
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->apiBase, "https://env.example");
    EXPECT_EQ(settings->apiKey, "ENVKEY");
    EXPECT_EQ(settings->geocodingKey, "ENVGEO");
    EXPECT_EQ(settings->profileSite, "https://profile.example");  // an empty variable changes nothing

    settings = Load("http://127.0.0.1:8080");
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->apiBase, "http://127.0.0.1:8080");
}

TEST_F(DeploymentSettingsTest, WrongValuesAreRefusedWithAReason) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"apiBase": "ftp://file.example"})", "apiBase must be an http or https address"},
        {R"({"apiKey": 12})", "\"apiKey\""},
        {R"({"requestCache": "yes"})", "\"requestCache\""},
        {R"({"maxImagePixels": 0})", "\"maxImagePixels\""},
        {R"({"maxImagePixels": "many"})", "\"maxImagePixels\""},
        {R"({"credentialStorage": "plain"})", "credentialStorage must be"},
        {R"({"lrsEndpoint": "lrs.example.com/xapi"})", "lrsEndpoint must be an http or https address"},
        {R"({"lrsEndpoint": "https://key:secret@lrs.example.com/xapi"})", "lrsEndpoint must not hold a key"},
        {R"([1, 2])", "is not a JSON object"},
        {R"({"apiBase": )", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        folder.Write("settings.json", c.file);
        error.clear();
        EXPECT_FALSE(Load()) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    error.clear();
    EXPECT_FALSE(Kept(DeploymentSettings::Load((folder / "missing.json").string(), "", Environment())));
    EXPECT_NE(error.find("cannot read the settings file"), std::string::npos);
    EXPECT_FALSE(Kept(DeploymentSettings::Load("", "javascript:alert(1)", Environment())));
}

// A settings file the user names may be a link to the real one; one the program found in its own folder
// is read only when it is no link.
TEST_F(DeploymentSettingsTest, ALinkIsReadOnlyWhenTheUserNamedIt) {
    folder.Write("real.json", R"({"apiBase": "https://api.example.com"})");
    std::filesystem::create_symlink(folder / "real.json", folder / "settings.json");
    const std::string link = (folder / "settings.json").string();
    const auto named =
        Kept(DeploymentSettings::Load(link, "", Environment(), platform::SymbolicLinks::Follow));
    ASSERT_TRUE(named) << error;
    EXPECT_EQ(named->apiBase, "https://api.example.com");
    EXPECT_FALSE(Kept(DeploymentSettings::Load(link, "", Environment(), platform::SymbolicLinks::Refuse)));
    EXPECT_NE(error.find(link + " is a symbolic link, not a regular file"), std::string::npos) << error;
}

TEST_F(DeploymentSettingsTest, ApplyingGivesTheValuesToTheWrapperTheClientAndTheLocationLookup) {
    testing_support::TestEngine test;
    test.engine().AddService<DeploymentSettings>();
    WebComms::Init(test.engine());
    EXPECT_FALSE(WebComms::statics(test.engine()).isCacheGameData);  // only a setting turns it on
    DeploymentSettings settings;
    settings.apiBase = "https://api.example";
    settings.apiKey = "KEY";
    settings.geocodingBase = "https://geo.example";
    settings.geocodingKey = "GEO";
    settings.requestCache = true;
    settings.Apply(test.engine());
    EXPECT_EQ(AWSWrapper::statics(test.engine()).rootUrl, "https://api.example");
    EXPECT_EQ(AWSWrapper::statics(test.engine()).apiKey, "KEY");
    EXPECT_TRUE(AWSWrapper::statics(test.engine()).isCache);
    EXPECT_TRUE(WebComms::statics(test.engine()).isCacheGameData);
    EXPECT_EQ(*WebComms::statics(test.engine())._headers.Find("x-api-key"), "KEY");
    EXPECT_EQ(GetZipCode::statics(test.engine()).geocodingKey, "GEO");
    folder.Write("written.json", settings.ToJsonText());
    const auto read = Kept(DeploymentSettings::Load((folder / "written.json").string(), "", {}));
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->apiKey, "KEY");
    EXPECT_TRUE(read->requestCache);
}

}  // namespace
