/*
 * Checks, line by line, what the validator prints for content held in memory as a map from path to
 * file text. One test expects silence for the clean content, one places an extra template in the
 * main scene, and a parameterised test applies a single Fault to the clean content and looks for
 * the one line that fault must bring. Each test starts from its own copy of CleanContent(), so no
 * edit reaches another test and their order does not matter. The edits are made by searching the
 * JSON or XML text, not by parsing it, so the exact wording, spacing and line breaks of the
 * fixture are part of what these tests rely on.
 */
#include "ContentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using validation_testing::CleanContent;
using validation_testing::Validate;

// Serves as the key into the content map. The validator's lines for this file begin with the same
// path, but the expected lines below spell it out again, so a renamed file has to be changed in
// both places.
constexpr const char* kMain = "Scenes/Main.json";
// The template that the scene list entry {"scene": "TRENCH", "sceneNum": [1]} leads to: the kind
// gives the folder and the number gives the Phase folder. NoTemplateAtPath shows the rule, as
// number 4 makes the validator look for 'ScenePrefabs/TRENCH/Phase4/scene'. Resource paths in the
// messages leave out ".json", while the map keys carry it.
constexpr const char* kSite = "ScenePrefabs/TRENCH/Phase1/scene.json";
// The background is a template outside the scene list with a rule of its own: its root must not
// carry the tag "Scene", because the clean-up at the start of a run destroys objects so tagged.
// BackgroundTaggedScene adds that tag.
constexpr const char* kBackground = "ScenePrefabs/TRAFFIC_CONTROL/TrafficControlBackground.json";

// Ends each line with a newline, so {"a", "b"} gives "a\nb\n" and an empty list gives "". The
// clean content test compares against that empty text, and the other tests append the result to a
// failure so that the lines actually printed can be read next to the expected one.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The baseline for the fault tests. They only look for a line among those printed, so their result
// means something only while the unchanged content prints none: then a line that turns up after an
// edit was caused by that edit.
TEST(ContentValidator, FindsNothingWrongWithCleanContent) {
    // Comparing the joined text instead of checking for an empty list makes a failure show every
    // unexpected line in full.
    EXPECT_EQ(Joined(Validate(CleanContent())), "");
}

// A template placed in the main scene is read for its texts as well: the compiler sees its fields only
// as the scene's.
TEST(ContentValidator, LooksUpTheKeysOfPlacedTemplates) {
    std::map<std::string, std::string> content = CleanContent();
    // Has to match the fixture character for character, spaces included. PanelThatCannotSlide and
    // PanelThatCannotTilt search for the same object, so a change to it in the fixture must be
    // carried over to them and to this string. The object has no "children" yet, which is why a
    // whole "children" field can be added below.
    const std::string links =
        R"({"name": "Links", "components": [{"type": "GamePanel"}, {"type": "TweenPosition"}, {"type": "TweenRotation"}]})";
    // A reference into the map, so the insertion below edits the content itself. Adding
    // Prefabs/Note.json afterwards does not disturb it, because std::map keeps references valid
    // when entries are added.
    std::string& main = content.at(kMain);
    const std::size_t at = main.find(links);
    // Must come before the insertion. With npos, at + links.size() - 1 would wrap round to
    // links.size() - 2, a valid position near the start of the scene, and the text would land
    // there silently.
    ASSERT_NE(at, std::string::npos);
    // The last character of the found text is the object's closing brace, at at + links.size() -
    // 1. Inserting at that position pushes the brace back, so "...]}" becomes "...], "children":
    // [{"template": "Prefabs/Note"}]}" and the scene stays well-formed JSON.
    main.insert(at + links.size() - 1, R"(, "children": [{"template": "Prefabs/Note"}])");
    // The placed template is named without its extension, but the file is stored with it. The
    // label refers to a key that neither language table is expected to hold, so both must be
    // reported.
    content["Prefabs/Note.json"] =
        R"({"name": "Note", "components": [{"type": "TextLabel", "text": "${Unknown}"}]})";

    const std::vector<std::string> lines = Validate(content);
    // Each language table is checked on its own, so one unknown key must give two lines. Looking
    // for only one of them would miss a validator that stops at the first table lacking the key.
    for (const char* language : {"en", "es"}) {
        // The line names the template's own file and its root 'Note', not Scenes/Main.json and a
        // path below 'UI/Links'. That is what shows the template was read as a file of its own.
        // The std::string around the first literal is needed because two character pointers cannot
        // be added. For "es" the line ends "which the 'es' table (Strings/es) lacks".
        const std::string line = std::string(
                                     "Prefabs/Note.json: object 'Note': component 'TextLabel': field 'text': "
                                     "refers to \"${Unknown}\", which the '") +
                                 language + "' table (Strings/" + language + ") lacks";
        // The match is on the whole line, so a changed word or space in the message fails here.
        // EXPECT lets the loop go on to the second language after a failure in the first.
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << Joined(lines);
    }
}

// One fault in the clean content: the text `from` in `file` (found there exactly once) becomes `to`; with
// no `from`, `file` is added with the text `to`; with neither, `file` is left out.
struct Fault {
    // Becomes the last part of the test's name through the function at the end of the suite.
    // GoogleTest accepts only letters, digits and underscores there, and no two faults may share a
    // name.
    const char* name;
    // A path below the asset root, extension included. For an edit or a removal the file must be
    // in the clean content, and for an addition it must not be.
    const char* file;
    // Usually the shortest text that is still unique in the file. Where a field occurs twice, a
    // neighbour tells the places apart: TooFewIntroPages begins at "characterImage" to reach the
    // intro's "introTexts", while IntroPageEmpty runs on to "images" to reach those of the outro.
    std::string from;
    // May be empty while `from` is not, which cuts the text out of the file, as ReferenceMissing
    // does with "hintText". Only when both are empty is the whole file left out.
    std::string to;
    std::string line;  // a line the validator must print for it
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Fault. Without it a failing test would describe its parameter as a dump of the struct's bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// Needs no state of its own; it ties the parameter type to the name that the test body and the
// list of faults both use.
class BrokenContent : public testing::TestWithParam<Fault> {};

// Runs once for each fault in the list below. For LoopsBelowOne, "loops": 1 in the main scene
// becomes "loops": 0, and the output must then contain the line that ends "so it must be at least
// 1". The ASSERT checks around the edit leave the test at once, so an edit that does not fit the
// fixture is reported as such and the validator is not run on content that was never broken as
// intended.
TEST_P(BrokenContent, ReportsTheFaultOnItsLine) {
    const Fault& fault = GetParam();
    std::map<std::string, std::string> content = CleanContent();
    // This case has to be tested first, since the next branch also accepts an empty `from` and
    // would try to add the file with empty text. EndingSpriteMissing takes this path.
    if (fault.from.empty() && fault.to.empty()) {
        // erase returns how many entries it removed. A mistyped path gives 0 and stops here;
        // otherwise the content would stay clean and the failure would wrongly point at the
        // validator.
        ASSERT_EQ(content.erase(fault.file), 1u);
    } else if (fault.from.empty()) {
        // Keeps an added file from overwriting one the fixture already has, which would test a
        // replacement instead of an extra file. TemplateOutsideTheList and TemplateHoldsNoObject
        // therefore use phase folders that the clean content must leave free, Phase9 and Phase8.
        ASSERT_FALSE(content.contains(fault.file));
        content[fault.file] = fault.to;
    } else {
        // at() throws for a path the content lacks, where operator[] would quietly add an empty
        // file. The reference makes the replacement below act on the content itself.
        std::string& text = content.at(fault.file);
        const std::size_t at = text.find(fault.from);
        ASSERT_NE(at, std::string::npos) << "the fixture has no '" << fault.from << "'";
        // A second occurrence would leave it to chance which object gets broken, since the
        // replacement takes the first. Searching from at + 1 also finds an occurrence that
        // overlaps the first. When the fixture grows and this fails, lengthen `from` with text
        // next to the intended place and repeat that text in `to`.
        ASSERT_EQ(text.find(fault.from, at + 1), std::string::npos)
            << "the fixture has '" << fault.from << "' twice";
        // The two texts may differ in length: everything after the found text moves along, so `to`
        // has to leave the commas and brackets around it balanced.
        text.replace(at, fault.from.size(), fault.to);
    }

    const std::vector<std::string> lines = Validate(content);
    // One fault may bring further lines, and those do not fail the test; only the absence of the
    // expected one does. Removing "partOfPlan" from part A, for example, must give two lines, so
    // two faults make the same edit and each looks for one of them.
    EXPECT_NE(std::find(lines.begin(), lines.end(), fault.line), lines.end()) << Joined(lines);
}

// Stops just after the quote that opens the field name, so each use goes on with the name and the
// closing quote, as in kManager + "loops': is 0; ...". Nested values are written with their index,
// as in "sceneTemplates[0].sceneNum[0]".
const std::string kManager = "Scenes/Main.json: object 'GameManager': component 'GameManager': field '";
// Object paths in the messages start with the root's name, while references in the JSON are
// relative to the object that holds them. The button written "Taps/A" on the root is therefore
// reported as 'Site/Taps/A', and part A writes the same button as "../Taps/A".
const std::string kGame =
    "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site': component 'OrderedTapsMinigame': field '";
// Parts A and B share a plan image, but the lines about that sharing are expected on B. This
// prefix serves faults that concern A alone: its missing plan image and its list of issue
// situations.
const std::string kPartA =
    "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/A': component 'IssuePart': field '";
// FewerMatchesThanThePartItSharesWith edits part A, yet the line is expected here: A then lists 3
// matching situations against the 2 of B, and B shows the situation of the index drawn for A. With
// a shared image B also needs two situations of each sort, so that another index can be drawn. The
// entry "C" in its matching list is what brings the linked part of that name into play, so
// LinkNamedLikeNoSituation replaces it and expects the link to be reported.
const std::string kPartB =
    "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/B': component 'IssuePart': field '";
// The generator's counts are checked against other data. There must be one entry for each phase,
// each -1 or from 1 up to the number of issue parts in the template, which is 2 here, so 3 is too
// many. MoreMinigamesThanIssueParts leaves the counts alone and raises "loops" to 3: one TRENCH
// entry played three times makes 3 minigames for 2 parts.
const std::string kGenerator = "Scenes/Main.json: object 'GameManager': component 'IssueGenerator': field '";
// The intro and the outro use the same component type, IntroText, on 'UI/Intro' and 'UI/EndInfo',
// so the object path is what tells their lines apart. Both need 3 pages; the faults on pictures
// and on "link2" are expected for the outro.
const std::string kOutro = "Scenes/Main.json: object 'UI/EndInfo': component 'IntroText': field '";
// Ends after the component, unlike the prefixes above, because several of these lines concern the
// object and name no field. Each use supplies its own colon, and the one about "altSprite" also
// spells out the field part.
const std::string kLoadButton =
    "Scenes/Main.json: object 'UI/Intro/Next': component 'WaitForSceneLoadButton'";
// The text of the situation AWrong2 as the clean content has it, up to its components' end.
const std::string kAWrong2 =
    R"({"name": "AWrong2", "active": false, "components": [{"type": "Issue", "spriteAsPlanPart": true, )"
    R"("matchPlanPartSprite": "Icon", "notMatchPlanPartsSprite": ["Icon"], "notMatchDescriptions": ["${Feedback}"]}]})";
// Four faults replace the whole object in kAWrong2, and each leaves it a different shape. Without
// "spriteAsPlanPart" the validator asks for notMatchPlanPartsObj instead of
// notMatchPlanPartsSprite, and with "outOfPlan" it asks only for the description at index 0. Any
// change to this situation in the fixture must be made in kAWrong2 too, or all four stop at the
// search for it.
const std::string kAWrong2Line =
    "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/A/AWrong2': component 'Issue': field '";

// Each entry gives name, file, `from`, `to` and line in that order. An edit should leave the file
// readable, so that the rule under test is reached: text cut from a list takes its comma with it,
// as in OutroWithoutItsSecondLink. TemplateCannotBeRead and TableThatCannotBeRead break the syntax
// on purpose. Raw strings that span lines contain the fixture's line break and indentation and
// must not be reflowed. The function at the end names each test after its fault, so a single one
// can be picked with a filter such as *LoopsBelowOne.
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
        Fault{"NoTimeLimit", kSite, R"("baseTimeLimit": 10)", R"("baseTimeLimit": 0)",
              kGame + "baseTimeLimit': is 0 s; it must be positive"},
        Fault{"NoLeastTimeLimit", kSite, R"("minTimeLimit": 5)", R"("minTimeLimit": 0)",
              kGame + "minTimeLimit': is 0 s; it must be positive and at most baseTimeLimit (10 s)"},
        Fault{"LeastTimeLimitAboveTheFirst", kSite, R"("minTimeLimit": 5)", R"("minTimeLimit": 12.5)",
              kGame + "minTimeLimit': is 12.5 s; it must be positive and at most baseTimeLimit (10 s)"},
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
        Fault{"NoGameManager", kMain, R"({"type": "GameManager", "sceneTemplates")",
              R"({"type": "Camera", "sceneTemplates")", "Scenes/Main.json: holds no GameManager"},
        Fault{"SecondGameManager", kMain, R"({"name": "Camera", "components": [{"type": "Camera"}]})",
              R"({"name": "Camera", "components": [{"type": "Camera"}, {"type": "GameManager"}]})",
              "Scenes/Main.json: object 'Camera': component 'GameManager': a second GameManager destroys its "
              "own object"},
        Fault{"NoPhases", kMain, R"("phases": 1)", R"("phases": 0)",
              kManager + "phases': is 0; a run needs at least one phase"},
        Fault{"TooFewPhaseBannerSprites", kMain, R"("phaseNumbers": ["Icon"])", R"("phaseNumbers": [])",
              kManager + "phaseNumbers': has 0 sprites, fewer than the 1 phases the banner shows"},
        Fault{"EndingSpriteMissing", "Sprites/WinLose/Inspection_Ending_WinState.svg", "", "",
              "Scenes/Main.json: object 'GameManager': component 'GameManager': no sprite at resource path "
              "'WinLose/Inspection_Ending_WinState' for the ending"},
        Fault{"TemplateCannotBeRead", kSite, R"("tag": "Scene", )", R"("tag": "Scene" )",
              kManager + "sceneTemplates[0].sceneNum[0]': the template at resource path "
                         "'ScenePrefabs/TRENCH/Phase1/scene' cannot be loaded"},
        Fault{"TemplateHoldsNoObject", "ScenePrefabs/TRENCH/Phase8/scene.json", "", R"({"objects": []})",
              "ScenePrefabs/TRENCH/Phase8/scene.json: holds no object"},
        // What the controller looks up and refers to.
        Fault{"IssueTypeMissing", kMain,
              R"({"issueType": "TCD", "typeSprite": "Icon", "hintString": "${Hint}"})",
              R"({"issueType": "PPE", "typeSprite": "Icon", "hintString": "${Hint}"})",
              kManager + "IssueTypes': has no entry for the issue type TCD"},
        Fault{"IssueTypeListedTwice", kMain,
              R"({"issueType": "TCD", "typeSprite": "Icon", "hintString": "${Hint}"})",
              R"({"issueType": "TCD", "typeSprite": "Icon", "hintString": "${Hint}"}, )"
              R"({"issueType": "PPE", "typeSprite": "Icon", "hintString": "${Hint}"})",
              kManager + "IssueTypes[4].issueType': PPE is listed again; only the first entry is used"},
        Fault{"IssueTypeWithoutIcon", kMain, R"({"issueType": "Plans", "typeSprite": "Icon", )",
              R"({"issueType": "Plans", )", kManager + "IssueTypes[0].typeSprite': is not set"},
        Fault{"IssueTypeWithoutHint", kMain,
              R"({"issueType": "PPE", "typeSprite": "Icon", "hintString": "${Hint}"})",
              R"({"issueType": "PPE", "typeSprite": "Icon", "hintString": ""})",
              kManager + "IssueTypes[1].hintString': is empty"},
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
        Fault{"IntroPageEmpty", kMain, R"("introTexts": ["${Page}", "${Page}", "${Page}"], "images")",
              R"("introTexts": ["${Page}", "", "${Page}"], "images")", kOutro + "introTexts[1]': is empty"},
        Fault{"TooFewIntroPictures", kMain, R"("images": ["Icon", "Icon", "Icon"],)",
              R"("images": ["Icon", "Icon"],)", kOutro + "images': has 2 pictures, fewer than 3"},
        Fault{"OutroWithoutItsSecondLink", kMain, R"(, "link2": {"ref": "Link", "component": "TweenScale"})",
              "", kOutro + "link2': is not set"},
        Fault{"LoadAnimationStateMissing", kMain, R"({"name": "LoadAnim"}, )", "",
              "Scenes/Main.json: object 'UI/Intro/Next/Spinner': component 'Animator': field 'states': has "
              "no state "
              "\"LoadAnim\""},
        Fault{"LoadButtonWithoutAnimator", kMain,
              R"(,
        {"type": "Animator", "states": [{"name": "LoadAnim"}, {"name": "Empty"}]})",
              "", kLoadButton + ": no Animator on its object or below it for the loading animation"},
        Fault{"LoadButtonWithoutImage", kMain, R"({"name": "Next", "components": [{"type": "UIImage"},)",
              R"({"name": "Next", "components": [)", kLoadButton + ": its object carries no UIImage"},
        Fault{
            "LoadButtonWithoutButton", kMain,
            R"({"type": "UIButton", "onClick": [{"target": "/UI/Intro", "component": "IntroText", "method": "ClickNext"}]},)",
            "", kLoadButton + ": its object carries no UIButton"},
        Fault{"LoadButtonWithoutItsOtherSprite", kMain, R"("altSprite": "Icon", )", "",
              kLoadButton + ": field 'altSprite': is not set"},
        Fault{
            "PanelThatCannotSlide", kMain,
            R"({"name": "Links", "components": [{"type": "GamePanel"}, {"type": "TweenPosition"}, {"type": "TweenRotation"}]})",
            R"({"name": "Links", "components": [{"type": "GamePanel"}, {"type": "TweenRotation"}]})",
            "Scenes/Main.json: object 'UI/Links': component 'GamePanel': field 'tweenPos': its object "
            "carries no "
            "TweenPosition to slide the panel"},
        Fault{
            "PanelThatCannotTilt", kMain,
            R"({"name": "Links", "components": [{"type": "GamePanel"}, {"type": "TweenPosition"}, {"type": "TweenRotation"}]})",
            R"({"name": "Links", "components": [{"type": "GamePanel"}, {"type": "TweenPosition"}]})",
            "Scenes/Main.json: object 'UI/Links': component 'GamePanel': field 'tweenRot': its object "
            "carries no "
            "TweenRotation to tilt the panel away"},
        Fault{"RandomPictureWithoutPictures", kMain,
              R"({"name": "Links", "components": [{"type": "GamePanel"}, )",
              R"({"name": "Links", "components": [{"type": "GamePanel", "randomizer": "."}, )"
              R"({"type": "UIImage"}, {"type": "ImageRandomizer", "image": "."}, )",
              "Scenes/Main.json: object 'UI/Links': component 'ImageRandomizer': field 'sprites': is empty"},
        Fault{
            "TalkBubbleWithoutText", kMain, R"({"name": "Links", "components": [)",
            R"({"name": "Guide", "components": [{"type": "GameIntroPanelController", )"
            R"("talkBubbleTween": "Bubble", "panelImage": "Bubble", "theThing": "Bubble"}], )"
            R"("children": [{"name": "Bubble", "components": [{"type": "TweenScale"}, {"type": "UIImage"}]}]},)"
            R"( {"name": "Links", "components": [)",
            "Scenes/Main.json: object 'UI/Guide': component 'GameIntroPanelController': field "
            "'talkBubbleTween': the talk bubble holds no text label"},
        // Bindings.
        Fault{"TimerNotBound", kMain,
              R"("onFinished": [)"
              R"({"target": "/GameManager", "component": "GameManager", "method": "TimerRanOut"}])",
              R"("onFinished": [])",
              "Scenes/Main.json: object 'UI/Bar/Timer': component 'TweenSlider': field 'onFinished': does "
              "not call "
              "TimerRanOut on the GameManager"},
        Fault{"TimerRunsTheWrongWay", kMain, R"("from": 0, "to": 1)", R"("from": 1, "to": 0)",
              "Scenes/Main.json: object 'UI/Bar/Timer': component 'TweenSlider': field 'from': from 1.000000 "
              "to "
              "0.000000: played in reverse the timer must run the slider from full (to = 1) to empty (from = "
              "0)"},
        Fault{"TimerOnRealTime", kMain, R"("ignoreTimeScale": false)", R"("ignoreTimeScale": true)",
              "Scenes/Main.json: object 'UI/Bar/Timer': component 'TweenSlider': field 'ignoreTimeScale': is "
              "set, so "
              "pause would not stop the timer"},
        Fault{"HintPanelCannotClose", kMain, R"("method": "EndHintPanel")", R"("method": "HintPanelOK")",
              kManager + "hintPanel': no control in 'UI/Hint' calls EndHintPanel on the GameManager"},
        Fault{"StartButtonCallsSomethingElse", kMain, R"("method": "StartButton_OnClick")",
              R"("method": "TapNextBtn")",
              kManager + "startButton': the control 'UI/Start/Play' does not call StartButton_OnClick on the "
                         "GameManager"},
        Fault{"IntroPagesNeverTurn", kMain,
              R"({"target": "/UI/Intro", "component": "IntroText", "method": "ClickNext"})",
              R"({"target": "/UI/EndInfo", "component": "IntroText", "method": "ClickNext"})",
              "Scenes/Main.json: object 'UI/Intro': component 'IntroText': no control in its panel calls "
              "ClickNext on it"},
        // The score panel.
        Fault{"StrikeArraysTooShort", kMain, R"("maxStrikes": 3)", R"("maxStrikes": 4)",
              "Scenes/Main.json: object 'UI/Score': component 'ScorePanelController': field "
              "'strikeScaleTweens': has "
              "3 entries, fewer than 4"},
        Fault{"NoStrikes", kMain, R"("maxStrikes": 3)", R"("maxStrikes": 0)",
              "Scenes/Main.json: object 'UI/Score': component 'ScorePanelController': field 'maxStrikes': is "
              "0; "
              "a run needs at least one strike to end"},
        Fault{
            "ScorePanelThatCannotSlide", kMain,
            R"({"name": "Score", "components": [{"type": "GamePanel"}, {"type": "TweenPosition"}, {"type": "TweenRotation"},)",
            R"({"name": "Score", "components": [)",
            "Scenes/Main.json: object 'UI/Score': component 'ScorePanelController': its object carries no "
            "GamePanel to slide it in and out"},
        Fault{"EndSceneWithFewerPartsThanTheBridge", kMain,
              R"({"name": "Camera", "components": [{"type": "Camera"}]})",
              R"({"name": "Camera", "components": [{"type": "Camera"}, {"type": "EndSceneController", )"
              R"("bridgeRoadParts": [".", "."], "pipeParts": ["."], "roadParts": [".", "."], )"
              R"("foundationParts": [".", "."], "trussParts": [".", "."]}]})",
              "Scenes/Main.json: object 'Camera': component 'EndSceneController': field 'pipeParts': has 1 "
              "entries, fewer than the 2 of bridgeRoadParts"},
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
        Fault{"IssueCountsForFewerPhases", kMain, R"("numOfIssueParts": [-1])", R"("numOfIssueParts": [])",
              kGenerator + "allScenesIssueInfo[0].numOfIssueParts': has 0 entries, fewer than the 1 phases"},
        Fault{"IssueCountZero", kMain, R"("numOfIssueParts": [-1])", R"("numOfIssueParts": [0])",
              kGenerator +
                  "allScenesIssueInfo[0].numOfIssueParts[0]': is 0; it must be -1 or a count of at least 1"},
        Fault{"MoreMinigamesThanIssueParts", kMain, R"("loops": 1)", R"("loops": 3)",
              kGenerator +
                  "allScenesIssueInfo[0].numOfIssueParts[0]': 3 minigames of TRENCH in phase 1 but 2 issue "
                  "parts to choose from: the later ones repeat an issue"},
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
        Fault{"ButtonThatCannotBeTapped", kSite,
              R"({"name": "A", "components": [{"type": "UIButton"}, {"type": "OrderedButton"}]})",
              R"({"name": "A", "components": [{"type": "OrderedButton"}]})",
              kGame + "buttons[0]': 'Site/Taps/A' carries no UIButton to tap"},
        Fault{"NoIssueParts", kSite, R"("issueParts": ["A", "B"])", R"("issueParts": [])",
              kGame + "issueParts': is empty; a minigame needs an issue"},
        Fault{
            "IssuePartBelowAnotherObject", kSite,
            R"("issueParts": ["A", "B"]}], "children": [
  {"name": "Camera", "components": [{"type": "Camera"}]},)",
            R"("issueParts": ["A", "B", "Camera/Nested"]}], "children": [
  {"name": "Camera", "components": [{"type": "Camera"}], "children": [{"name": "Nested", "components": [{"type": "IssuePart"}]}]},)",
            kGame +
                "issueParts[2]': 'Site/Camera/Nested' is not a direct child of the minigame's root, where it "
                "finds its minigame"},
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
        Fault{
            "MatchingSituationWithoutItsSprite", kSite,
            R"({"name": "ARight1", "active": false, "components": [{"type": "Issue", "spriteAsPlanPart": true, "matchPlanPartSprite": "Icon", )",
            R"({"name": "ARight1", "active": false, "components": [{"type": "Issue", "spriteAsPlanPart": true, )",
            "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/A/ARight1': component 'Issue': field "
            "'matchPlanPartSprite': is not set"},
        Fault{
            "MatchingSituationWithoutItsObject", kSite,
            R"({"name": "ARight1", "active": false, "components": [{"type": "Issue", "spriteAsPlanPart": true, )",
            R"({"name": "ARight1", "active": false, "components": [{"type": "Issue", )",
            "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/A/ARight1': component 'Issue': field "
            "'matchPlanPartObj': is not set"},
        Fault{"MatchingSituationWithoutAPlanImage", kSite,
              R"("button": "../Taps/A", "partOfPlan": "../Plan/Piece")", R"("button": "../Taps/A")",
              kPartA + "partOfPlan': is not set, but the situation 'ARight1' shows itself on it"},
        Fault{"IssueWithoutAPlanImage", kSite, R"("button": "../Taps/A", "partOfPlan": "../Plan/Piece")",
              R"("button": "../Taps/A")",
              kPartA + "partOfPlan': is not set, but the issue 'AWrong1' shows itself on it"},
        Fault{
            "DescriptionEmpty", kSite, kAWrong2,
            R"({"name": "AWrong2", "active": false, "components": [{"type": "Issue", "spriteAsPlanPart": true, )"
            R"("matchPlanPartSprite": "Icon", "notMatchPlanPartsSprite": ["Icon"], "notMatchDescriptions": [""]}]})",
            kAWrong2Line + "notMatchDescriptions[0]': is empty"},
        Fault{"OutOfPlanIssueWithoutDescription", kSite, kAWrong2,
              R"({"name": "AWrong2", "active": false, "components": [{"type": "Issue", "outOfPlan": true}]})",
              kAWrong2Line + "notMatchDescriptions': is empty, but a situation out of the plan gives the "
                             "description at index 0"},
        Fault{
            "IssueWithoutAPieceToDraw", kSite, kAWrong2,
            R"({"name": "AWrong2", "active": false, "components": [{"type": "Issue", "spriteAsPlanPart": true, )"
            R"("matchPlanPartSprite": "Icon", "notMatchPlanPartsSprite": [], "notMatchDescriptions": []}]})",
            kAWrong2Line +
                "notMatchPlanPartsSprite': is empty; the issue has no not-matching plan piece to draw"},
        Fault{
            "IssueWithoutAnObjectToDraw", kSite, kAWrong2,
            R"({"name": "AWrong2", "active": false, "components": [{"type": "Issue", "notMatchDescriptions": ["${Feedback}"]}]})",
            kAWrong2Line +
                "notMatchPlanPartsObj': is empty; the issue has no not-matching plan piece to draw"},
        Fault{"SituationWithoutIssue", kSite, R"("potentialIssueSituations": ["AWrong1", "AWrong2"])",
              R"("potentialIssueSituations": ["AWrong1", "AWrong2", "../Taps"])",
              kPartA + "potentialIssueSituations[2]': 'Taps' carries no Issue"},
        Fault{"IssuePartWithoutIssues", kSite, R"("potentialIssueSituations": ["AWrong1", "AWrong2"])",
              R"("potentialIssueSituations": [])",
              kPartA +
                  "potentialIssueSituations': is empty, but the part is among the minigame's issue parts and "
                  "may be drawn to show the issue"},
        Fault{"PartWithoutMatchingSituations", kSite, R"("potentialMatchSituations": ["CRight"])",
              R"("potentialMatchSituations": [])",
              "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/C': component 'IssuePart': field "
              "'potentialMatchSituations': is empty; a matching part draws one of them"},
        Fault{
            "PartButtonThatCannotBeTapped", kSite,
            R"({"name": "C", "components": [{"type": "UIButton"}, {"type": "OrderedButton"}]})",
            R"({"name": "C", "components": [{"type": "OrderedButton"}]})",
            "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/C': component 'IssuePart': field 'button': "
            "'Site/Taps/C' carries no UIButton for the issue's listeners"},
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
        Fault{"FewerMatchesThanThePartItSharesWith", kSite,
              R"("potentialMatchSituations": ["ARight1", "ARight2"])",
              R"("potentialMatchSituations": ["ARight1", "ARight2", "ARight2"])",
              kPartB +
                  "potentialMatchSituations': has 2 situations but the part shares its plan image with 'A', "
                  "which has 3: it shows the situation of the index drawn there"},
        Fault{"LinkNamedLikeNoSituation", kSite, R"("potentialMatchSituations": ["BRight1", "C"])",
              R"("potentialMatchSituations": ["BRight1", "BWrong2"])",
              "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/B': component 'LinkedIssue': field "
              "'linkedParts[0]': "
              "'C' is named like none of the situations of 'B', so nothing brings it into play"},
        Fault{
            "LinkToAnIssuePart", kSite, R"("linkedParts": ["../C"])", R"("linkedParts": ["../A"])",
            "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/B': component 'LinkedIssue': field "
            "'linkedParts[0]': 'A' is among the minigame's issue parts already, so a link sets it up twice"},
        Fault{"LinkOnNoIssuePart", kSite,
              R"({"name": "CRight", "active": false, "components": [{"type": "Issue", "outOfPlan": true}]})",
              R"({"name": "CRight", "active": false, "components": [{"type": "Issue", "outOfPlan": true}, )"
              R"({"type": "LinkedIssue", "game": "../../.."}]})",
              "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/C/CRight': component 'LinkedIssue': its "
              "object "
              "carries no IssuePart whose situations link"},
        // Texts.
        Fault{
            "KeyMissingInOneLanguage", "Strings/es.xml", R"(<item key="Feedback">Not as drawn</item>)", "",
            "ScenePrefabs/TRENCH/Phase1/scene.json: object 'Site/A/ARight1': component 'Issue': field "
            "'notMatchDescriptions[0]': refers to \"${Feedback}\", which the 'es' table (Strings/es) lacks"},
        Fault{"LanguageMissing", "Strings/es.xml", R"(lang="es")", R"(lang="en")",
              "Strings: no string table for the language 'es'"},
        Fault{"TableThatIsNoTable", "Strings/es.xml", R"(<strings lang="es">)", R"(<strings>)",
              "Strings/es: is no string table: its element must be \"strings\" with a \"lang\" attribute"},
        Fault{"TableThatCannotBeRead", "Strings/es.xml", "</strings>", "</string>",
              "Strings/es: cannot be read: Start-end tags mismatch (line 6)"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
