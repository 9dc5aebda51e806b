// The check that every setup of a minigame shows a plan holding what its scene holds, on a small site:
// a sign part whose plan image shows its sign, a crew part out of the plan whose first situation brings
// in a linked part, and that linked part with a sign of its own on a plan object.

#include "ContentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using validation_testing::CleanContent;
using validation_testing::Validate;

constexpr const char* kSite = "ScenePrefabs/TRENCH/Phase1/scene.json";

std::string Elements(const std::string& list) {
    return "[" + list + "]";
}

std::string Sign(int x, const char* kind = "sign") {
    return R"({"kind": ")" + std::string(kind) + R"(", "x": )" + std::to_string(x) + R"(, "y": 500})";
}

// `scene` is what each of the sign part's situations shows, `plan` what its plan sprites show; `extra`
// what the linked part shows and `extraPlan` its plan object (empty: none).
struct Site {
    std::string scene = Sign(100);
    std::string plan = Sign(100);
    std::string extra = Sign(300);
    std::string extraPlan = Sign(300);
};

std::string SignSituation(const std::string& name, const Site& site, bool matching) {
    const std::string planField =
        matching ? R"("matchPlanElements": )" + Elements(site.plan)
                 : R"("variantPlanElements": [{"elements": )" + Elements(site.plan) + "}]";
    return R"({"name": ")" + name + R"(", "active": false, "components": [
        {"type": "Issue", "spriteAsPlanPart": true, "matchPlanPartSprite": "Icon",
         "notMatchPlanPartsSprite": ["Icon"], "notMatchDescriptions": ["${Feedback}"]},
        {"type": "ShownElements", "elements": )" +
           Elements(site.scene) + ", " + planField + "}]}";
}

std::string Template(const Site& site) {
    const std::string extraIssue = site.extraPlan.empty()
                                       ? R"({"type": "Issue", "outOfPlan": true})"
                                       : R"({"type": "Issue", "matchPlanPartObj": "../../Plan/ExtraMark"})";
    const std::string extraMark =
        site.extraPlan.empty()
            ? std::string()
            : R"(, {"name": "ExtraMark", "active": false, "components": [{"type": "UIImage"},
                 {"type": "ShownElements", "elements": )" +
                  Elements(site.extraPlan) + "}]}";
    return validation_testing::MinigameSite() + R"(
  {"name": "A", "components": [{"type": "IssuePart", "potentialIssueSituations": ["ADown1", "ADown2"],
     "potentialMatchSituations": ["AUp1", "AUp2"], "button": "../Taps/A", "partOfPlan": "../Plan/Piece"}],
   "children": [)" +
           SignSituation("AUp1", site, true) + "," + SignSituation("AUp2", site, true) + "," +
           SignSituation("ADown1", site, false) + "," + SignSituation("ADown2", site, false) + R"(]},
  {"name": "B", "components": [{"type": "IssuePart", "potentialIssueSituations": ["BWrong1", "BWrong2"],
     "potentialMatchSituations": ["C", "BRight"], "button": "../Taps/B"},
    {"type": "LinkedIssue", "linkedParts": ["../C"], "game": ".."}],
   "children": [
    {"name": "C", "active": false, "components": [{"type": "Issue", "outOfPlan": true}]},
    {"name": "BRight", "active": false, "components": [{"type": "Issue", "outOfPlan": true}]},
    {"name": "BWrong1", "active": false, "components": [{"type": "Issue", "outOfPlan": true,
       "notMatchDescriptions": ["${Feedback}"]}]},
    {"name": "BWrong2", "active": false, "components": [{"type": "Issue", "outOfPlan": true,
       "notMatchDescriptions": ["${Feedback}"]}]}]},
  {"name": "C", "components": [{"type": "IssuePart", "potentialMatchSituations": ["CSign"], "button": "../Taps/C"}],
   "children": [{"name": "CSign", "active": false, "components": [)" +
           extraIssue + R"(, {"type": "ShownElements", "elements": )" + Elements(site.extra) + R"(}]}]},
  {"name": "Taps", "children": [
    {"name": "A", "components": [{"type": "UIButton"}, {"type": "OrderedButtonBase"}]},
    {"name": "B", "components": [{"type": "UIButton"}, {"type": "OrderedButtonBase"}]},
    {"name": "C", "components": [{"type": "UIButton"}, {"type": "OrderedButtonBase"}]}]},
  {"name": "Plan", "components": [{"type": "TweenPosition"}], "children": [
    {"name": "Piece", "components": [{"type": "UIImage"}]})" +
           extraMark + R"(,
    {"name": "Clock", "components": [{"type": "UIImage"}, {"type": "TweenFill"},
                                     {"type": "TweenScale", "duration": 0.5}]}]}]}]})";
}

// The check's lines only.
std::vector<std::string> PlanLines(const Site& site) {
    std::map<std::string, std::string> content = CleanContent();
    content[kSite] = Template(site);
    std::vector<std::string> lines;
    for (const std::string& line : Validate(content))
        if (line.find("component 'ShownElements'") != std::string::npos) lines.push_back(line);
    return lines;
}

const std::string kSituation = "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/";

struct Case {
    const char* name;
    Site site;
    std::vector<std::string> lines;
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class PlanShowsScene : public testing::TestWithParam<Case> {};

TEST_P(PlanShowsScene, ReportsWhatTheTwoSidesDoNotShareInAnySetup) {
    const Case& test = GetParam();
    EXPECT_EQ(PlanLines(test.site), test.lines);
}

// Setups: with A as the issue, two not-matching situations and a matching B (C, which links in the
// sign part C, or BRight): 4; with B as the issue, two of its situations beside two of A: 4.
INSTANTIATE_TEST_SUITE_P(
    Sites, PlanShowsScene,
    testing::Values(
        Case{"EverySetupMatches", Site{}, {}},
        // The fault the players met: a part a situation links in shows a sign the plan never shows.
        Case{"ALinkedPartsSignOutOfThePlan",
             Site{.extraPlan = ""},
             {kSituation +
              "C/CSign': component 'ShownElements': field 'elements': the scene shows a 'sign' at x "
              "300 that the plan does not show (in 2 of 8 setups)"}},
        // Only where A matches: as the issue, its own plan may differ from its scene.
        Case{"AMatchingPartsPlanOfAnotherKind",
             Site{.plan = Sign(100, "cone")},
             {kSituation + "A/AUp1': component 'ShownElements': field 'elements': the scene shows a 'sign' "
                           "at x 100 that "
                           "the plan does not show (in 2 of 8 setups)",
              kSituation + "A/AUp1': component 'ShownElements': field 'matchPlanElements': the plan shows a "
                           "'cone' at x "
                           "100 that the scene does not (in 2 of 8 setups)",
              kSituation + "A/AUp2': component 'ShownElements': field 'elements': the scene shows a 'sign' "
                           "at x 100 that "
                           "the plan does not show (in 2 of 8 setups)",
              kSituation + "A/AUp2': component 'ShownElements': field 'matchPlanElements': the plan shows a "
                           "'cone' at x "
                           "100 that the scene does not (in 2 of 8 setups)"}},
        Case{"TwoSignsWhereThePlanShowsOne",
             Site{.scene = Sign(100) + "," + Sign(110)},
             {kSituation +
                  "A/AUp1': component 'ShownElements': field 'elements': the scene shows a 'sign' at x "
                  "110 that the plan does not show (in 2 of 8 setups)",
              kSituation +
                  "A/AUp2': component 'ShownElements': field 'elements': the scene shows a 'sign' at x "
                  "110 that the plan does not show (in 2 of 8 setups)"}},
        Case{"ASignInAnotherPlace",
             Site{.extraPlan = Sign(300 + 49)},
             {kSituation +
                  "C/CSign': component 'ShownElements': field 'elements': the scene shows a 'sign' at x "
                  "300 that the plan does not show (in 2 of 8 setups)",
              kSituation + "Plan/ExtraMark': component 'ShownElements': field 'elements': the plan shows a "
                           "'sign' at x 349 that the scene does not (in 2 of 8 setups)"}},
        Case{"ASignCloseEnoughToItsMark", Site{.extraPlan = Sign(300 + 48)}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
