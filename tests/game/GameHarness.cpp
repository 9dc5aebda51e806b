/*
 * Writes the game's main scene and its minigames as JSON text, puts them in the engine's in-memory
 * assets and loads them through the scene manager, then plays them for the tests. Small builders
 * make the pieces, which MainScene and Minigame join into whole documents, with options written in
 * as numbers. Objects, components and methods are tied together by name and path alone, so a name
 * changed in one place has to be changed wherever a path mentions it. Once the scene is loaded,
 * the methods move time through Step and act through the same buttons a player would press.
 */
#include "game/GameHarness.h"

#include "game/GameTypes.h"
#include "game/IntroText.h"
#include "game/IssuePart.h"
#include "game/OrderedButtonBase.h"
#include "game/OrderedTapsMinigame.h"
#include "motion/MotionTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UiTypes.h"
#include "score/ScorePanelController.h"
#include "score/ScoreTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace platform;

namespace game_testing {

// Has to run before a scene is loaded, because the documents name their components by type string;
// GameFixture does it in its constructor, ahead of any harness. A component used in the JSON below
// needs its type registered by one of these calls.
void RegisterGameSceneTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
    RegisterToolkitTypes(types);
    RegisterMotionTypes(types);
    RegisterScoreTypes(types);
    RegisterGameTypes(types);
}

namespace {

// One bound call for an onClick or onFinished list. The target is an absolute path, and the method
// is found by its name, so renaming a handler in the game means renaming it here. The strings go
// in unescaped and must hold no quotes or backslashes.
std::string Call(const std::string& target, const std::string& component, const std::string& method) {
    return R"({"target": ")" + target + R"(", "component": ")" + component + R"(", "method": ")" + method +
           R"("})";
}

// Names the component beside the object, for references where the path alone would not say which
// one is meant: a Strike object, for example, carries both a TweenScale and a TweenTransform.
std::string RefTo(const std::string& path, const std::string& component) {
    return R"({"ref": ")" + path + R"(", "component": ")" + component + R"("})";
}

// A screen that slides: hidden below until shown.
std::string Panel(const std::string& name, const std::string& components = "",
                  const std::string& children = "") {
    // The y of -900 in the transform equals bottomPos_Y, so a panel starts at its lower end. Extra
    // components bring their comma with them only when there are some, since a comma before the
    // closing bracket would not be valid JSON. Several children must already be joined by commas.
    return R"({"name": ")" + name + R"(", "transform": {"position": [0, -900, 0]}, "components": [
        {"type": "LayoutRectangle", "sizeDelta": [400, 300]},
        {"type": "TweenPosition", "duration": 0.3, "enabled": false},
        {"type": "TweenRotation", "from": [0, 0, 0], "to": [0, 0, 10], "duration": 0.3, "enabled": false},
        {"type": "GamePanel", "topPos_Y": 900, "bottomPos_Y": -900})" +
           (components.empty() ? "" : ", " + components) + R"(], "children": [)" + children + "]}";
}

// The components come as a list already joined by commas. No children are written, so an object
// that needs them is made by Panel or by hand.
std::string Leaf(const std::string& name, const std::string& components) {
    return R"({"name": ")" + name + R"(", "components": [)" + components + "]}";
}

std::string Scale(const std::string& extra = "") {
    return R"({"type": "TweenScale", "from": [1, 1, 1], "to": [0, 0, 0], "duration": 0.2, "enabled": false)" +
           extra + "}";
}

std::string MainScene(const GameHarness::Options& options) {
    std::ostringstream list;
    // The separator is left out before the first entry, and an empty list gives an empty array,
    // which the tests of unplayable lists rely on. The numbers 1 to 3 are the phases for which the
    // constructor stores documents, and a scene has to be one of its three kinds.
    for (std::size_t i = 0; i < options.scenes.size(); ++i)
        list << (i ? ", " : "") << R"({"scene": ")" << options.scenes[i] << R"(", "sceneNum": [1, 2, 3]})";
    const std::string game = "/Game";
    const std::string gm = "GameManager";
    std::ostringstream doc;
    // The manager's fields refer to the panels below by absolute path, and one object may serve
    // several fields: /UI/EndScore/Win is both the win state and its text. IssueGenerator and
    // GameManager share the object Game, hence the issueGenerator path /Game. PPE is listed twice
    // on purpose, for the test that the first entry counts. The shuffle flag is written out as a
    // word, because the stream would print a bool as 1 or 0, which is not a JSON boolean.
    doc << R"({"objects": [
      {"name": "Game", "components": [
        {"type": "IssueGenerator", "allScenesIssueInfo": [
          {"scene": "TRAFFIC_CONTROL", "numOfIssueParts": [-1, -1, -1]},
          {"scene": "TRENCH", "numOfIssueParts": [-1, -1, -1]},
          {"scene": "CONCRETE_FORM", "numOfIssueParts": [-1, -1, -1]}]},
        {"type": "GameManager", "shuffleGames": )"
        << (options.shuffleGames ? "true" : "false") << R"(, "sceneTemplates": [)" << list.str()
        << R"(], "loops": )" << options.loops << R"(, "phases": )" << options.phases
        << R"(, "difficultyIncreaseStepValue": )" << options.difficultyStep
        << R"(, "minimumDifficultyLevel": )" << options.minimumDifficulty << R"(, "currentDifficultyLevel": 1,
          "IssueTypes": [
            {"issueType": "Plans", "hintString": "hint Plans"}, {"issueType": "PPE", "hintString": "hint PPE"},
            {"issueType": "Safety", "hintString": "hint Safety"}, {"issueType": "TCD", "hintString": "hint TCD"},
            {"issueType": "PPE", "hintString": "second PPE"}],
          "issueGenerator": "/Game", "nonGameCamera": "/Camera",
          "introPanel": "/UI/Intro", "linksPanel": "/UI/Links", "startPanel": "/UI/Start",
          "phaseUpPanel": "/UI/PhaseUp", "endScorePanel": "/UI/EndScore", "endInfoPanel": "/UI/EndInfo",
          "pausedPanel": "/UI/Paused", "hintPanel": "/UI/Hint", "minigameResultPanel": "/UI/Result",
          "gameUITween": "/UI/Bar", "pauseButtonTween": )"
        << RefTo("/UI/Bar/Pause", "TweenScale") << R"(,
          "startObjects": [)"
        << RefTo("/UI/Start/Play", "TweenScale") << R"(],
          "startButton": "/UI/Start/Play", "nextBtn": "/UI/EndScore/Next", "hintButton": "/UI/Hint/OK",
          "creditsButton": "/UI/Start/Credits", "gameTimerSlider": "/UI/Bar/Timer",
          "gameTimerSliderTween": "/UI/Bar/Timer", "scorePanelController": "/UI/Score",
          "introText": "/UI/Intro", "jazz": "/UI/EndScore", "phaseNumber": "/UI/PhaseUp/Number",
          "winState": "/UI/EndScore/Win", "failState": "/UI/EndScore/Fail",
          "endScoreText_Win": "/UI/EndScore/Win", "endScoreText_Fail": "/UI/EndScore/Fail",
          "phoneImage": "/UI/EndScore/Phone", "minigameResultImage": "/UI/Result",
          "hintImage": "/UI/Hint/Icon", "hintText": "/UI/Hint/Text",
          "strike1": )"
        << RefTo("/UI/Score/Strike1", "TweenScale") << R"(, "strike2": )"
        << RefTo("/UI/Score/Strike2", "TweenScale") << R"(, "strike3": )"
        << RefTo("/UI/Score/Strike3", "TweenScale") << R"(}]},
      {"name": "Camera", "components": [{"type": "Camera", "depth": -1}]},
      {"name": "UI", "components": [{"type": "UICanvas"}], "children": [)";
    // The panels are children of UI, with the commas between them streamed by hand. The buttons
    // reach the game through their bound calls: Play starts the run, the intro's Next turns a
    // page, and the Next buttons of both EndScore and Score call TapNextBtn. The intro has three
    // pages, the number of times StartRun presses its button. The hint's OK starts out not
    // interactable, so a test can see the game enable it.
    doc << Panel(
               "Start", "",
               Leaf("Play",
                    R"({"type": "LayoutRectangle"}, {"type": "UIImage"}, {"type": "UIButton", "onClick": [)" +
                        Call(game, gm, "StartButton_OnClick") + "]}, " + Scale()) +
                   ", " +
                   Leaf("Credits",
                        R"({"type": "LayoutRectangle"}, {"type": "UIImage"}, {"type": "UIButton"})"))
        << ",\n"
        << Panel(
               "Intro",
               R"({"type": "IntroText", "introText": "/UI/Intro/Text", "characterImage": "/UI/Intro/Face",
                     "introTexts": ["page 0", "page 1", "page 2"], "nextButton": )" +
                   RefTo("/UI/Intro/Next", "TweenScale") + "}",
               Leaf("Text", R"({"type": "LayoutRectangle"}, {"type": "TextLabel"})") + ", " +
                   Leaf("Face", R"({"type": "LayoutRectangle"}, {"type": "UIImage"})") + ", " +
                   Leaf(
                       "Next",
                       R"({"type": "LayoutRectangle"}, {"type": "UIImage"}, {"type": "UIButton", "onClick": [)" +
                           Call("/UI/Intro", "IntroText", "ClickNext") + "]}, " + Scale()))
        << ",\n"
        << Panel("Links") << ",\n"
        << Panel("PhaseUp", "", Leaf("Number", R"({"type": "LayoutRectangle"}, {"type": "UIImage"})"))
        << ",\n"
        << Panel(
               "EndScore",
               R"({"type": "EndPanelJazz", "phonePopup": )" + RefTo("/UI/EndScore/Phone", "TweenPosition") +
                   R"(, "btn": )" + RefTo("/UI/EndScore/Next", "TweenScale") + "}",
               Leaf("Win", R"({"type": "LayoutRectangle"}, {"type": "TextLabel"})") + ", " +
                   Leaf("Fail", R"({"type": "LayoutRectangle"}, {"type": "TextLabel"})") + ", " +
                   Leaf(
                       "Phone",
                       R"({"type": "LayoutRectangle"}, {"type": "UIImage"}, {"type": "TweenPosition", "duration": 0.3, "enabled": false})") +
                   ", " +
                   Leaf(
                       "Next",
                       R"({"type": "LayoutRectangle"}, {"type": "UIImage"}, {"type": "UIButton", "onClick": [)" +
                           Call(game, gm, "TapNextBtn") + "]}, " + Scale()))
        << ",\n"
        << Panel("EndInfo") << ",\n"
        << Panel("Paused") << ",\n"
        << Panel(
               "Hint", "",
               Leaf("Icon", R"({"type": "LayoutRectangle"}, {"type": "UIImage"})") + ", " +
                   Leaf("Text", R"({"type": "LayoutRectangle"}, {"type": "TextLabel"})") + ", " +
                   Leaf(
                       "OK",
                       R"({"type": "LayoutRectangle"}, {"type": "UIImage"}, {"type": "UIButton", "interactable": false, "onClick": [)" +
                           Call(game, gm, "EndHintPanel") + "]}"))
        << ",\n"
        << Panel("Result", R"({"type": "UIImage"})") << ",\n";
    // These objects are added behind From in the Score panel's children, which is why each piece
    // begins with a comma.
    std::ostringstream strikes;
    // Strike n starts inactive and has a tween that takes it from the shared From object to its
    // own Slot n. The slots lie side by side at x = 50, 100 and 150.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        strikes << ", "
                << R"({"name": "Strike)" << n << R"(", "active": false, "components": [
            {"type": "LayoutRectangle"}, {"type": "UIImage"}, )"
                << Scale()
                << R"(, {"type": "TweenTransform", "from": "/UI/Score/From", "to": "/UI/Score/Slot)" << n
                << R"(", "duration": 0.2, "enabled": false}]})"
                << R"(, {"name": "Slot)" << n << R"(", "transform": {"position": [)" << i * 50
                << R"(, 100, 0]}, "components": []})";
    }
    // maxStrikes, the two tween lists and the loop above all count to three, and so do the
    // manager's strike1 to strike3; they have to change together. Right serves as both the panel
    // for a right answer and the image of the issue type, so it needs a UIImage, which Wrong does
    // without. In the Bar that follows, the timer's tween does not ignore the time scale, so a
    // pause stops it, and its end calls TimerRanOut, which is how waiting becomes a miss.
    doc << Panel(
               "Score",
               R"({"type": "ScorePanelController", "resultPanelRight": "/UI/Score/Right",
                     "resultPanelWrong": "/UI/Score/Wrong", "IssueTypeImage": "/UI/Score/Right",
                     "IssueFeedback": "/UI/Score/Feedback", "maxStrikes": 3,
                     "strikeScaleTweens": [)" +
                   RefTo("/UI/Score/Strike1", "TweenScale") + ", " +
                   RefTo("/UI/Score/Strike2", "TweenScale") + ", " +
                   RefTo("/UI/Score/Strike3", "TweenScale") + R"(], "strikeTransformTweens": [)" +
                   RefTo("/UI/Score/Strike1", "TweenTransform") + ", " +
                   RefTo("/UI/Score/Strike2", "TweenTransform") + ", " +
                   RefTo("/UI/Score/Strike3", "TweenTransform") + "]}",
               Leaf("Right", R"({"type": "LayoutRectangle"}, {"type": "UIImage"})") + ", " +
                   Leaf("Wrong", R"({"type": "LayoutRectangle"})") + ", " +
                   Leaf("Feedback", R"({"type": "LayoutRectangle"}, {"type": "TextLabel"})") + ", " +
                   Leaf(
                       "Next",
                       R"({"type": "LayoutRectangle"}, {"type": "UIImage"}, {"type": "UIButton", "onClick": [)" +
                           Call(game, gm, "TapNextBtn") + "]}") +
                   R"(, {"name": "From", "components": []})" + strikes.str())
        << ",\n"
        << R"({"name": "Bar", "components": [{"type": "LayoutRectangle"},
              {"type": "TweenPosition", "from": [0, 500, 0], "to": [0, 0, 0], "duration": 0.3, "enabled": false}],
            "children": [
              {"name": "Timer", "components": [{"type": "LayoutRectangle"}, {"type": "UISlider", "value": 1, "interactable": false},
                 {"type": "TweenSlider", "from": 0, "to": 1, "ignoreTimeScale": false, "enabled": false,
                  "onFinished": [)"
        << Call(game, gm, "TimerRanOut") << R"(]}]},
              {"name": "Pause", "components": [{"type": "LayoutRectangle"}, {"type": "UIImage"},
                 {"type": "UIButton", "onClick": [)"
        << Call(game, gm, "PauseButton_OnTap") << "]}, " << Scale() << R"(]}]}
      ]}]})";
    return doc.str();
}

// Two issue parts, each with two matching and two out-of-plan issue situations (with their feedback and
// rule); the part buttons are the minigame's buttons and a miss control lies under each.
std::string Minigame(const std::string& kind, int phase, const GameHarness::Options& options) {
    std::ostringstream parts;
    std::ostringstream buttons;
    // Part0 carries Safety and Part1 PPE, so a miss in these minigames counts for one of those two
    // types.
    for (int p = 0; p < 2; ++p) {
        const std::string part = "Part" + std::to_string(p);
        const char* type = p == 0 ? "Safety" : "PPE";
        std::ostringstream situations;
        for (int s = 0; s < 4; ++s) {
            // For s = 0 and 1 the names end in match0 and match1, for s = 2 and 3 in issue0 and
            // issue1, since the digit is s % 2. The part below lists its situations by these same
            // names, so both places must agree.
            const bool matching = s < 2;
            situations << (s ? ", " : "") << R"({"name": ")" << part << (matching ? ".match" : ".issue")
                       << s % 2 << R"(", "active": false, "components": [{"type": "Issue", "issueType": ")"
                       << type << R"(", "outOfPlan": true, "notMatchDescriptions": [")" << kind << " " << part
                       << " issue " << s % 2 << R"("], "notMatchSources": [")" << kind << " rule " << s % 2
                       << R"("]}]})";
        }
        // The button's path climbs from the part to the minigame's root and down into Canvas, so
        // it follows the nesting written below. Here the first part has no leading comma, because
        // the text before it already ends in one.
        parts << (p ? ", " : "") << R"({"name": ")" << part << R"(", "components": [{"type": "IssuePart",
            "potentialMatchSituations": [")"
              << part << ".match0\", \"" << part << R"(.match1"],
            "potentialIssueSituations": [")"
              << part << ".issue0\", \"" << part << R"(.issue1"],
            "button": "../Canvas/)"
              << part << "Miss/" << part << R"(Button", "label": "${Parts/)" << part
              << R"(}"}], "children": [)" << situations.str() << "]}";
        // The miss control is the parent and the part's button its child. The parent always fails
        // when pressed and hands itself to ButtonHit through an absolute path that begins with the
        // minigame's name, for example /TRENCH-1/Canvas/Part0Miss. The child has no bound call in
        // the data. Each entry begins with a comma, as PlanClock stands before it in the list.
        buttons << R"(, {"name": ")" << part << R"(Miss", "components": [{"type": "LayoutRectangle"},
              {"type": "UIImage"}, {"type": "OrderedButtonBase", "failOnPress": true, "alwaysAvailable": true},
              {"type": "UIButton", "onClick": [{"target": "/)"
                << kind << "-" << phase << R"(", "component": "OrderedTapsMinigame", "method": "ButtonHit",
                 "args": [{"ref": "/)"
                << kind << "-" << phase << "/Canvas/" << part << R"(Miss"}]}]}],
              "children": [{"name": ")"
                << part << R"(Button", "components": [{"type": "LayoutRectangle"}, {"type": "UIImage"},
              {"type": "OrderedButtonBase"}, {"type": "UIButton"}]}]})";
    }
    // The root is named after kind and phase, such as TRENCH-2, and the tests tell the minigames
    // apart by that name. References without a leading slash are looked up from the minigame
    // itself, so the same text serves all kinds and phases. The plan clock's tween obeys the time
    // scale, so pausing stops it as it stops the game timer.
    std::ostringstream doc;
    doc << R"({"objects": [{"name": ")" << kind << "-" << phase << R"(", "components": [
        {"type": "OrderedTapsMinigame", "baseTimeLimit": )"
        << options.baseTimeLimit << R"(, "minTimeLimit": )" << options.minTimeLimit << R"(,
         "delayToStartTimer": 0.5, "showPlanDuration": )"
        << options.showPlanDuration << R"(, "gameCamera": "Camera",
         "timerTween": "Canvas/PlanClock", "timerFillImage": "Canvas/PlanClock",
         "issueParts": ["Part0", "Part1"], "buttons": ["Canvas/Part0Miss/Part0Button", "Canvas/Part1Miss/Part1Button"]}],
      "children": [{"name": "Camera", "components": [{"type": "Camera", "enabled": false}]}, )"
        << parts.str() << R"(, {"name": "Canvas", "components": [{"type": "UICanvas"}], "children": [
          {"name": "Spacer", "components": []},
          {"name": "PlanClock", "components": [{"type": "LayoutRectangle"}, {"type": "UIImage", "fillAmount": 0},
            {"type": "TweenFill", "from": 0, "to": 1, "ignoreTimeScale": false, "enabled": false}]})"
        << buttons.str() << "]}]}]}";
    return doc.str();
}

}  // namespace

GameHarness::GameHarness(testing_support::TestEngine& test, Options options) : test_(test) {
    MemoryAssetSource& assets = test.assets();
    // The options are used up in writing these texts, so changing them later has no effect on the
    // game. The texts go in ahead of LoadScene, which finds the main scene under the name Harness.
    assets.Add("Scenes/Harness.json", MainScene(options));
    for (const char* kind : {"TRAFFIC_CONTROL", "TRENCH", "CONCRETE_FORM"}) {
        // All nine documents are stored whichever scenes the options list, under paths such as
        // ScenePrefabs/TRENCH/Phase2/scene.json.
        for (int phase = 1; phase <= 3; ++phase) {
            assets.Add("ScenePrefabs/" + std::string(kind) + "/Phase" + std::to_string(phase) + "/scene.json",
                       Minigame(kind, phase, options));
        }
    }
    assets.Add("ScenePrefabs/TRAFFIC_CONTROL/TrafficControlBackground.json",
               R"({"objects": [{"name": "TrafficControlBackground", "components": []}]})");
    test->scenes().LoadScene("Harness");
    // One frame passes before a test gets the harness, so timings counted from its creation are a
    // frame longer than the seconds the test itself steps.
    Step();
}

GameManager& GameHarness::manager() const {
    // Looked up by engine, so it finds the manager of this test's own scene; it needs the scene
    // that the constructor loads.
    return *GameManager::instance(test_.engine());
}

ScorePanelController& GameHarness::score() const {
    return Get<ScorePanelController>("/UI/Score");
}

IntroText& GameHarness::intro() const {
    return Get<IntroText>("/UI/Intro");
}

SceneObject& GameHarness::Find(const std::string& path) const {
    // The leading slash is cut off for the lookup, so a path must begin with one. Passing true
    // lets inactive objects be found too, which the tests need to read the ending that is not
    // showing.
    SceneObject* found = test_->scenes().Find(path.substr(1), true);
    // An EXPECT, because ASSERT macros compile only in functions that return void; it puts the
    // path in the failure message.
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Queued work runs here, ahead of the frame, so a load finishes at a fixed point and runs
        // repeat exactly. While holdLoads_ is set the work stays queued and the game goes on
        // waiting for it.
        if (!holdLoads_) test_.executor().RunPending();
        test_.Step();
    }
}

void GameHarness::StepSeconds(double seconds) {
    // Rounded rather than cut off, because 0.6 / 0.1 comes out just under 6 in doubles and would
    // lose a frame. Less than half a frame gives no step at all.
    Step(static_cast<int>(std::lround(seconds / test_.clock().frameDuration())));
}

void GameHarness::StartRun() {
    // Gets past the start button's short delay, without which the press would be lost.
    StepSeconds(0.2);
    Get<UIButton>("/UI/Start/Play").Press();
    // One press for each of the three intro pages, with a frame ahead of each so that the game can
    // take in the press before it. The run is then under way, but the first minigame need not be
    // there yet; WaitForPlay is for that.
    for (int page = 0; page < 3; ++page) {
        Step();
        Get<UIButton>("/UI/Intro/Next").Press();
    }
}

// Null while no minigame is up. The pointer should be fetched again after a step, since the game
// may have replaced the minigame by then.
OrderedTapsMinigame* GameHarness::minigame() const {
    return manager().currentGameScene.get();
}

bool GameHarness::WaitForPlay(double seconds) {
    // The state is looked at before a frame is spent, so a minigame that is already open to play
    // returns at once and the game does not move.
    for (double waited = 0; waited < seconds; waited += test_.clock().frameDuration()) {
        const OrderedTapsMinigame* game = minigame();
        // A finished minigame can still be there while its score panel shows, so gameOver is
        // checked as well; otherwise the old one would pass for the next.
        if (game && !game->dontAllowInteraction && !game->gameOver) return true;
        Step();
    }
    return false;
}

void GameHarness::TapIssue() {
    for (const auto& part : minigame()->issueParts) {
        // The part whose button does not fail on a press is the one with the issue. This needs a
        // minigame that is up, so WaitForPlay comes first.
        if (!part->button->failOnPress) part->button->GetComponent<UIButton>()->Press();
    }
}

void GameHarness::TapWrongPart() {
    for (const auto& part : minigame()->issueParts) {
        if (part->button->failOnPress) {
            // Presses the control that lies under the part's button and not the button itself. The
            // path is put together from the names Minigame gives, so for Part1 in TRENCH-1 it is
            // /TRENCH-1/Canvas/Part1Miss.
            Find("/" + minigame()->name() + "/Canvas/" + part->name() + "Miss")
                .GetComponent<UIButton>()
                ->Press();
            // One press is one miss, so the search ends here.
            return;
        }
    }
}

void GameHarness::TapNext() {
    // The score panel's next button; a tap before the routine waits for it is remembered.
    Get<UIButton>("/UI/Score/Next").Press();
}

void GameHarness::PlayMinigame(bool found) {
    ASSERT_TRUE(WaitForPlay());
    if (found) {
        TapIssue();
    } else {
        TapWrongPart();
    }
    // Well short of the two seconds after which a miss moves on by itself, so the tap below is
    // what carries the game on in both cases.
    StepSeconds(0.6);
    TapNext();
    Step();
}

int GameHarness::LiveMinigames() const {
    int count = 0;
    test_->scenes().ForEachObject(
        [&count](SceneObject& object) {
            // An object marked for destruction can still be in the scene until it is removed, so
            // it is left out. A result of 2 would mean that a new minigame was made while the old
            // one lived on.
            if (!object.pendingDestroy() && object.GetComponent<OrderedTapsMinigame>()) ++count;
        },
        true);
    return count;
}

}  // namespace game_testing
