#include "platform/data/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/LogCapture.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/ScriptedRandomSource.h"
#include "platform/runtime/SharedLibrary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace platform;

namespace {

TEST(RandomTest, RangeStaysInItsBoundsAndAnEmptyRangeGivesItsLowerBound) {
    Random random(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        seen.insert(value);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.f);
        ASSERT_LE(unit, 1.f);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, TheSameSeedReplaysTheSameDraws) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, ScriptedDrawsAreServedInOrderAndRecorded) {
    Random random;
    auto script = std::make_unique<ScriptedRandomSource>();
    ScriptedRandomSource& source = *script;
    random.SetSource(std::move(script));
    source.QueueRanges({2, 0});
    source.QueueValues({0.25f});
    EXPECT_EQ(random.Range(0, 3), 2);
    EXPECT_EQ(random.Range(0, 0), 0);  // an empty range uses no scripted value
    EXPECT_EQ(random.Range(0, 2), 0);
    EXPECT_EQ(random.Value(), 0.25f);
    using R = ScriptedRandomSource::Request;
    EXPECT_EQ(
        source.requests(),
        (std::vector<R>{
            {R::Kind::Range, 0, 3}, {R::Kind::Range, 0, 0}, {R::Kind::Range, 0, 2}, {R::Kind::Value, 0, 0}}));
    EXPECT_TRUE(source.faults().empty());
    random.Range(0, 5);
    EXPECT_EQ(source.faults(), std::vector<std::string>{"no scripted integer left for [0, 5)"});
}

TEST(LogTest, SecretsAreBlankInTheFileAndForListeners) {
    const auto file =
        std::filesystem::temp_directory_path() / ("log-secret-" + std::to_string(::getpid()) + ".txt");
    {
        Log log(Log::Console::None);
        LogCapture capture(log);
        ASSERT_TRUE(log.OpenFile(file));
        log.Blank("hunter2\"x");
        log.Blank("abc");  // too short to be told from ordinary words
        log.Message("pass hunter2\"x, in JSON {\"m\":\"hunter2\\\"x\"}, abc");
        EXPECT_EQ(capture.Lines(),
                  (std::vector<LogLine>{{LogLevel::Message, R"(pass , in JSON {"m":""}, abc)"}}));
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "MESSAGE pass , in JSON {\"m\":\"\"}, abc\n");
    std::filesystem::remove(file);
}

// The log names the player (e-mail, name, postal code): its file is the user's alone, whether the log
// makes it or finds it.
TEST(LogTest, TheFileIsPrivate) {
    const auto file =
        std::filesystem::temp_directory_path() / ("log-private-" + std::to_string(::getpid()) + ".txt");
    for (const bool existing : {false, true}) {
        std::filesystem::remove(file);
        if (existing) {
            std::ofstream(file) << "old";
            ::chmod(file.c_str(), 0644);
        }
        const mode_t usual = ::umask(022);
        {
            Log log(Log::Console::None);
            ASSERT_TRUE(log.OpenFile(file));
            log.Message("ann@example.com");
        }
        ::umask(usual);
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << (existing ? "an existing file" : "a new file");
    }
    std::filesystem::remove(file);
}

TEST(LogTest, FileGetsLevelAndTextLinesAndListenersSeeEveryLine) {
    const auto file =
        std::filesystem::temp_directory_path() / ("log-test-" + std::to_string(::getpid()) + ".txt");
    {
        Log log(Log::Console::None);
        LogCapture capture(log);
        ASSERT_TRUE(log.OpenFile(file));
        log.Message("Waiting...");
        log.Warning("trench 2 0");
        log.Error("Null orderedTapsMinigame instance");
        EXPECT_EQ(capture.Lines(),
                  (std::vector<LogLine>{{LogLevel::Message, "Waiting..."},
                                        {LogLevel::Warning, "trench 2 0"},
                                        {LogLevel::Error, "Null orderedTapsMinigame instance"}}));
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "MESSAGE Waiting...\nWARNING trench 2 0\nERROR Null orderedTapsMinigame instance\n");
    std::filesystem::remove(file);
}

TEST(LogTest, DebugLinesReachTheFileOnlyOnceShownButListenersAlways) {
    const auto file =
        std::filesystem::temp_directory_path() / ("log-debug-" + std::to_string(::getpid()) + ".txt");
    {
        Log log(Log::Console::None);
        LogCapture capture(log);
        ASSERT_TRUE(log.OpenFile(file));
        log.Debug("hidden");
        log.ShowDebug(true);
        log.Debug("shown");
        log.ShowDebug(false);
        log.Debug("hidden again");
        EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Debug, "hidden"},
                                                         {LogLevel::Debug, "shown"},
                                                         {LogLevel::Debug, "hidden again"}}));
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "DEBUG shown\n");
    std::filesystem::remove(file);
}

TEST(SharedLibraryTest, ALibraryOrFunctionThatIsNotThereIsAnErrorNotACrash) {
    const auto missing = SharedLibrary::Open("libno-such-library.so.7");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().message().starts_with("cannot load libno-such-library.so.7: "));
    const auto c = SharedLibrary::Open("libc.so.6");
    ASSERT_TRUE(c);
    const auto length = c->Find<std::size_t(const char*)>("strlen");
    ASSERT_TRUE(length);
    EXPECT_EQ((*length)("four"), 4u);
    EXPECT_EQ(c->Find<void()>("no_such_function_here").error().message(),
              "the library has no no_such_function_here");
}

TEST(JsonTest, ParsesAndWritesCompactTextKeepingMemberOrder) {
    const auto parsed = ParseJson(R"( {"z": 1, "a": [true, null, 2.5, "q\"uote\n"], "m": {"k": -3}} )");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Dump(), R"({"z":1,"a":[true,null,2.5,"q\"uote\n"],"m":{"k":-3}})");
    EXPECT_EQ((*parsed->Find("m")->Find("k")).AsInt(), -3);
    EXPECT_EQ(parsed->Find("z")->AsText(), "1");
    EXPECT_EQ(parsed->Find("missing"), nullptr);
}

TEST(JsonTest, BuildsDocumentsWithControlCharactersEscaped) {
    Json document;
    document["password"] = "a\"b\\c\x01";
    document["list"].PushBack(1);
    document["list"].PushBack("two");
    EXPECT_EQ(document.Dump(), R"({"password":"a\"b\\c\u0001","list":[1,"two"]})");
}

TEST(JsonTest, ReportsWhereTheTextStopsBeingJson) {
    const auto parsed = ParseJson("{\n  \"a\": 1,\n  \"b\" 2\n}");
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().line, 3);
    EXPECT_EQ(parsed.error().column, 7);
}

// Answers, cache lines and scene files come from outside: however deep their nesting, the reader
// refuses it at the level past the limit instead of running out of stack.
TEST(JsonTest, NestingPastTheLimitIsRefusedWhereItGoesTooDeep) {
    const std::string deepest = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
    EXPECT_TRUE(ParseJson(deepest));
    for (const std::string& text :
         {"{\"a\": \"[[\", \"b\":\n " + std::string(Json::kMaxDepth, '['), std::string(10'000'000, '[')}) {
        const auto parsed = ParseJson(text);
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error().message,
                  "nested deeper than " + std::to_string(Json::kMaxDepth) + " levels");
        EXPECT_EQ(parsed.error().line, text[0] == '{' ? 2 : 1);
        EXPECT_EQ(parsed.error().column, Json::kMaxDepth + 1);
    }
}

// A tree built in code may be as deep as memory allows; freeing it takes no stack of its own.
TEST(JsonTest, AVeryDeepTreeIsFreedWithoutRecursion) {
    Json root = Json::MakeArray();
    Json* innermost = &root;
    for (int i = 0; i < 1'000'000; ++i) {
        innermost->PushBack(Json::MakeArray());
        innermost = const_cast<Json*>(&std::as_const(*innermost)[std::size_t{0}]);
    }
    Json moved = std::move(root);
    moved = Json(1);
    EXPECT_EQ(moved.AsInt(), 1);
}

}  // namespace
