/*
 * Checks what ParseXml reads from a document and where it says a bad one went wrong. A good
 * document is walked from its root, by order or by name. The bad ones sit in one table whose
 * entries each run as a test of their own.
 */
#include "platform/data/Xml.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(XmlTest, ReadsElementsAttributesAndInnerTextInDocumentOrder) {
    const auto parsed = ParseXml(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- a string table -->
<strings lang="en">
  <item key="A" spec-platform="mobile">Tap <b>the</b> cone &amp; the <![CDATA[<sign>]]></item>
  text between items
  <other/>
  <item key="B">&#xe9;</item>
</strings>)");
    ASSERT_TRUE(parsed) << parsed.error().message;
    const XmlElement root = parsed->root();
    EXPECT_EQ(root.name(), "strings");
    EXPECT_EQ(root.Attribute("lang"), "en");
    // No value, not an empty string, so a missing attribute can be told from one that is set to
    // nothing.
    EXPECT_EQ(root.Attribute("missing"), std::nullopt);

    const std::vector<XmlElement> children = root.Children();
    // Only elements count: the loose text between the items is not a child.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1].name(), "other");

    const std::vector<XmlElement> items = root.Children("item");
    ASSERT_EQ(items.size(), 2u);
    // Inner text joins the text of nested elements, with references decoded and CDATA taken
    // literally.
    EXPECT_EQ(items[0].InnerText(), "Tap the cone & the <sign>");
    EXPECT_EQ(items[1].InnerText(), "\xc3\xa9");
    const std::vector<XmlAttribute> attributes = items[0].Attributes();
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0].name, "key");
    EXPECT_EQ(attributes[1].name, "spec-platform");
    EXPECT_EQ(attributes[1].value, "mobile");
}

TEST(XmlTest, AnAbsentElementAnswersNothing) {
    // A default element tests false, yet it can be asked anything without a check first.
    const XmlElement absent;
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent.name(), "");
    EXPECT_EQ(absent.Attribute("key"), std::nullopt);
    EXPECT_TRUE(absent.Children().empty());
    EXPECT_EQ(absent.InnerText(), "");
}

TEST(XmlTest, DocumentTypeEntitiesAreNeverExpanded) {
    const auto parsed = ParseXml(R"(<!DOCTYPE strings [
  <!ENTITY secret SYSTEM "file:///etc/passwd">
  <!ENTITY many "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
]>
<strings><item key="x">&secret;&many;</item></strings>)");
    ASSERT_TRUE(parsed) << parsed.error().message;
    // The references stay as written. Expanded, the first would bring in a file's contents, and
    // entities like the second can be used to multiply text.
    EXPECT_EQ(parsed->root().Children("item")[0].InnerText(), "&secret;&many;");
}

struct BadXml {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    // Line and column count from 1. In "Unclosed" column 20 is the name in the closing tag that
    // does not match; in "BadAttribute" column 15 is the value without quotes.
    int line;
    int column;
};

// The "<=" nests one element more than kMaxDepth. The table keeps only a pointer into this string,
// so it has to live as long as the tests do.
const std::string kTooDeep = [] {
    std::string text;
    for (int i = 0; i <= XmlDocument::kMaxDepth; ++i)
        text += "<a>";
    for (int i = 0; i <= XmlDocument::kMaxDepth; ++i)
        text += "</a>";
    return text;
}();

class BadXmlTest : public testing::TestWithParam<BadXml> {};

TEST_P(BadXmlTest, IsRefusedWithWhereItWentWrong) {
    const auto parsed = ParseXml(GetParam().text);
    ASSERT_FALSE(parsed);
    EXPECT_FALSE(parsed.error().message.empty());
    EXPECT_EQ(parsed.error().line, GetParam().line) << parsed.error().message;
    EXPECT_EQ(parsed.error().column, GetParam().column) << parsed.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadXmlTest,
    testing::Values(BadXml{"Empty", "", 1, 1}, BadXml{"OnlyAComment", "<!-- nothing -->", 1, 17},
                    BadXml{"Unclosed", "<strings>\n  <item key=\"a\">x</strings>", 2, 20},
                    BadXml{"BadAttribute", "<strings lang=en/>", 1, 15},
                    // The element past the limit: three characters for each of the 256 before it.
                    BadXml{"TooDeep", kTooDeep.c_str(), 1, 3 * XmlDocument::kMaxDepth + 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
