#include "game/GameEnums.h"
#include "platform/scene/EnumTraits.h"
#include "record/RecordTexts.h"
#include "xapi/XapiVocabulary.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordTexts, FillPutsTheValuesInTheirNumberedPlaces) {
    EXPECT_EQ(RecordTexts::Fill("{0}, phase {1}", {"Trench", "2"}), "Trench, phase 2");
    EXPECT_EQ(RecordTexts::Fill("{1} before {0}", {"a", "b"}), "b before a");
    // Braces that name no value stay as written.
    EXPECT_EQ(RecordTexts::Fill("{2} {x} {", {"a"}), "{2} {x} {");
}

// The report reads the issue types the record writes, and breaks ties as the game does.
TEST(XapiVocabulary, NamesTheIssueTypesInTheGamesOrder) {
    ASSERT_EQ(XapiVocabulary::kIssueTypes.size(), static_cast<std::size_t>(IssueType::COUNT));
    for (std::size_t i = 0; i < XapiVocabulary::kIssueTypes.size(); ++i)
        EXPECT_EQ(XapiVocabulary::kIssueTypes[i], platform::EnumName(static_cast<IssueType>(i)));
}

}  // namespace
