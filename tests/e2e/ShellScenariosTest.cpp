// The game with the platform shell on top, headless, driven by its automation scripts against the
// real stand-in service on loopback: what a player does with the shell, start to end.

#include "Standin.h"
#include "Subprocess.h"
#include "platform/runtime/Log.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

using e2e::ProcessResult;
using e2e::StandinProcess;
using e2e::Subprocess;

namespace {

// The scene the shell sits on in these runs.
constexpr const char* kScene = "ShellDemo";

// Script lines that open the sign-in form and sign in with `password`.
std::string SignInLines(const std::string& email, const std::string& password) {
    return "wait 1.5\n"
           "tap BrelvoxShell/Top/MainButton\n"
           "wait 0.5\n"
           "set-text BrelvoxShell/Windows/SignInPanel/Email " +
           email +
           "\n"
           "set-text BrelvoxShell/Windows/SignInPanel/Password " +
           password +
           "\n"
           "tap BrelvoxShell/Windows/SignInPanel/SignInButton\n";
}

class ShellScenarios : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(standin.ready()); }

    // One run of the game on the stand-in with this script; every run of a test shares the data folder,
    // as runs of the app on one device do.
    // A paced run keeps game time with the clock, as a player's does; an unpaced one (a whole game run)
    // is many times faster, and waits for the service only where the script says so.
    ProcessResult Play(const std::string& script, const std::vector<std::string>& extra = {},
                       const char* scene = kScene, bool paced = true) {
        const auto file = (folder / ("run" + std::to_string(++runs) + ".script")).string();
        std::ofstream(file) << script;
        std::vector<std::string> argv = {
            INSPECTION_GAME,        "--assets",   assets,       "--scene",     scene,
            "--headless",           "--dt",       "0.0166667",  "--no-splash", "--settings",
            standin.settingsFile(), "--data-dir", dataFolder(), "--script",    file};
        if (paced) argv.push_back("--paced");
        argv.insert(argv.end(), extra.begin(), extra.end());
        ProcessResult result = Subprocess::Run(argv, {}, {}, std::chrono::seconds(120));
        log += result.out;
        return result;
    }
    std::string dataFolder() const { return (folder / "data").string(); }
    std::string email() const { return standin.Info("demoEmail"); }
    std::string password() const { return standin.Info("demoPassword"); }
    std::string SignIn() const { return SignInLines(email(), password()); }

    // The sign-in tokens the game keeps for the next start, read from the protected credential storage
    // as the game reads it: the access token, then the refresh token.
    std::vector<std::string> StoredTokens() const {
        platform::Log quiet(platform::Log::Console::None);
        const platform::DataFiles files{std::filesystem::path(dataFolder())};
        const auto store = platform::CredentialStore::Open(platform::CredentialStorageKind::Automatic, files,
                                                           "inspection-game", quiet);
        std::vector<std::string> tokens;
        for (const char* key : {"accessToken", "refreshToken"})
            tokens.push_back(store->Get(key).value_or(""));
        return tokens;
    }

    // Sets preferences in the data folder before a run, as earlier play on the device left them.
    void SeedPreference(const std::string& key, int value) {
        std::filesystem::create_directories(dataFolder());
        platform::Log quiet;
        platform::PreferenceStore store(std::filesystem::path(dataFolder()) / "preferences.sqlite3", quiet);
        store.SetInt(key, value);
    }

    static std::size_t Count(const std::string& text, const std::string& what) {
        std::size_t count = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++count;
        return count;
    }

    StandinProcess standin;
    testing_support::TemporaryFolder folder;
    // The asset folder the runs read.
    std::string assets = BRELVOX_ASSETS_DIR;
    std::string log;
    int runs = 0;
};

TEST_F(ShellScenarios, ASignInThroughTheFormGreetsThePlayerByName) {
    const ProcessResult run = Play(SignIn() +
                                   "wait-until-log \"Register game successful\" 20\n"
                                   "expect-text BrelvoxShell/Top/Banner/Main \"Welcome back!\"\n"
                                   "expect-text BrelvoxShell/Top/Banner/Sub \"Dana Reyes\"\n"
                                   "expect-text BrelvoxShell/Top/MainButton/Initials/Text DR\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(log.find(password()), std::string::npos) << "the password reached the log";
}

TEST_F(ShellScenarios, AWrongPasswordShowsTheServicesMessageAndTheRightOneThenSignsIn) {
    const ProcessResult run = Play(SignInLines(email(), "not-the-password") +
                                   "wait-until-log \"Login Error: Invalid password\" 20\n"
                                   "wait 0.5\n"
                                   "expect-text BrelvoxShell/Windows/SignInPanel/Error/Message "
                                   "\"Login Error: Invalid password\"\n"
                                   "tap BrelvoxShell/Windows/SignInPanel/Error/Dismiss\n"
                                   "wait 0.5\n"
                                   "set-text BrelvoxShell/Windows/SignInPanel/Password " +
                                   password() +
                                   "\n"
                                   "tap BrelvoxShell/Windows/SignInPanel/SignInButton\n"
                                   "wait-until-log \"Register game successful\" 20\n"
                                   "wait 0.5\n"
                                   "expect-text BrelvoxShell/Top/Banner/Sub \"Dana Reyes\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

TEST_F(ShellScenarios, BadgesEarnedBeforeTheFirstSignInAreShownOneAfterAnother) {
    SeedPreference("issueSpotter", 1);
    SeedPreference("eyeForDetail", 1);
    const ProcessResult run = Play(SignIn() +
                                   "wait-until-log \"Found a badge: \" 20\n"
                                   "wait 0.5\n"
                                   "tap BrelvoxShell/Windows/BadgePopup/Continue\n"
                                   "wait-until-log \"Confirmed: Orvanne.Brelvox.Badge\" 5\n"
                                   "wait 0.5\n"
                                   "tap BrelvoxShell/Windows/BadgePopup/Continue\n"
                                   "wait 0.5\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_GE(Count(run.out, "Found a badge: Issue Spotter"), 1u) << run.out;
    EXPECT_GE(Count(run.out, "Found a badge: Eye for Detail"), 1u) << run.out;
    EXPECT_EQ(Count(run.out, "Confirmed: Orvanne.Brelvox.Badge"), 2u) << run.out;
}

TEST_F(ShellScenarios, TheNextStartSignsInWithTheStoredTokensAndSignOutEndsThat) {
    ProcessResult run = Play(SignIn() + "wait-until-log \"Register game successful\" 20\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<std::string> tokens = StoredTokens();
    ASSERT_EQ(tokens.size(), 2u);
    ASSERT_FALSE(tokens[0].empty());
    ASSERT_FALSE(tokens[1].empty());
    run = Play(
        "wait-until-log \"Event send successful\" 20\n"
        "wait 2\n"
        "expect-text BrelvoxShell/Top/Banner/Sub \"Dana Reyes\"\n"
        "tap BrelvoxShell/Top/MainButton\n"
        "wait 0.5\n"
        "tap BrelvoxShell/Windows/MainMenu/SignOut\n"
        "wait 0.5\n"
        "expect-text BrelvoxShell/Top/Banner/Main Hello!\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("MESSAGE Refresh Request"), std::string::npos) << run.out;
    run = Play("wait 3\n");
    EXPECT_EQ(run.out.find("Refresh Request"), std::string::npos) << run.out;
    // Neither token, nor the password, is ever in a file of the data folder as plain text.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const std::string& secret : {password(), tokens[0], tokens[1]})
            EXPECT_EQ(bytes.find(secret), std::string::npos) << entry.path();
    }
}

TEST_F(ShellScenarios, TheCertificateEmailTellsWhenItFailedAndWhenItWentToThePlayersAddress) {
    ASSERT_TRUE(standin.Admin("/admin/faults",
                              R"({"endpoint": "/vexlers/sendcertificateemail", "status": 500, "count": 1})"));
    const std::string address = email();
    const ProcessResult run = Play(
        SignIn() +
        "wait-until-log \"Register game successful\" 20\n"
        "wait 0.5\n"
        "tap BrelvoxShell/Windows/MainMenu/Certificate\n"
        "wait 0.5\n"
        "expect-text BrelvoxShell/Boxes/CertificateBox/Message \"We will send your training certificate to " +
        address +
        ".\"\n"
        "tap BrelvoxShell/Boxes/CertificateBox/AllGames\n"
        "wait-until-log \"SendEvent error: 500\" 10\n"
        "wait 0.5\n"
        "expect-active BrelvoxShell/Boxes/CertificateNotice/Failed\n"
        "expect-inactive BrelvoxShell/Boxes/CertificateNotice/Sent\n"
        "tap BrelvoxShell/Boxes/CertificateNotice/Dismiss\n"
        "wait 0.5\n"
        "tap BrelvoxShell/Windows/MainMenu/Certificate\n"
        "wait 0.5\n"
        "tap BrelvoxShell/Boxes/CertificateBox/AllGames\n"
        "wait-until-log \"Certificate email sent\" 10\n"
        "wait 0.5\n"
        "expect-active BrelvoxShell/Boxes/CertificateNotice/Sent\n"
        "expect-text BrelvoxShell/Boxes/CertificateNotice/Sent/Message \"Your certificate is on its way to " +
        address + ".\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto outbox = standin.Admin("/admin/outbox");
    ASSERT_TRUE(outbox);
    EXPECT_NE(outbox->Dump().find(address), std::string::npos) << outbox->Dump();
}

TEST_F(ShellScenarios, AdsComeForThePlayersPostalCodeWithTheirPictures) {
    const ProcessResult run = Play(
        "wait-until-log \"processing: 1001\" 10\n"
        "wait 3\n"
        "tap BrelvoxShell/Dock/TrayDock/AdTray/Card/Picture\n"
        "wait 0.5\n"
        "expect-text BrelvoxShell/Windows/AdPopup/Description \"Hard hats and vests for every crew.\"\n"
        "tap BrelvoxShell/Windows/AdPopup/Close\n"
        "wait 0.5\n"
        "tap Game/Sponsor\n"
        "wait 0.5\n"
        "tap BrelvoxShell/Windows/FullScreenAd/Close\n" +
        SignIn() +
        "wait-until-log \"User Logged In\" 20\n"
        "wait 2\n"
        "call BrelvoxUIManager CloseOverlay\n"
        "wait 0.5\n"
        "tap BrelvoxShell/Dock/TrayDock/AdTray/Card/Picture\n"
        "wait 0.5\n"
        "expect-text BrelvoxShell/Windows/AdPopup/Description \"Seattle crews: safety gear delivered "
        "today.\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(R"("adid": "1001","zip": "98104")"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("processing: 2002"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Problem downloading image"), std::string::npos) << run.out;
}

TEST_F(ShellScenarios, TheShellSpeaksSpanishOnceThePlayerAsks) {
    const ProcessResult run = Play(
        "wait 1.5\n"
        "tap BrelvoxShell/Top/MainButton\n"
        "wait 0.5\n"
        "tap BrelvoxShell/Windows/SignInPanel/Language\n"
        "expect-text BrelvoxShell/Windows/SignInPanel/SignInButton/Label Entrar\n"
        "expect-text BrelvoxShell/Windows/SignInPanel/Title \"Inicia sesión en Brelvox\"\n"
        "set-text BrelvoxShell/Windows/SignInPanel/Email " +
        email() + "\nset-text BrelvoxShell/Windows/SignInPanel/Password " + password() +
        "\n"
        "tap BrelvoxShell/Windows/SignInPanel/SignInButton\n"
        "wait-until-log \"Register game successful\" 20\n"
        "wait 0.5\n"
        "expect-text BrelvoxShell/Top/Banner/Main \"¡Qué bueno verte de nuevo!\"\n"
        "expect-text BrelvoxShell/Windows/MainMenu/SignOut/Label \"Cerrar sesión\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

// The traffic control sites' sponsor sign, in a scene of its own with the plan put away as a minigame in
// play has it: it shows the stand-in's road-side ad, and a tap on it opens the shell's ad window.
TEST_F(ShellScenarios, ATapOnATrafficControlSitesSponsorSignOpensItsAd) {
    const std::filesystem::path copy = folder / "assets";
    std::filesystem::copy(BRELVOX_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
    std::ofstream(copy / "Scenes" / "SponsorSign.json") << R"({"objects": [
        {"name": "Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 3.6}]},
        {"template": "ScenePrefabs/TRAFFIC_CONTROL/Phase1/scene", "name": "Site",
         "override": {"Canvas/Plan": {"active": false}}},
        {"template": "Prefabs/Brelvox/BrelvoxShell", "name": "BrelvoxShell"}]})";
    assets = copy.string();
    const ProcessResult run = Play(
        "wait-until-log \"processing: 4004\" 10\n"
        "wait 2\n"
        "tap Site/SponsorSign/Board\n"
        "wait 0.5\n"
        "expect-text BrelvoxShell/Windows/AdPopup/Description \"Road work ahead: signs and arrow boards for "
        "hire.\"\n",
        {}, "SponsorSign");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Problem downloading image"), std::string::npos) << run.out;
}

// The game's own main scene with the shell on top: the player signs in, switches to Spanish from the
// shell's menu, and the bot plays a whole run; the shell keeps out of the run's way, the traffic
// control sites' sponsor sign fetches its ad, and the badges the run earns come back from the service.
TEST_F(ShellScenarios, AWholeGameRunWithTheShellOnTop) {
    const ProcessResult run =
        // Unpaced, game time runs up to fifty times real time while a call is out: the sign-in's chain of
        // calls gets ten minutes of it (at least twelve seconds of real time).
        Play(SignIn() +
                 "wait-until-log \"Event send successful\" 600\n"
                 "wait 1\n"
                 "expect-text BrelvoxShell/Top/Banner/Sub \"Dana Reyes\"\n"
                 "expect-active BrelvoxShell/Dock/TrayDock/AdTray\n"
                 "call BrelvoxUIManager CloseOverlay\n"
                 "wait 1\n"
                 "tap BrelvoxShell/Top/MainButton\n"
                 "wait 0.6\n"
                 "tap BrelvoxShell/Windows/MainMenu/Language\n"
                 "wait 0.2\n"
                 "expect-text UI/Start/Play/Label JUGAR\n"
                 "expect-text BrelvoxShell/Windows/MainMenu/SignOut/Label \"Cerrar sesión\"\n"
                 "call BrelvoxUIManager CloseOverlay\n"
                 "wait 1\n",
             {"--autoplay", "--size", "480x270"}, "Main", false);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Run summary (autoplay at accuracy 1.00): the win ending"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("HideMainButton()"), std::string::npos) << "the shell stayed in the run's way";
    EXPECT_NE(run.out.find(R"("adid": "4004")"), std::string::npos) << "the sponsor sign asked for no ad";
    EXPECT_NE(run.out.find(R"("badge":{"title":"Issue Spotter")"), std::string::npos) << run.out;
    // They pop up over the end screen, one after another, and the bot reads each before moving on.
    const std::string afterTheEnd = run.out.substr(run.out.find("MESSAGE Game Ends"));
    for (const char* badge : {"Issue Spotter", "Eye for Detail", "Valdrenite"})
        EXPECT_EQ(Count(afterTheEnd, std::string("Autoplay: a badge shows: ") + badge), 1u)
            << badge << run.out;
    EXPECT_NE(run.out.find(R"("event": "maxScore", "data" : {"score": 18})"), std::string::npos) << run.out;
}

// The stand-in spoils about a third of its answers (delayed past the client's time-out, failed with 500,
// or malformed) while a player signs in, opens the ads and the menu again and again; then the faults
// stop, and the player signs in. The run is unpaced: the time-outs pass in game time, many times
// faster than the stand-in's delays.
TEST_F(ShellScenarios, UnderFaultsNothingCrashesNothingLeaksAndTheShellRecovers) {
    const std::string spoil = ":chance=0.3,pick,delay=15,status=500,malformed";
    StandinProcess spoiled({"--fault", "/vexlers/*" + spoil, "--fault", "/images/*" + spoil});
    ASSERT_TRUE(spoiled.ready());
    const std::string email = spoiled.Info("demoEmail");
    const std::string password = spoiled.Info("demoPassword");
    const std::string marker = (folder / "faults-stop.png").string();
    std::string script;
    for (int i = 0; i < 4; ++i) {
        script += SignInLines(email, password) +
                  "wait 40\n"
                  "tap BrelvoxShell/Dock/TrayDock/AdTray/Tab\n"
                  "tap Game/Sponsor\n"
                  "wait 1\n"
                  "call BrelvoxUIManager CloseOverlay\n"
                  "call ErrorPanel Hide\n"
                  "call BrelvoxUIManager SignOutButton_OnTap\n"
                  "call BrelvoxUIManager CloseOverlay\n"
                  "wait 1\n";
    }
    // The screenshot tells the test to stop the faults; what the faults left open is closed as a player
    // would, and the player signs in once more.
    script += "screenshot " + marker +
              "\n"
              "wait 35\n"
              "call ErrorPanel Hide\n"
              "call BrelvoxUIManager CloseOverlay\n"
              "call OBXLocalizationManager SetGameLanguage ENGLISH\n" +
              SignInLines(email, password) +
              "wait 40\n"
              "expect-text BrelvoxShell/Top/Banner/Sub \"Dana Reyes\"\n"
              "expect-text BrelvoxShell/Top/MainButton/Initials/Text DR\n";
    const auto file = (folder / "faults.script").string();
    std::ofstream(file) << script;
    // A small screen: this run is about the shell's logic. While a request is out, unpaced frames keep
    // within fifty times real time, so the stand-in's password checks (tens of milliseconds) come within
    // the client's time-out in game time, and its 15 s delays do not.
    Subprocess game({INSPECTION_GAME, "--assets", BRELVOX_ASSETS_DIR, "--scene", kScene, "--headless",
                     "--size", "480x270", "--dt", "0.0166667", "--no-splash", "--settings",
                     spoiled.settingsFile(), "--data-dir", dataFolder(), "--script", file});
    std::thread stopFaults([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (const char* endpoint : {"/vexlers/*", "/images/*"})
            spoiled.Admin("/admin/faults", std::string(R"({"endpoint": ")") + endpoint + "\"}");
    });
    const ProcessResult run = game.Finish({}, std::chrono::seconds(300));
    stopFaults.join();

    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // Which faults a run meets is left to chance: a failed, timed-out or malformed answer, any one will do.
    const bool faultReached = run.out.find("SC: 500") != std::string::npos ||
                              run.out.find("SC: -1") != std::string::npos ||
                              run.out.find("SC: 200 result: {\"code\": 10\n") != std::string::npos;
    EXPECT_TRUE(faultReached) << "no fault reached the client";
    EXPECT_EQ(run.out.find(password), std::string::npos) << "the password reached the log";
    const std::regex token("[0-9a-f]{64}");
    EXPECT_FALSE(std::regex_search(run.out, token)) << "a token reached the log";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
        EXPECT_FALSE(std::regex_search(bytes, token)) << entry.path();
    }
}

}  // namespace
