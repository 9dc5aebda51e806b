// The game itself, headless, signing in through its gallery's form against the stand-in on loopback.

#include "Standin.h"
#include "Subprocess.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using e2e::ProcessResult;
using e2e::StandinProcess;
using e2e::Subprocess;

namespace {

class GameSignInTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(standin.ready()); }

    // Signs in and waits for the log line that says how it went; the status label must then read `status`.
    ProcessResult Play(const std::string& password, const std::string& outcome, const std::string& status) {
        const auto script = (folder / "sign-in.script").string();
        std::ofstream(script) << "set-text Gallery/Safe/Panels/Widgets/Email " << standin.Info("demoEmail")
                              << "\n"
                              << "set-text Gallery/Safe/Panels/Widgets/Password " << password << "\n"
                              << "tap Gallery/Safe/Panels/Widgets/SignInButton\n"
                              << "wait-until-log \"" << outcome << "\" 20\n"
                              << "expect-text Gallery/Safe/Panels/Widgets/SignInButton/Status " << status
                              << "\n";
        return Subprocess::Run({INSPECTION_GAME, "--assets", BRELVOX_ASSETS_DIR, "--scene", "Gallery",
                                "--headless", "--dt", "0.0166667", "--paced", "--no-splash", "--settings",
                                standin.settingsFile(), "--data-dir", (folder / "data").string(), "--script",
                                script});
    }

    StandinProcess standin;
    testing_support::TemporaryFolder folder;
};

TEST_F(GameSignInTest, TheGallerysFormSignsInThroughTheRealClient) {
    const ProcessResult run = Play(standin.Info("demoPassword"), "Gallery: signed in as", "DR");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("MESSAGE Gallery: signed in as Dana Reyes (DR)"), std::string::npos) << run.out;
    // The password goes over the wire only: no log line shows it.
    EXPECT_EQ(run.out.find(standin.Info("demoPassword")), std::string::npos);
}

TEST_F(GameSignInTest, AWrongPasswordShowsTheServicesMessage) {
    const ProcessResult run = Play("not-the-password", "Gallery: the sign-in failed", "Error");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("WARNING Gallery: the sign-in failed: Invalid password"), std::string::npos)
        << run.out;
}

}  // namespace
