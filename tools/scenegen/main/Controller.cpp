#include "main/PanelParts.h"
#include "main/Parts.h"
#include "main/ShellPart.h"

#include <algorithm>

namespace scenegen {

namespace {

// The default run: every kind of scene, twice per phase, through three phases (18 minigames).
constexpr int kLoops = 2;
constexpr int kPhases = 3;
constexpr float kDifficultyStep = 0.1f;
constexpr float kMinimumDifficulty = 0.6f;

}  // namespace

Node Controller(SceneKit& kit) {
    Json list = Json::MakeArray();
    Json issueInfo = Json::MakeArray();
    for (const char* scene : content::kSceneTypes) {
        Json phases = Json::MakeArray();
        Json counts = Json::MakeArray();
        for (int phase = 1; phase <= kPhases; ++phase) {
            phases.PushBack(phase);
            counts.PushBack(-1);
        }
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
    for (const char* type : content::kIssueTypes) {
        const auto hint = std::find_if(kit.general().hints.begin(), kit.general().hints.end(),
                                       [&](const auto& h) { return h.first == type; });
        Json entry = Json::MakeObject();
        entry.AddMember("issueType", type);
        entry.AddMember("typeSprite", kit.Sprite(std::string("issueType.") + type));
        entry.AddMember("hintString", kit.texts().Reference(std::string("Hint/") + type, hint->second));
        issueTypes.PushBack(std::move(entry));
    }
    Json phaseNumbers = Json::MakeArray();
    for (int phase = 1; phase <= kPhases; ++phase)
        phaseNumbers.PushBack(kit.Sprite("phaseNumber." + std::to_string(phase)));

    Node controller("GameManager");
    controller.With(Component("IssueGenerator", {{"allScenesIssueInfo", std::move(issueInfo)}}));
    controller.With(Component("GameManager", {{"shuffleGames", true},
                                              {"sceneTemplates", std::move(list)},
                                              {"loops", kLoops},
                                              {"phases", kPhases},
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
