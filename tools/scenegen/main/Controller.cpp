/*
 * Builds the scene node that carries the run's settings. Catalogue data is first turned into JSON
 * lists: the scene list, the issue information beside it, the issue types with their hints, and
 * the phase number sprites. The lists then become fields of the IssueGenerator and GameManager
 * components, next to fixed settings and paths to the panels and buttons under /UI. The hint texts
 * themselves go into the kit's string tables, and only their references stay in the node.
 */
#include "main/PanelParts.h"
#include "main/Parts.h"
#include "main/ShellPart.h"

namespace scenegen {

namespace {

// Both constants pass through Num, which rounds to four decimals: 0.6f is stored as about
// 0.60000002 and written as 0.6.
constexpr float kDifficultyStep = 0.1f;
constexpr float kMinimumDifficulty = 0.6f;

}  // namespace

// The run the catalogue declares: its scene list (the phase folders of each kind of scene, by phase),
// its loops, and as many phases as the list's entries have.
Node Controller(SceneKit& kit) {
    const content::General& general = kit.general();
    // `list` and `issueInfo` grow together, one entry per listed scene, so an index means the same
    // scene in both.
    Json list = Json::MakeArray();
    Json issueInfo = Json::MakeArray();
    for (const content::SceneListEntry& listed : general.sceneList) {
        Json phases = Json::MakeArray();
        Json counts = Json::MakeArray();
        for (const int folder : listed.sceneNum) {
            phases.PushBack(folder);
            // One entry per folder keeps this list as long as `phases`: folders [2, 5] give [-1,
            // -1].
            counts.PushBack(-1);
        }
        const std::string scene = platform::EnumName(listed.scene);
        Json entry = Json::MakeObject();
        entry.AddMember("scene", scene);
        entry.AddMember("sceneNum", std::move(phases));
        list.PushBack(std::move(entry));
        Json info = Json::MakeObject();
        info.AddMember("scene", scene);
        info.AddMember("numOfIssueParts", std::move(counts));
        issueInfo.PushBack(std::move(info));
    }
    Json issueTypes = Json::MakeArray();
    for (const auto& [type, hint] : general.hints) {
        // The enumerator's name serves three times: as the issueType, in the sprite role and in
        // the text key. For a type named X these are "X", "issueType.X" and "Hint/X", so renaming
        // an enumerator also changes the role its sprite is looked up by.
        const std::string name = platform::EnumName(type);
        Json entry = Json::MakeObject();
        entry.AddMember("issueType", name);
        entry.AddMember("typeSprite", kit.Sprite("issueType." + name));
        // Gives "${Hint/X}" for a type named X and keeps the text for the string tables, so this
        // has to run before StringTables::Xml.
        entry.AddMember("hintString", kit.texts().Reference("Hint/" + name, hint));
        issueTypes.PushBack(std::move(entry));
    }
    // The list starts at index 0 while phases start at 1, so phase 3 has its sprite at index 2.
    // Its length equals the "phases" field below, since both come from PhaseCount.
    Json phaseNumbers = Json::MakeArray();
    for (int phase = 1; phase <= content::PhaseCount(general); ++phase)
        phaseNumbers.PushBack(kit.Sprite("phaseNumber." + std::to_string(phase)));

    Node controller("GameManager");
    // `issueInfo`, like the other lists below, is moved from here and must not be read afterwards.
    controller.With(Component("IssueGenerator", {{"allScenesIssueInfo", std::move(issueInfo)}}));
    // The paths are plain text that this function doesn't check, so an object renamed or moved
    // under /UI has to be changed here too. RefTo is used where a field names one particular
    // component, such as the TweenScale of a strike; the other paths give the object alone.
    controller.With(Component("GameManager", {{"shuffleGames", true},
                                              {"sceneTemplates", std::move(list)},
                                              {"loops", general.loops},
                                              {"phases", content::PhaseCount(general)},
                                              {"difficultyIncreaseStepValue", Num(kDifficultyStep)},
                                              {"minimumDifficultyLevel", Num(kMinimumDifficulty)},
                                              {"currentDifficultyLevel", 1},
                                              {"IssueTypes", std::move(issueTypes)},
                                              {"issueGenerator", kGame},
                                              {"nonGameCamera", "/MenuCamera"},
                                              {"introPanel", "/UI/Intro"},
                                              {"linksPanel", "/UI/Links"},
                                              {"startPanel", "/UI/Start"},
                                              {"phaseUpPanel", "/UI/PhaseUp"},
                                              {"endScorePanel", "/UI/EndScore"},
                                              {"endInfoPanel", "/UI/EndInfo"},
                                              {"pausedPanel", "/UI/Paused"},
                                              {"hintPanel", "/UI/Hint"},
                                              {"minigameResultPanel", "/UI/Result"},
                                              {"gameUITween", RefTo("/UI/GameUI", "TweenPosition")},
                                              {"pauseButtonTween", RefTo("/UI/GameUI/Pause", "TweenScale")},
                                              {"startObjects", List({RefTo("/UI/Start/Title", "TweenScale"),
                                                                     RefTo("/UI/Start/Play", "TweenScale")})},
                                              {"startButton", "/UI/Start/Play"},
                                              {"nextBtn", "/UI/EndScore/Next"},
                                              {"hintButton", "/UI/Hint/PlayAgain"},
                                              {"creditsButton", "/UI/Start/Credits"},
                                              {"gameTimerSlider", "/UI/GameUI/Timer"},
                                              {"gameTimerSliderTween", "/UI/GameUI/Timer"},
                                              {"scorePanelController", "/UI/Score"},
                                              {"introText", "/UI/Intro"},
                                              {"jazz", "/UI/EndScore"},
                                              {"phaseNumber", "/UI/PhaseUp/Number"},
                                              {"phaseNumbers", std::move(phaseNumbers)},
                                              {"winState", "/UI/EndScore/Win"},
                                              {"failState", "/UI/EndScore/Fail"},
                                              {"endScoreText_Win", "/UI/EndScore/Win/Score"},
                                              {"endScoreText_Fail", "/UI/EndScore/Fail/Score"},
                                              {"phoneImage", "/UI/EndScore/Phone"},
                                              {"minigameResultImage", "/UI/Result/Picture"},
                                              {"hintImage", "/UI/Hint/Icon"},
                                              {"hintText", "/UI/Hint/Text"},
                                              {"strike1", RefTo("/UI/Score/Strike1", "TweenScale")},
                                              {"strike2", RefTo("/UI/Score/Strike2", "TweenScale")},
                                              {"strike3", RefTo("/UI/Score/Strike3", "TweenScale")}}));
    controller.With(ShellRunFollower(kGame));
    return controller;
}

}  // namespace scenegen
