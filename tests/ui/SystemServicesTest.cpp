#include "platform/runtime/Engine.h"
#include "platform/system/LinkOpener.h"
#include "platform/system/SplashScreen.h"
#include "platform/system/SystemInfo.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestEngine;

namespace {

struct LinkCase {
    const char* url;
    bool opened;
};

class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, OnlyWebLinksWithAHostReachTheOpener) {
    TestEngine test;
    std::vector<std::string> launched;
    auto& links = test->Service<LinkOpener>();
    links.SetLauncher([&launched](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    const LinkCase c = GetParam();
    EXPECT_EQ(links.OpenURL(c.url), c.opened);
    EXPECT_EQ(launched.size(), c.opened ? 1u : 0u);
    if (c.opened) {
        EXPECT_EQ(launched.front(), c.url);
    } else {
        EXPECT_EQ(test.log().Texts(LogLevel::Error).size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, Links,
    ::testing::Values(LinkCase{"https://profile.example.org/profile/?t=abc", true},
                      LinkCase{"HTTP://example.org", true}, LinkCase{"http://localhost:8080/ads", true},
                      LinkCase{"ftp://example.org/file", false}, LinkCase{"javascript:alert(1)", false},
                      LinkCase{"file:///etc/passwd", false}, LinkCase{"mailto:ana@example.org", false},
                      LinkCase{"https://", false}, LinkCase{"https:///path", false},
                      LinkCase{"https://example.org/a b", false},
                      LinkCase{"https://example.org/\n--help", false}, LinkCase{"example.org", false},
                      LinkCase{"", false}));

TEST(LinkLog, NamesTheSchemeAndHostButNeverThePathOrCredentials) {
    TestEngine test;
    auto& links = test->Service<LinkOpener>();
    links.SetLauncher([](const std::string&) { return false; });
    links.OpenURL("https://ana:secret@profile.example.org/profile/?token=abc123");
    links.OpenURL("ftp://files.example.org/?token=abc123");
    for (const std::string& line : test.log().Texts()) {
        EXPECT_EQ(line.find("abc123"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
    EXPECT_TRUE(test.log().Contains(LogLevel::Message, "Opening a link to https://profile.example.org"));
    EXPECT_TRUE(test.log().Contains(LogLevel::Error,
                                    "Could not start the browser for a link to https://profile.example.org"));
    EXPECT_TRUE(test.log().Contains(
        LogLevel::Error,
        "Refused to open a link with the scheme 'ftp': only http and https links with a host are opened"));
}

TEST(SystemInfo, TheLanguageComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    for (const Case c :
         {Case{"es_ES.UTF-8", SystemLanguage::Spanish}, Case{"es", SystemLanguage::Spanish},
          Case{"en_GB.UTF-8", SystemLanguage::English}, Case{"pt_BR", SystemLanguage::Portuguese},
          Case{"es_MX:en", SystemLanguage::Spanish}, Case{"C.UTF-8", SystemLanguage::Unknown},
          Case{"POSIX", SystemLanguage::Unknown}, Case{"", SystemLanguage::Unknown}}) {
        EXPECT_EQ(SystemInfo::LanguageOfLocale(c.locale), c.language) << c.locale;
    }
    SystemInfo info;
    EXPECT_EQ(info.platform(), RuntimePlatform::LinuxPlayer);
    info.OverrideLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(info.language(), SystemLanguage::Spanish);
}

TEST(SplashScreen, ShowsForItsTimeOfRealTimeAndIsOffUnlessAskedFor) {
    TestEngine test(0.5);
    auto& splash = test->Service<SplashScreen>();
    EXPECT_FALSE(splash.isShowing());
    splash.Show(1.2f);
    test->time().SetTimeScale(0.f);
    test.Step(2);
    EXPECT_TRUE(splash.isShowing());
    test.Step(2);
    EXPECT_TRUE(splash.isFinished());
}

}  // namespace
