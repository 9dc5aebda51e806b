#include "ContentFixture.h"

#include "app/AppTypes.h"
#include "platform/assets/StandardLoaders.h"
#include "platform/assets/Texture.h"
#include "support/TestEngine.h"
#include "validation/ContentValidator.h"

namespace validation_testing {

namespace {

constexpr const char* kSprite = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";

// A sliding panel, with the two tweeners it slides and tilts with.
std::string Panel() {
    return R"({"type": "GamePanel"}, {"type": "TweenPosition"}, {"type": "TweenRotation"})";
}

std::string Call(const std::string& method) {
    return R"({"target": "/GameManager", "component": "GameManager", "method": ")" + method + R"("})";
}

// A situation shown as a sprite on its part's plan image, with one not-matching variant.
std::string Situation(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "active": false, "components": [{"type": "Issue", "spriteAsPlanPart": true, )"
           R"("matchPlanPartSprite": "Icon", "notMatchPlanPartsSprite": ["Icon"], "notMatchDescriptions": ["${Feedback}"]}]})";
}

std::string Tap(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "UIButton"}, {"type": "OrderedButton"}]})";
}

std::string MainScene() {
    return R"({"objects": [
{"name": "GameManager", "components": [
  {"type": "IssueGenerator", "allScenesIssueInfo": [{"scene": "TRENCH", "numOfIssueParts": [-1]}]},
  {"type": "GameManager", "sceneTemplates": [{"scene": "TRENCH", "sceneNum": [1]}], "loops": 1, "phases": 1,
   "currentDifficultyLevel": 1,
   "IssueTypes": [{"issueType": "Plans", "typeSprite": "Icon", "hintString": "${Hint}"},
                  {"issueType": "PPE", "typeSprite": "Icon", "hintString": "${Hint}"},
                  {"issueType": "Safety", "typeSprite": "Icon", "hintString": "${Hint}"},
                  {"issueType": "TCD", "typeSprite": "Icon", "hintString": "${Hint}"}],
   "issueGenerator": "/GameManager", "nonGameCamera": "/Camera",
   "introPanel": "/UI/Intro", "linksPanel": "/UI/Links", "startPanel": "/UI/Start", "phaseUpPanel": "/UI/PhaseUp",
   "endScorePanel": "/UI/EndScore", "endInfoPanel": "/UI/EndInfo", "pausedPanel": "/UI/Paused",
   "hintPanel": "/UI/Hint", "minigameResultPanel": "/UI/Result",
   "gameUITween": {"ref": "/UI/Bar", "component": "TweenPosition"},
   "pauseButtonTween": {"ref": "/UI/Bar/Pause", "component": "TweenScale"},
   "startObjects": [{"ref": "/UI/Start/Play", "component": "TweenScale"}],
   "startButton": "/UI/Start/Play", "nextBtn": "/UI/EndScore/Next", "hintButton": "/UI/Hint/Close",
   "creditsButton": "/UI/Start/Play", "gameTimerSlider": "/UI/Bar/Timer", "gameTimerSliderTween": "/UI/Bar/Timer",
   "scorePanelController": "/UI/Score", "introText": "/UI/Intro", "jazz": "/UI/EndScore",
   "phaseNumber": "/UI/PhaseUp", "phaseNumbers": ["Icon"], "winState": "/UI/EndScore/Win",
   "failState": "/UI/EndScore/Fail", "endScoreText_Win": "/UI/EndScore/Win", "endScoreText_Fail": "/UI/EndScore/Fail",
   "phoneImage": "/UI/EndScore", "minigameResultImage": "/UI/Result", "hintImage": "/UI/Hint",
   "hintText": "/UI/Hint/Text",
   "strike1": {"ref": "/UI/Score/S1", "component": "TweenScale"},
   "strike2": {"ref": "/UI/Score/S2", "component": "TweenScale"},
   "strike3": {"ref": "/UI/Score/S3", "component": "TweenScale"}}]},
{"name": "Camera", "components": [{"type": "Camera"}]},
{"name": "UI", "children": [
  {"name": "Bar", "components": [{"type": "TweenPosition"}], "children": [
    {"name": "Pause", "components": [{"type": "UIButton", "onClick": [)" +
           Call("PauseButton_OnTap") + R"(]},
                                     {"type": "TweenScale"}]},
    {"name": "Timer", "components": [{"type": "UISlider"},
      {"type": "TweenSlider", "from": 0, "to": 1, "ignoreTimeScale": false, "onFinished": [)" +
           Call("TimerRanOut") + R"(]}]}]},
  {"name": "Start", "components": [)" +
           Panel() + R"(], "children": [
    {"name": "Play", "components": [{"type": "UIButton", "onClick": [)" +
           Call("StartButton_OnClick") + R"(]},
                                    {"type": "TweenScale"}]}]},
  {"name": "Intro", "components": [)" +
           Panel() + R"(, {"type": "UIImage"},
    {"type": "IntroText", "introText": "Text", "characterImage": ".", "introTexts": ["${Page}", "${Page}", "${Page}"],
     "images": ["Icon", "Icon", "Icon"]}], "children": [
    {"name": "Text", "components": [{"type": "TextLabel"}]},
    {"name": "Next", "components": [{"type": "UIImage"},
      {"type": "UIButton", "onClick": [{"target": "/UI/Intro", "component": "IntroText", "method": "ClickNext"}]},
      {"type": "WaitForSceneLoadButton", "altSprite": "Icon", "childImage": "Spinner"}], "children": [
      {"name": "Spinner", "components": [{"type": "UIImage"},
        {"type": "Animator", "states": [{"name": "LoadAnim"}, {"name": "Empty"}]}]}]}]},
  {"name": "EndInfo", "components": [)" +
           Panel() + R"(, {"type": "UIImage"},
    {"type": "IntroText", "outro": true, "introText": "Text", "characterImage": ".",
     "introTexts": ["${Page}", "${Page}", "${Page}"], "images": ["Icon", "Icon", "Icon"],
     "link1": {"ref": "Link", "component": "TweenScale"}, "link2": {"ref": "Link", "component": "TweenScale"}}],
   "children": [
    {"name": "Text", "components": [{"type": "TextLabel"}]},
    {"name": "Link", "components": [{"type": "TweenScale"}]},
    {"name": "Next", "components": [
      {"type": "UIButton", "onClick": [{"target": "/UI/EndInfo", "component": "IntroText", "method": "ClickNext"}]}]}]},
  {"name": "Links", "components": [)" +
           Panel() + R"(]},
  {"name": "PhaseUp", "components": [)" +
           Panel() + R"(, {"type": "UIImage"}]},
  {"name": "Result", "components": [)" +
           Panel() + R"(, {"type": "UIImage"}]},
  {"name": "Paused", "components": [)" +
           Panel() + R"(], "children": [
    {"name": "Resume", "components": [{"type": "UIButton", "onClick": [)" +
           Call("PauseButton_OnTap") + R"(]}]},
    {"name": "Restart", "components": [{"type": "UIButton", "onClick": [)" +
           Call("ResetButton_PauseMenu_OnTap") + R"(]}]}]},
  {"name": "Hint", "components": [)" +
           Panel() + R"(, {"type": "UIImage"}], "children": [
    {"name": "Text", "components": [{"type": "TextLabel"}]},
    {"name": "Close", "components": [{"type": "UIButton", "onClick": [)" +
           Call("EndHintPanel") + R"(]}]}]},
  {"name": "EndScore", "components": [)" +
           Panel() + R"(, {"type": "UIImage"},
    {"type": "EndPanelJazz", "letterScale": "Next", "scoreScale": "Next", "starScale": "Next", "phonePopup": ".",
     "score2Tween": "Next", "crossesTween": "Next", "btn": "Next"}], "children": [
    {"name": "Win", "components": [{"type": "TextLabel"}]},
    {"name": "Fail", "components": [{"type": "TextLabel"}]},
    {"name": "Next", "components": [{"type": "UIButton", "onClick": [)" +
           Call("TapNextBtn") + R"(]}, {"type": "TweenScale"}]}]},
  {"name": "Score", "components": [)" +
           Panel() + R"(,
    {"type": "ScorePanelController", "maxStrikes": 3, "resultPanelRight": "Right", "resultPanelWrong": "Wrong",
     "IssueTypeImage": "Right", "IssueFeedback": "Right",
     "strikeScaleTweens": ["S1", "S2", "S3"], "strikeTransformTweens": ["S1", "S2", "S3"]}], "children": [
    {"name": "Right", "components": [{"type": "UIImage"}, {"type": "TextLabel"}]},
    {"name": "Wrong"},
    {"name": "S1", "components": [{"type": "TweenScale"}, {"type": "TweenTransform"}]},
    {"name": "S2", "components": [{"type": "TweenScale"}, {"type": "TweenTransform"}]},
    {"name": "S3", "components": [{"type": "TweenScale"}, {"type": "TweenTransform"}]},
    {"name": "Next", "components": [{"type": "UIButton", "onClick": [)" +
           Call("TapNextBtn") + R"(]}]}]}]}]})";
}

std::string Minigame() {
    return MinigameSite() + R"(
  {"name": "A", "components": [{"type": "IssuePart", "potentialIssueSituations": ["AWrong1", "AWrong2"],
     "potentialMatchSituations": ["ARight1", "ARight2"], "button": "../Taps/A", "partOfPlan": "../Plan/Piece"}],
   "children": [)" +
           Situation("ARight1") + "," + Situation("ARight2") + "," + Situation("AWrong1") + "," +
           Situation("AWrong2") + R"(]},
  {"name": "B", "components": [{"type": "IssuePart", "potentialIssueSituations": ["BWrong1", "BWrong2"],
     "potentialMatchSituations": ["BRight1", "C"], "button": "../Taps/B", "partOfPlan": "../Plan/Piece"},
    {"type": "LinkedIssue", "linkedParts": ["../C"], "game": ".."}],
   "children": [)" +
           Situation("BRight1") + "," + Situation("C") + "," + Situation("BWrong1") + "," +
           Situation("BWrong2") + R"(]},
  {"name": "C", "components": [{"type": "IssuePart", "potentialMatchSituations": ["CRight"], "button": "../Taps/C"}],
   "children": [{"name": "CRight", "active": false, "components": [{"type": "Issue", "outOfPlan": true}]}]},
  {"name": "Taps", "children": [)" +
           Tap("A") + "," + Tap("B") + "," + Tap("C") + R"(,
    {"name": "Plain", "components": [{"type": "UIButton"}, {"type": "OrderedButtonBase", "failOnPress": true}]}]},
  {"name": "Plan", "components": [{"type": "TweenPosition"}], "children": [
    {"name": "Piece", "components": [{"type": "UIImage"}]},
    {"name": "Clock", "components": [{"type": "UIImage"}, {"type": "TweenFill"},
                                     {"type": "TweenScale", "duration": 0.5}]}]}]}]})";
}

std::string Table(const char* language) {
    return std::string(R"(<?xml version="1.0" encoding="utf-8"?>
<strings lang=")") +
           language + R"(">
  <item key="Hint">Look again</item>
  <item key="Page">A page</item>
  <item key="Feedback">Not as drawn</item>
</strings>
)";
}

}  // namespace

std::string MinigameSite() {
    return R"({"objects": [{"name": "Site", "tag": "Scene", "components": [
  {"type": "OrderedTapsMinigame", "baseTimeLimit": 10, "minTimeLimit": 5, "delayToStartTimer": 5,
   "showPlanDuration": 3, "gameCamera": "Camera", "orderType": "AllAvialable_NoOrder",
   "buttons": ["Taps/A", "Taps/B"], "planTween": {"ref": "Plan", "component": "TweenPosition"},
   "timerTween": {"ref": "Plan/Clock", "component": "TweenFill"},
   "timerScaleTween": {"ref": "Plan/Clock", "component": "TweenScale"}, "timerFillImage": "Plan/Clock",
   "issueParts": ["A", "B"]}], "children": [
  {"name": "Camera", "components": [{"type": "Camera"}]},)";
}

std::map<std::string, std::string> CleanContent() {
    return {
        {"Scenes/Main.json", MainScene()},
        {"ScenePrefabs/TRENCH/Phase1/scene.json", Minigame()},
        {"ScenePrefabs/TRAFFIC_CONTROL/TrafficControlBackground.json", R"({"name": "Background"})"},
        {"Sprites/Icon.svg", kSprite},
        {"Sprites/WinLose/Inspection_Ending_FailState.svg", kSprite},
        {"Sprites/WinLose/Inspection_Ending_WinState.svg", kSprite},
        {"Strings/en.xml", Table("en")},
        {"Strings/es.xml", Table("es")},
    };
}

std::vector<std::string> Validate(const std::map<std::string, std::string>& content) {
    testing_support::TestEngine test;
    RegisterAppTypes(test->types());
    platform::RegisterImageLoaders(test->assets(), &platform::Texture::SizeOnly);
    for (const auto& [file, text] : content)
        test.assets().Add(file, text);
    return ContentValidator(test.engine()).Validate().lines();
}

}  // namespace validation_testing
