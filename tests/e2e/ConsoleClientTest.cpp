// The console client and the stand-in, both as the real programs, talking over loopback.

#include "Standin.h"
#include "Subprocess.h"
#include "platform/data/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/EncryptedFileCredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

using e2e::ProcessResult;
using e2e::StandinProcess;
using e2e::Subprocess;
using platform::Json;

namespace {

class ConsoleClientTest : public ::testing::Test {
  protected:
    explicit ConsoleClientTest(const std::vector<std::string>& standinArguments = {})
        : standin(standinArguments) {}

    void SetUp() override { ASSERT_TRUE(standin.ready()); }

    ProcessResult Brelvox(const std::vector<std::string>& arguments, const std::string& input = {}) {
        std::vector<std::string> argv = {
            BRELVOX_BINARY,         "--settings", standin.settingsFile(),          "--data-dir",
            client.path().string(), "--log-file", (client / "client.log").string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return Subprocess::Run(argv, input);
    }
    ProcessResult SignIn() {
        return Brelvox({"login", standin.Info("demoEmail")}, standin.Info("demoPassword") + "\n");
    }

    static std::vector<Json> Lines(const std::string& out) {
        std::vector<Json> lines;
        std::istringstream stream(out);
        for (std::string line; std::getline(stream, line);) {
            auto parsed = platform::ParseJson(line);
            EXPECT_TRUE(parsed) << line;
            if (parsed) lines.push_back(*parsed);
        }
        return lines;
    }
    // "kind status code through" for each answer line, badges as "badge TITLE IMAGE".
    static std::vector<std::string> Summary(const std::string& out) {
        std::vector<std::string> summary;
        for (const Json& line : Lines(out)) {
            if (const Json* badge = line.Find("badge")) {
                summary.push_back("badge " + badge->Find("title")->AsText() + " " +
                                  badge->Find("image")->AsText());
                continue;
            }
            std::string text = line.Find("request")->AsText();
            for (const char* member : {"status", "code", "through"}) {
                if (const Json* value = line.Find(member)) text += " " + value->AsText();
            }
            summary.push_back(text);
        }
        return summary;
    }

    std::optional<std::string> StoredCredential(const std::string& key) {
        platform::Log log(platform::Log::Console::None);
        return platform::EncryptedFileCredentialStore(platform::DataFiles(client.path()), log).Get(key);
    }

    StandinProcess standin;
    testing_support::TemporaryFolder client;
};

TEST_F(ConsoleClientTest, ASignInFromAFreshDeviceRunsTheWholeChainToTheQueuedBadges) {
    {
        // Progress made on this device before anyone signed in goes to the first player.
        platform::Log log(platform::Log::Console::None);
        platform::PreferenceStore(client / "preferences.sqlite3", log).SetInt("issueSpotter", 1);
    }
    const ProcessResult result = SignIn();
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(
        Summary(result.out),
        (std::vector<std::string>{"login 200 10500 true", "profile 200 10600 true", "register 200 10700 true",
                                  "badge-event 200 10800 true", "badge Issue Spotter 256x256"}));
    const Json badge = *Lines(result.out).back().Find("badge");
    EXPECT_EQ(badge.Find("title_sp")->AsText(), "Detector de problemas");
    EXPECT_EQ(Lines(result.out)[0].Find("message")->AsText(), "Log in Successful");

    // The tokens went to the protected storage, and no line of the log or the output shows them.
    const auto access = StoredCredential("accessToken");
    const auto refresh = StoredCredential("refreshToken");
    ASSERT_TRUE(access && refresh);
    EXPECT_EQ(access->size(), 64u);
    const std::string log = client.Read("client.log");
    EXPECT_NE(log.find("Login Request: {\"email\": \"demo@example.com\",\"password\": \"\"}"),
              std::string::npos);
    for (const std::string& secret : {standin.Info("demoPassword"), *access, *refresh}) {
        EXPECT_EQ(log.find(secret), std::string::npos);
        EXPECT_EQ(result.out.find(secret), std::string::npos);
        EXPECT_EQ(client.Read("credentials.sealed").find(secret), std::string::npos);
    }
}

TEST_F(ConsoleClientTest, TheStoredTokensSignInAgainThroughTheRefresh) {
    ASSERT_EQ(SignIn().exitCode, 0);
    const ProcessResult result = Brelvox({"refresh"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Summary(result.out),
              (std::vector<std::string>{"refresh 200 10900 true", "profile 200 10600 true",
                                        "register 200 10705 true", "badge-event 200 10800 true"}));
}

TEST_F(ConsoleClientTest, AWrongPasswordIsReportedAndLeavesNoTokens) {
    const ProcessResult result = Brelvox({"login", standin.Info("demoEmail")}, "not-the-password\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(Summary(result.out), std::vector<std::string>{"login 200 10504 true"});
    EXPECT_EQ(Lines(result.out)[0].Find("message")->AsText(), "Invalid password");
    EXPECT_NE(result.err.find("Login Error: Invalid password"), std::string::npos);
    EXPECT_EQ(StoredCredential("accessToken").value_or(""), "");
    EXPECT_EQ(Brelvox({"refresh"}).exitCode, 1);
}

TEST_F(ConsoleClientTest, SignOutEmptiesTheAccessTokenAndKeepsTheRefreshToken) {
    ASSERT_EQ(SignIn().exitCode, 0);
    const ProcessResult logout = Brelvox({"logout"});
    EXPECT_EQ(logout.exitCode, 0);
    EXPECT_EQ(StoredCredential("accessToken"), "");
    EXPECT_EQ(StoredCredential("refreshToken").value_or("").size(), 64u);
    const ProcessResult refresh = Brelvox({"refresh"});
    EXPECT_EQ(refresh.exitCode, 1);
    EXPECT_NE(refresh.err.find("no stored sign-in"), std::string::npos);
}

// On a full disk a command that must keep credentials says that it could not, and ends with status 1.
TEST_F(ConsoleClientTest, ASignInWhoseTokensCannotBeKeptEndsWithStatusOne) {
    ProcessResult login;
    {
        testing_support::FullDisk full;
        login = SignIn();
    }
    EXPECT_EQ(login.exitCode, 1);
    EXPECT_EQ(Summary(login.out)[0], "login 200 10500 true");
    EXPECT_NE(
        login.err.find("brelvox: the sign-in went through, but its tokens cannot be kept on this device ("),
        std::string::npos)
        << login.err;
    const ProcessResult refresh = Brelvox({"refresh"});
    EXPECT_EQ(refresh.exitCode, 1);
    EXPECT_NE(refresh.err.find("no stored sign-in"), std::string::npos);
}

TEST_F(ConsoleClientTest, ASignOutThatCannotBeKeptEndsWithStatusOne) {
    ASSERT_EQ(SignIn().exitCode, 0);
    const auto before = StoredCredential("accessToken");
    ProcessResult logout;
    {
        testing_support::FullDisk full;
        logout = Brelvox({"logout"});
    }
    EXPECT_EQ(logout.exitCode, 1);
    EXPECT_NE(logout.err.find("brelvox: the stored sign-in cannot be removed from this device: "),
              std::string::npos)
        << logout.err;
    EXPECT_EQ(logout.out.find("signedOut"), std::string::npos) << logout.out;
    EXPECT_EQ(StoredCredential("accessToken"), before);
}

TEST_F(ConsoleClientTest, CertificateEmailsReachTheOutboxWithTheGameTheyName) {
    ASSERT_EQ(SignIn().exitCode, 0);
    const ProcessResult all = Brelvox({"certificate"});
    EXPECT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(Summary(all.out),
              (std::vector<std::string>{"profile 200 10600 true", "register 200 10705 true",
                                        "certificate 200 12200 true", "badge-event 200 10800 true"}));
    EXPECT_EQ(Brelvox({"certificate", "--all"}).exitCode, 0);
    const auto outbox = standin.Admin("/admin/outbox");
    ASSERT_TRUE(outbox);
    const Json& emails = *outbox->Find("emails");
    ASSERT_EQ(emails.size(), 2u);
    EXPECT_EQ(emails[0].Find("to")->AsText(), "demo@example.com");
    EXPECT_EQ(emails[0].Find("firstName")->AsText(), "Dana");
    EXPECT_EQ(emails[0].Find("gameID")->AsText(), "all");
    EXPECT_EQ(emails[1].Find("gameID")->AsText(), "orvannegames.pzr");
}

TEST_F(ConsoleClientTest, DataEventsReachThePlatformWithTheirValues) {
    ASSERT_EQ(SignIn().exitCode, 0);
    ASSERT_EQ(Brelvox({"register"}).exitCode, 0);
    const ProcessResult result =
        Brelvox({"data-event", "levelDone", "score=12", "won=True", "note=Well done"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Summary(result.out), std::vector<std::string>{"data-event 200 10800 true"});
    const auto events = standin.Admin("/admin/events");
    ASSERT_TRUE(events);
    const Json& list = *events->Find("events");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Find("event")->AsText(), "levelDone");
    EXPECT_EQ(list[0].Find("data")->Dump(), R"({"score":12,"won":true,"note":"well done"})");
}

TEST_F(ConsoleClientTest, AdsComeForEachIdWithTheirImagesOnTheStandin) {
    const ProcessResult result = Brelvox({"ad", "9999", "1001"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Summary(result.out), (std::vector<std::string>{"ad 200 12304 true", "ad 200 12300 true"}));
    const Json ad = *Lines(result.out)[1].Find("data");
    EXPECT_EQ(ad.Find("adid")->AsText(), "1001");
    EXPECT_EQ(ad.Find("Text")->AsText(), "Hard hats and vests for every crew.");
    EXPECT_EQ(ad.Find("URL")->AsText(), standin.baseUrl() + "/images/ads/tray-1001.png");
}

TEST_F(ConsoleClientTest, TheGeocodingLookupFindsThePostalCodeOfAKnownPlace) {
    struct Case {
        const char* lat;
        const char* lon;
        std::string zip;
        int exitCode;
    };
    for (const Case& c : {Case{"47.61", "-122.33", "98104", 0}, Case{"40.41", "-3.70", "28013", 0},
                          Case{"0.1", "-140.1", "", 1}, Case{"-60", "60", "-1", 1}}) {
        const ProcessResult result = Brelvox({"geocode", "--", c.lat, c.lon});
        EXPECT_EQ(result.exitCode, c.exitCode) << c.lat << " " << result.err;
        const auto lines = Lines(result.out);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Find("zip")->AsText(), c.zip);
    }
}

TEST_F(ConsoleClientTest, FaultsOfTheServiceShowInTheAnswersAndTheExitStatus) {
    struct Case {
        std::string fault;
        std::string summary;
        std::string shellMessage;
    };
    const Case cases[] = {
        {R"({"endpoint":"/vexlers/login","status":500,"count":1})", "login 500 0 true", "Login error: 500"},
        {R"({"endpoint":"/vexlers/login","malformed":true,"count":1})", "login 200 0 true",
         "Login Error: Unknown Error Code"},
        {R"({"endpoint":"/vexlers/login","drop":true,"count":1})", "login -1 0 false", "Timeout"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(standin.Admin("/admin/faults", c.fault));
        const ProcessResult result = SignIn();
        EXPECT_EQ(result.exitCode, 1) << c.fault;
        EXPECT_EQ(Summary(result.out), std::vector<std::string>{c.summary}) << c.fault;
        EXPECT_NE(result.err.find(c.shellMessage), std::string::npos) << result.err;
    }
    EXPECT_EQ(SignIn().exitCode, 0);  // each fault applied once
}

// The exit status is the command's own outcome, whatever the answers after it say.
TEST_F(ConsoleClientTest, TheExitStatusIsTheOutcomeOfTheCommandItself) {
    ASSERT_EQ(SignIn().exitCode, 0);
    ASSERT_TRUE(
        standin.Admin("/admin/faults", R"({"endpoint":"/vexlers/sendcertificateemail","status":500})"));
    const ProcessResult certificate = Brelvox({"certificate"});
    EXPECT_EQ(certificate.exitCode, 1) << certificate.out;  // the badge event after it went through
    EXPECT_NE(certificate.err.find("the certificate e-mail was not sent"), std::string::npos);
    ASSERT_TRUE(standin.Admin("/admin/faults", R"({"endpoint":"/vexlers/sendcertificateemail"})"));

    // A sign-in answer without tokens is no sign-in.
    ASSERT_TRUE(standin.Admin("/admin/faults", R"({"endpoint":"/vexlers/login","count":1,)"
                                               R"("body":"{\"code\":10500,\"data\":{}}"})"));
    const ProcessResult tokenless = SignIn();
    EXPECT_EQ(tokenless.exitCode, 1) << tokenless.out;
    EXPECT_NE(tokenless.err.find("Login Error: the answer carries no access token"), std::string::npos);

    // An error answer of the geocoding service holds no postal code, whatever its body says.
    const std::string place = R"({"status":"OK","results":[{"address_components":[)"
                              R"({"long_name":"66666","types":["postal_code"]}]}]})";
    Json fault = Json::MakeObject();
    fault.AddMember("endpoint", "/maps/api/geocode/json");
    fault.AddMember("status", 500);
    fault.AddMember("body", place);
    ASSERT_TRUE(standin.Admin("/admin/faults", fault.Dump()));
    const ProcessResult geocode = Brelvox({"geocode", "47.61", "-122.33"});
    EXPECT_EQ(geocode.exitCode, 1);
    ASSERT_EQ(Lines(geocode.out).size(), 1u);
    EXPECT_EQ(Lines(geocode.out)[0].Find("zip")->AsText(), "-1");
}

TEST_F(ConsoleClientTest, WithTheCacheADataEventThatDidNotGetThroughIsReplayedLater) {
    ASSERT_EQ(SignIn().exitCode, 0);
    ASSERT_TRUE(standin.Admin("/admin/faults", R"({"endpoint":"/vexlers/event","drop":true,"count":1})"));
    const ProcessResult result = Brelvox({"--cache", "data-event", "appOpened", "opened=true"});
    EXPECT_EQ(Summary(result.out), std::vector<std::string>{"data-event -1 0 false"});
    const auto events = standin.Admin("/admin/events");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->Find("events")->size(), 1u);  // the replay got it there
    EXPECT_EQ((*events->Find("events"))[0].Find("event")->AsText(), "appOpened");
    EXPECT_TRUE(client.Read("request-cache.json").rfind("BXRC1\n", 0) == 0);
}

// A console client killed (SIGKILL) while it replays a cached event loses nothing: the event is still
// in the cache, and the next run delivers it.
TEST_F(ConsoleClientTest, AKillDuringAReplayLosesNoCachedEvent) {
    ASSERT_EQ(SignIn().exitCode, 0);
    ASSERT_TRUE(standin.Admin("/admin/faults", R"({"endpoint":"/vexlers/event","drop":true,"count":1})"));
    std::vector<std::string> argv = {
        BRELVOX_BINARY, "--settings", standin.settingsFile(), "--data-dir", client.path().string(), "--cache",
        "data-event",   "appOpened",  "opened=true"};
    {
        Subprocess first(argv);
        ASSERT_TRUE(first.WaitForOutput("\"through\":false", std::chrono::seconds(30)));
        // The event is cached; its replay leaves a second later and hangs at the service.
        ASSERT_TRUE(standin.Admin("/admin/faults", R"({"endpoint":"/vexlers/event","delay":120,"count":1})"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        first.Kill();
    }
    argv.back() = "level=1";
    argv[argv.size() - 2] = "levelDone";
    const ProcessResult second = Subprocess::Run(argv);
    EXPECT_EQ(Summary(second.out), std::vector<std::string>{"data-event 200 10800 true"});
    const auto events = standin.Admin("/admin/events");
    ASSERT_TRUE(events);
    std::vector<std::string> names;
    for (const Json& event : events->Find("events")->AsArray())
        names.push_back(event.Find("event")->AsText());
    EXPECT_EQ(names, (std::vector<std::string>{"levelDone", "appOpened"}));
}

// What the user can act on is told as such: a refused certificate is not a time-out, and an authority
// file that cannot be read stops the client before anything is sent.
TEST(ConsoleClientSecureTest, ARefusedCertificateAndAMissingAuthorityFileAreToldAsSuch) {
    const std::string certificates = TEST_CERTIFICATES;
    StandinProcess secure(
        {"--cert", certificates + "/localhost.pem", "--key", certificates + "/localhost.key"});
    ASSERT_TRUE(secure.ready());
    testing_support::TemporaryFolder client;
    const std::vector<std::string> login = {BRELVOX_BINARY,    "--settings",           secure.settingsFile(),
                                            "--data-dir",      client.path().string(), "login",
                                            "demo@example.com"};
    const ProcessResult refused = Subprocess::Run(login, "password\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("did not get through: the server's certificate was refused (SSL certificate "
                               "problem: unable to get local issuer certificate)"),
              std::string::npos)
        << refused.err;

    const ProcessResult noAuthorities =
        Subprocess::Run(login, "password\n", {"BRELVOX_CA_FILE=" + (client / "missing-ca.pem").string()});
    EXPECT_EQ(noAuthorities.exitCode, 2);
    EXPECT_NE(noAuthorities.err.find("Cannot read the certificate authorities in " +
                                     (client / "missing-ca.pem").string()),
              std::string::npos)
        << noAuthorities.err;
    EXPECT_EQ(noAuthorities.out, "");
}

TEST_F(ConsoleClientTest, BadArgumentsEndWithStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"login"}, {"geocode", "100", "0"}, {"data-event", "name", "no-equals-sign"}, {"fly"},
    };
    for (const auto& arguments : cases)
        EXPECT_EQ(Brelvox(arguments).exitCode, 2) << (arguments.empty() ? "" : arguments[0]);
    EXPECT_EQ(Brelvox({"login", "demo@example.com"}, "").exitCode, 2);  // no password on standard input
    const ProcessResult noSettings =
        Subprocess::Run({BRELVOX_BINARY, "--data-dir", client.path().string(), "profile"});
    EXPECT_EQ(noSettings.exitCode, 2);
    EXPECT_NE(noSettings.err.find("no API base address"), std::string::npos);
}

TEST_F(ConsoleClientTest, TheApiBaseOptionOverridesTheSettings) {
    const ProcessResult result =
        Brelvox({"--api-base", "http://127.0.0.1:1", "login", "demo@example.com"}, "password\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(Summary(result.out), std::vector<std::string>{"login -1 0 false"});
}

}  // namespace
