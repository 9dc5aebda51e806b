#include "record/RecordTexts.h"
#include "xapi/XapiVocabulary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(RecordTexts, FillPutsTheValuesInTheirNumberedPlaces) {
    EXPECT_EQ(RecordTexts::Fill("{0}, phase {1}", {"Trench", "2"}), "Trench, phase 2");
    EXPECT_EQ(RecordTexts::Fill("{1} before {0}", {"a", "b"}), "b before a");
    // Braces that name no value stay as written.
    EXPECT_EQ(RecordTexts::Fill("{2} {x} {", {"a"}), "{2} {x} {");
}

// The values of the issue-type extension that stores and reports already hold, in the game's order of
// breaking ties.
TEST(XapiVocabulary, NamesTheIssueTypesAsRecordsHoldThem) {
    EXPECT_THAT(XapiVocabulary::kIssueTypes, testing::ElementsAre("Plans", "PPE", "Safety", "TCD"));
}

}  // namespace
