// One language on every screen: the real program plays a won and a failed run after a walk through the
// shell (a badge, the ad window, a wrong and a right password, the certificate e-mail), against the
// stand-in and offline, and every text it draws must come from the string tables of the language it
// speaks. Once the shell started in English whatever the game spoke, sign-in messages and the ads' own
// text were English only, rules were cited in English, and the debrief and the closing page kept the
// language they were first shown in.

#include "Standin.h"
#include "Subprocess.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using e2e::ProcessResult;
using e2e::StandinProcess;
using e2e::Subprocess;

namespace {

// A badge and the ad window, before anything else.
constexpr const char* kShellWindows =
    "wait 1.5\n"
    "call BrelvoxUIManager ShowOfflineBronzeBadge\n"
    "wait 1\n"
    "tap BrelvoxShell/Windows/BadgePopup/Continue\n"
    "wait 1\n"
    "call BrelvoxLayerAd OnInteract\n"
    "wait 1\n"
    "tap BrelvoxShell/Windows/AdPopup/Close\n"
    "wait 1\n";

// A wrong password, then the right one, then the certificate e-mail; `menu` comes first in the menu.
std::string SignInAndCertificate(const std::string& email, const std::string& password,
                                 const std::string& menu) {
    return "tap BrelvoxShell/Top/MainButton\n"
           "wait 0.5\n"
           "set-text BrelvoxShell/Windows/SignInPanel/Email " +
           email +
           "\n"
           "set-text BrelvoxShell/Windows/SignInPanel/Password not-the-password\n"
           "tap BrelvoxShell/Windows/SignInPanel/SignInButton\n"
           "wait-until-log \"Login Error: Invalid password\" 600\n"
           "wait 1\n"
           "tap BrelvoxShell/Windows/SignInPanel/Error/Dismiss\n"
           "wait 1\n"
           "set-text BrelvoxShell/Windows/SignInPanel/Password " +
           password +
           "\n"
           "tap BrelvoxShell/Windows/SignInPanel/SignInButton\n"
           "wait-until-log \"Event send successful\" 600\n"
           "wait 2\n" +
           menu +
           "tap BrelvoxShell/Windows/MainMenu/Certificate\n"
           "wait 1\n"
           "tap BrelvoxShell/Boxes/CertificateBox/ThisGame\n"
           "wait-until-log \"Certificate\" 600\n"
           "wait 2\n"
           "tap BrelvoxShell/Boxes/CertificateNotice/Dismiss\n"
           "wait 1\n"
           "call BrelvoxUIManager CloseOverlay\n"
           "wait 1\n";
}

struct Walk {
    const char* name;
    const char* language;  // the one the program starts in
    bool signedIn;         // against the stand-in, through the sign-in form
    bool switchLanguage;   // the menu's language button, once signed in
};

class LanguageWalk : public ::testing::TestWithParam<Walk> {
  protected:
    ProcessResult CheckTexts(const std::string& script, bool signedIn) {
        const std::string file = (folder / "walk.script").string();
        std::ofstream(file) << script;
        std::vector<std::string> argv{INSPECTION_GAME, "check-texts",       "--assets", BRELVOX_ASSETS_DIR,
                                      "--language",    GetParam().language, "--script", file};
        if (signedIn) {
            argv.push_back("--settings");
            argv.push_back(standin.settingsFile());
        }
        return Subprocess::Run(argv, {}, {}, std::chrono::seconds(240));
    }

    StandinProcess standin;
    testing_support::TemporaryFolder folder;
};

TEST_P(LanguageWalk, DrawsOnlyTextsFromTheTablesOfTheLanguageSpoken) {
    const Walk& walk = GetParam();
    std::string script = kShellWindows;
    if (walk.signedIn) {
        ASSERT_TRUE(standin.ready());
        const std::string menu =
            walk.switchLanguage ? "tap BrelvoxShell/Windows/MainMenu/Language\nwait 0.5\n" : "";
        script += SignInAndCertificate(standin.Info("demoEmail"), standin.Info("demoPassword"), menu);
    }
    const ProcessResult check = CheckTexts(script, walk.signedIn);
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_EQ(check.out, "") << "every line names a text that is not from the tables";
    EXPECT_NE(check.err.find(" texts drawn, 0 not from the tables"), std::string::npos) << check.err;
}

INSTANTIATE_TEST_SUITE_P(Walks, LanguageWalk,
                         ::testing::Values(Walk{"SpanishSignedIn", "es", true, false},
                                           Walk{"EnglishSignedIn", "en", true, false},
                                           Walk{"EnglishSwitchedToSpanish", "en", true, true},
                                           Walk{"SpanishOffline", "es", false, false},
                                           Walk{"EnglishOffline", "en", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
