#include "app/automation/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParser, TakesTheRestOfTheLineAsTextWithQuotesForWhatWouldOtherwiseBeCut) {
    const auto parsed = ScriptParser::Parse(
        "expect-text Shell/Banner/Text ¡Hola, Ana!   \n"
        "expect-text Score \"  #1 \"   # the padding and the # are part of the text\n"
        "wait-until-log Score: 5\n"
        "wait-until-log \"Score: 5\"\n"
        "set-text BrelvoxUIManager passwordField s3cr#t\n"
        "call GameManager Answer 42 \"a b\" true\n");
    ASSERT_TRUE(parsed) << parsed.error().reason;
    ASSERT_EQ(parsed->size(), 6u);
    EXPECT_EQ((*parsed)[0].rest, "¡Hola, Ana!");
    EXPECT_EQ((*parsed)[1].rest, "  #1 ");
    // A trailing number is a time-out, unless the text is quoted.
    EXPECT_EQ((*parsed)[2].rest, "Score:");
    EXPECT_EQ((*parsed)[2].seconds, 5.f);
    EXPECT_EQ((*parsed)[3].rest, "Score: 5");
    EXPECT_EQ((*parsed)[3].seconds, ScriptCommand::kDefaultTimeout);
    EXPECT_EQ((*parsed)[4].target, "BrelvoxUIManager");
    EXPECT_EQ((*parsed)[4].rest, "passwordField s3cr#t");
    EXPECT_EQ((*parsed)[5].kind, Kind::Call);
    EXPECT_EQ((*parsed)[5].rest, "Answer 42 \"a b\" true");
    EXPECT_EQ((*parsed)[5].line, 6);
}

TEST(ScriptParser, CountsLinesAcrossCommentsAndBlanks) {
    const auto parsed = ScriptParser::Parse("# start\n\n   \ntap Root/Button\n# end\nquit");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].line, 4);
    EXPECT_EQ((*parsed)[0].target, "Root/Button");
    EXPECT_EQ((*parsed)[1].kind, Kind::Quit);
    EXPECT_EQ((*parsed)[1].line, 6);
}

struct Bad {
    const char* script;
    int line;
    const char* reason;
};

class BadScripts : public ::testing::TestWithParam<Bad> {};

TEST_P(BadScripts, AreRefusedWithTheLineAndTheReason) {
    const auto parsed = ScriptParser::Parse(GetParam().script);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().line, GetParam().line);
    EXPECT_EQ(parsed.error().reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScripts,
    ::testing::Values(
        Bad{"wait -1", 1, "wait needs a number of seconds from 0 to 86400"},
        Bad{"wait\n", 1, "wait needs a number of seconds from 0 to 86400"},
        Bad{"frames 2.5", 1, "frames needs a whole number from 0 to 10000000"},
        Bad{"tap", 1, "tap needs an object path"}, Bad{"tap A B", 1, "tap takes one argument, not 'A B'"},
        Bad{"point", 1, "point needs an object path"}, Bad{"quit now", 1, "quit takes no arguments"},
        Bad{"call Type", 1, "call needs a type and a method"},
        Bad{"wait-until-active A 0", 1,
            "the time-out must be a number of seconds more than 0 and at most 86400"},
        Bad{"wait-until-log Ready -2", 1, "the time-out must be more than 0 seconds and at most 86400"},
        // Numbers out of range, which no count or time can hold.
        Bad{"frames 1e30", 1, "frames needs a whole number from 0 to 10000000"},
        Bad{"\nframes 10000001", 2, "frames needs a whole number from 0 to 10000000"},
        Bad{"wait 1e30", 1, "wait needs a number of seconds from 0 to 86400"},
        Bad{"wait-until-active A 1e9", 1,
            "the time-out must be a number of seconds more than 0 and at most 86400"},
        Bad{"wait-until-log Ready 1e9", 1, "the time-out must be more than 0 seconds and at most 86400"},
        Bad{"drag A 1e30 0", 1,
            "drag needs an object path and two numbers, DX and DY, from -100000 to 100000"},
        Bad{"drag A 0 -100001", 1,
            "drag needs an object path and two numbers, DX and DY, from -100000 to 100000"},
        Bad{"expect-log", 1, "expect-log needs a text"}, Bad{"\n\nscreenshot", 3, "screenshot needs a file"},
        Bad{"Tap Root", 1, "unknown command 'Tap'"}));

}  // namespace
