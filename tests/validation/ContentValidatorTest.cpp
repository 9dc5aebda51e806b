#include "ContentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using validation_testing::CleanContent;
using validation_testing::Validate;

constexpr const char* kMain = "Scenes/Main.json";
constexpr const char* kSite = "ScenePrefabs/TRENCH/Phase1/scene.json";
constexpr const char* kBackground = "ScenePrefabs/TRAFFIC_CONTROL/TrafficControlBackground.json";

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(ContentValidator, FindsNothingWrongWithCleanContent) {
    EXPECT_EQ(Joined(Validate(CleanContent())), "");
}

// A template placed in the main scene is read for its texts as well: the compiler sees its fields only
// as the scene's.
TEST(ContentValidator, LooksUpTheKeysOfPlacedTemplates) {
    std::map<std::string, std::string> content = CleanContent();
    const std::string links =
        R"({"name": "Links", "components": [{"type": "GamePanel"}, {"type": "TweenPosition"}, {"type": "TweenRotation"}]})";
    std::string& main = content.at(kMain);
    const std::size_t at = main.find(links);
    ASSERT_NE(at, std::string::npos);
    main.insert(at + links.size() - 1, R"(, "children": [{"template": "Prefabs/Note"}])");
    content["Prefabs/Note.json"] =
        R"({"name": "Note", "components": [{"type": "TextLabel", "text": "${Unknown}"}]})";

    const std::vector<std::string> lines = Validate(content);
    for (const char* language : {"en", "es"}) {
        const std::string line = std::string(
                                     "Prefabs/Note.json: object 'Note': component 'TextLabel': field 'text': "
                                     "refers to \"${Unknown}\", which the '") +
                                 language + "' table (Strings/" + language + ") lacks";
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << Joined(lines);
    }
}

// One fault in the clean content: the text `from` in `file` (found there exactly once) becomes `to`; with
// no `from`, `file` is added with the text `to`.
struct Fault {
    const char* name;
    const char* file;
    std::string from;
    std::string to;
    std::string line;  // a line the validator must print for it
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class BrokenContent : public testing::TestWithParam<Fault> {};

TEST_P(BrokenContent, ReportsTheFaultOnItsLine) {
    const Fault& fault = GetParam();
    std::map<std::string, std::string> content = CleanContent();
    if (fault.from.empty()) {
        ASSERT_FALSE(content.contains(fault.file));
        content[fault.file] = fault.to;
    } else {
        std::string& text = content.at(fault.file);
        const std::size_t at = text.find(fault.from);
        ASSERT_NE(at, std::string::npos) << "the fixture has no '" << fault.from << "'";
        ASSERT_EQ(text.find(fault.from, at + 1), std::string::npos)
            << "the fixture has '" << fault.from << "' twice";
        text.replace(at, fault.from.size(), fault.to);
    }

    const std::vector<std::string> lines = Validate(content);
    EXPECT_NE(std::find(lines.begin(), lines.end(), fault.line), lines.end()) << Joined(lines);
}

const std::string kManager = "Scenes/Main.json: object 'GameManager': component 'GameManager': field '";
const std::string kGame =
    "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site': component 'OrderedTapsMinigame': field '";
const std::string kPartB =
    "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/B': component 'IssuePart': field '";

INSTANTIATE_TEST_SUITE_P(
    ContentValidator, BrokenContent,
    testing::Values(
        // The scene list and the stored assets it names.
        Fault{"LoopsBelowOne", kMain, R"("loops": 1)", R"("loops": 0)",
              kManager + "loops': is 0; the progression divides by it, so it must be at least 1"},
        Fault{"EmptySceneList", kMain, R"([{"scene": "TRENCH", "sceneNum": [1]}])", "[]",
              kManager + "sceneTemplates': is empty; the progression divides by its length"},
        Fault{"PhaseFolderMissing", kMain, R"("phases": 1)", R"("phases": 2)",
              kManager + "sceneTemplates[0].sceneNum': has 1 entries, fewer than the 2 phases"},
        Fault{"NoTemplateAtPath", kMain, R"("sceneNum": [1])", R"("sceneNum": [4])",
              kManager + "sceneTemplates[0].sceneNum[0]': no template at resource path "
                         "'ScenePrefabs/TRENCH/Phase4/scene'"},
        Fault{"FirstLevelNotOne", kMain, R"("currentDifficultyLevel": 1)", R"("currentDifficultyLevel": 0.5)",
              kManager +
                  "currentDifficultyLevel': is 0.500000; the first run is expected to start at level 1, as "
                  "every later run does"},
        Fault{"NoMinigameOnRoot", kSite, R"({"type": "OrderedTapsMinigame",)", R"({"type": "MathButton",)",
              "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site': the root carries no OrderedTapsMinigame "
              "(\"Null orderedTapsMinigame instance\")"},
        Fault{
            "TemplateOutsideTheList", "ScenePrefabs/TRENCH/Phase9/scene.json", "",
            R"({"objects": [{"name": "Stray"}]})",
            "ScenePrefabs/TRENCH/Phase9/scene.json: object 'Stray': the root carries no OrderedTapsMinigame "
            "(\"Null orderedTapsMinigame instance\")"},
        Fault{"BackgroundTaggedScene", kBackground, R"({"name": "Background")",
              R"({"name": "Background", "tag": "Scene")",
              "ScenePrefabs/TRAFFIC_CONTROL/TrafficControlBackground.json: object 'Background': carries the "
              "tag "
              "\"Scene\", so the clean-up at the start of a run destroys the background"},
        // What the controller looks up and refers to.
        Fault{"IssueTypeMissing", kMain,
              R"({"issueType": "TCD", "typeSprite": "Icon", "hintString": "${Hint}"})",
              R"({"issueType": "PPE", "typeSprite": "Icon", "hintString": "${Hint}"})",
              kManager + "IssueTypes': has no entry for the issue type TCD"},
        Fault{"ReferenceMissing", kMain, R"("hintText": "/UI/Hint/Text",)", "",
              kManager + "hintText': is not set"},
        Fault{"ReferenceToNothing", kSite, R"("gameCamera": "Camera")", R"("gameCamera": "Nowhere")",
              kGame + "gameCamera': no object at path 'Nowhere'"},
        Fault{"TooFewIntroPages", kMain,
              R"("characterImage": ".", "introTexts": ["${Page}", "${Page}", "${Page}"])",
              R"("characterImage": ".", "introTexts": ["${Page}", "${Page}"])",
              "Scenes/Main.json: object 'UI/Intro': component 'IntroText': field 'introTexts': has 2 pages, "
              "fewer "
              "than 3"},
        Fault{"LoadAnimationStateMissing", kMain, R"({"name": "LoadAnim"}, )", "",
              "Scenes/Main.json: object 'UI/Intro/Next/Spinner': component 'Animator': field 'states': has "
              "no state "
              "\"LoadAnim\""},
        // Bindings.
        Fault{"TimerNotBound", kMain,
              R"("onFinished": [)"
              R"({"target": "/GameManager", "component": "GameManager", "method": "TimerRanOut"}])",
              R"("onFinished": [])",
              "Scenes/Main.json: object 'UI/Bar/Timer': component 'TweenSlider': field 'onFinished': does "
              "not call "
              "TimerRanOut on the GameManager"},
        Fault{"TimerOnRealTime", kMain, R"("ignoreTimeScale": false)", R"("ignoreTimeScale": true)",
              "Scenes/Main.json: object 'UI/Bar/Timer': component 'TweenSlider': field 'ignoreTimeScale': is "
              "set, so "
              "pause would not stop the timer"},
        Fault{"HintPanelCannotClose", kMain, R"("method": "EndHintPanel")", R"("method": "HintPanelOK")",
              kManager + "hintPanel': no control in 'UI/Hint' calls EndHintPanel on the GameManager"},
        // The score panel.
        Fault{"StrikeArraysTooShort", kMain, R"("maxStrikes": 3)", R"("maxStrikes": 4)",
              "Scenes/Main.json: object 'UI/Score': component 'ScorePanelController': field "
              "'strikeScaleTweens': has "
              "3 entries, fewer than 4"},
        // The issue generator.
        Fault{"NoIssueInfoForKind", kMain, R"({"scene": "TRENCH", "numOfIssueParts": [-1]})",
              R"({"scene": "CONCRETE_FORM", "numOfIssueParts": [-1]})",
              "Scenes/Main.json: object 'GameManager': component 'IssueGenerator': field "
              "'allScenesIssueInfo': has no "
              "entry for TRENCH, which the scene list plays (\"Issue index generation failed.\")"},
        Fault{"IssueCountAboveTemplate", kMain, R"("numOfIssueParts": [-1])", R"("numOfIssueParts": [3])",
              "Scenes/Main.json: object 'GameManager': component 'IssueGenerator': field "
              "'allScenesIssueInfo[0].numOfIssueParts[0]': is 3, more than the 2 issue parts of "
              "ScenePrefabs/TRENCH/Phase1/scene"},
        // The minigame and its buttons.
        Fault{"OneByOneWithoutButtons", kSite, R"("orderType": "AllAvialable_NoOrder",
   "buttons": ["Taps/A", "Taps/B"])",
              R"("orderType": "OneByOne", "buttons": [])",
              kGame + "buttons': is empty, but OneByOne shows its first button"},
        Fault{
            "OrderWithPlainButton", kSite, R"("orderType": "AllAvialable_NoOrder",
   "buttons": ["Taps/A", "Taps/B"])",
            R"("orderType": "AllAvailable_Order", "buttons": ["Taps/A", "Taps/B", "Taps/Plain"])",
            kGame + "buttons[2]': 'Site/Taps/Plain' is not an OrderedButton, which AllAvailable_Order needs"},
        Fault{
            "DelayShorterThanPlan", kSite, R"("delayToStartTimer": 5)", R"("delayToStartTimer": 2)",
            kGame +
                "delayToStartTimer': is 2 s, but the plan shows for 4.4 s: buttons and the timer would come "
                "while the plan still covers the scene"},
        Fault{"IssueButtonNeverShown", kSite, R"("buttons": ["Taps/A", "Taps/B"])",
              R"("buttons": ["Taps/A"])",
              kGame + "issueParts[1]': the button of 'Site/B' is neither always available nor shown with the "
                      "minigame's buttons, so it is never shown when the part shows the issue"},
        // Situations.
        Fault{
            "DescriptionsNotAligned", kSite,
            R"({"name": "BWrong1", "active": false, "components": [{"type": "Issue", "spriteAsPlanPart": true, "matchPlanPartSprite": "Icon", "notMatchPlanPartsSprite": ["Icon"], "notMatchDescriptions": ["${Feedback}"])",
            R"({"name": "BWrong1", "active": false, "components": [{"type": "Issue", "spriteAsPlanPart": true, "matchPlanPartSprite": "Icon", "notMatchPlanPartsSprite": ["Icon"], "notMatchDescriptions": ["${Feedback}", "${Feedback}"])",
            "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/B/BWrong1': component 'Issue': field "
            "'notMatchDescriptions': has 2 descriptions for 1 not-matching plan pieces in "
            "notMatchPlanPartsSprite"},
        Fault{"MatchingSituationActive", kSite, R"({"name": "ARight1", "active": false)",
              R"({"name": "ARight1", "active": true)",
              "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/A/ARight1': is active in the template; a "
              "matching "
              "situation shows only when it is drawn"},
        Fault{"IssueRedrawWithoutChoice", kSite, R"("potentialIssueSituations": ["BWrong1", "BWrong2"])",
              R"("potentialIssueSituations": ["BWrong1"])",
              kPartB + "potentialIssueSituations': has 1 situations but the part shares its plan image with "
                       "'A', so as "
                       "the issue it needs two to draw another index"},
        Fault{
            "MatchRedrawWithoutChoice", kSite, R"("potentialMatchSituations": ["BRight1", "C"])",
            R"("potentialMatchSituations": ["C"])",
            kPartB +
                "potentialMatchSituations': has 1 situations but the part shares its plan image with 'A', so "
                "beside the issue it needs two to draw another index"},
        Fault{"LinkNamedLikeNoSituation", kSite, R"("potentialMatchSituations": ["BRight1", "C"])",
              R"("potentialMatchSituations": ["BRight1", "BWrong2"])",
              "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/B': component 'LinkedIssue': field "
              "'linkedParts[0]': "
              "'C' is named like none of the situations of 'B', so nothing brings it into play"},
        // Texts.
        Fault{
            "KeyMissingInOneLanguage", "Strings/es.xml", R"(<item key="Feedback">Not as drawn</item>)", "",
            "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/A/ARight1': component 'Issue': field "
            "'notMatchDescriptions[0]': refers to \"${Feedback}\", which the 'es' table (Strings/es) lacks"},
        Fault{"LanguageMissing", "Strings/es.xml", R"(lang="es")", R"(lang="en")",
              "Strings: no string table for the language 'es'"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
