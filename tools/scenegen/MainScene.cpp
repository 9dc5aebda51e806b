#include "MainScene.h"

#include "ShellPart.h"
#include "UiParts.h"

#include <algorithm>
#include <map>

namespace scenegen {

namespace {

// The default run: every kind of scene, twice per phase, through three phases (18 minigames).
constexpr int kLoops = 2;
constexpr int kPhases = 3;
constexpr float kDifficultyStep = 0.1f;
constexpr float kMinimumDifficulty = 0.6f;
constexpr int kMaxStrikes = 3;

// Hidden panels wait this far below the screen and come in from as far above: clear of the canvas of a
// portrait phone, the tallest there is.
constexpr int kPanelOffset = 2200;

constexpr const char* kGame = "/GameManager";
constexpr const char* kNavy = "#1b2a4a";
constexpr const char* kInk = "#24303f";
constexpr const char* kGreen = "#2e7d32";
constexpr const char* kRed = "#c62828";

const char* const kUi = "Inspection/UI/";

std::string Ui(const char* sprite) {
    return std::string(kUi) + sprite;
}

Json GameCall(const char* method) {
    return Call(kGame, "GameManager", method);
}

// A screen that slides in from above and drops away tilting, waiting below the screen until shown.
Node Panel(const std::string& name, float width, float height, bool card = true,
           std::vector<Json> onFinished = {}) {
    Node panel(name);
    panel.At(0, -kPanelOffset);
    panel.With(Rect(width, height));
    if (card) panel.With(Image(Ui("Panel")));
    panel
        .With(PositionTween(Vec(0, kPanelOffset), Vec(0, 0), 0.5f,
                            {{"method", "EaseInOut"},
                             {"ignoreTimeScale", true},
                             {"onFinished", List(std::move(onFinished))}}))
        .With(Component(
            "TweenRotation",
            {{"from", Vec(0, 0, 0)}, {"to", Vec(0, 0, -12)}, {"duration", Num(0.5f)}, {"enabled", false}}))
        .With(Component("GamePanel", {{"topPos_Y", kPanelOffset}, {"bottomPos_Y", -kPanelOffset}}));
    return panel;
}

// The title in a card's coloured band (the top seventh of the card).
Node Header(const std::string& text, float width, float height) {
    Node title("Header");
    title.At(0, height * 0.5f - height * 0.07f)
        .With(Rect(width - 80, height * 0.12f))
        .With(Label(text, 34, "#ffffff", "MiddleCenter", "Bold"))
        .With(Localized());
    return title;
}

Node Text(const std::string& name, float x, float y, float width, float height, const std::string& text,
          int size, const char* color, const char* alignment = "MiddleCenter", const char* style = "Normal") {
    Node label(name);
    label.At(x, y)
        .With(Rect(width, height))
        .With(Label(text, size, color, alignment, style))
        .With(Localized());
    return label;
}

Node Picture(const std::string& name, float x, float y, float width, float height, const std::string& sprite,
             std::initializer_list<Field> more = {}) {
    Node picture(name);
    picture.At(x, y).With(Rect(width, height)).With(Image(sprite, more));
    return picture;
}

// A scale tweener that grows its object from nothing when played forward.
Json Grow(float duration, const char* method = "BounceOut") {
    return ScaleTween(Vec(0, 0, 1), Vec(1, 1, 1), duration, {{"method", method}, {"ignoreTimeScale", true}});
}

// A scale tweener that shrinks its object away when played forward, and brings it back in reverse.
Json Shrink(float duration) {
    return ScaleTween(Vec(1, 1, 1), Vec(0, 0, 1), duration, {{"ignoreTimeScale", true}});
}

class MainSceneBuilder {
  public:
    MainSceneBuilder(const content::General& general, StringTables& texts)
        : general_(general), texts_(texts) {
        for (const auto& [name, text] : general.screens) {
            texts_.Reference("UI/" + name, text);
            // The issue types' names also go under the keys that enum values are localized with.
            if (name.rfind("type.", 0) == 0) texts_.Reference("Enum/IssueType/" + name.substr(5), text);
        }
        for (const content::Text& line : general.talkBubble)
            texts_.Reference(line.en, line);
        for (const auto& [role, sprite] : general.sprites)
            sprites_[role] = sprite;
    }

    Json Build() {
        std::vector<Node> roots;
        roots.push_back(Controller());
        roots.push_back(MenuCamera());
        roots.push_back(
            Node("MenuBackdrop")
                .At(kMenuX, 0, 1)
                .With(Component("SpriteRenderer", {{"sprite", sprites_["trafficControlBackground"]},
                                                   {"color", "#9fb1c4"},
                                                   {"sortingOrder", -20}})));
        Node ui("UI");
        ui.With(Component("UICanvas", {{"referenceResolution", Vec2(1280, 720)}, {"sortingOrder", 10}}));
        ui.Add(GameUi());
        ui.Add(PhaseBanner());
        ui.Add(ScorePanel());
        ui.Add(HintPanel());
        ui.Add(EndScreen());
        ui.Add(EndInfo());
        ui.Add(StartScreen());
        ui.Add(LinksPanel());
        ui.Add(IntroPanel());
        ui.Add(PausedPanel());
        ui.Add(ResultPanel());
        roots.push_back(std::move(ui));
        roots.push_back(ShellOverlay());
        return Document(std::move(roots));
    }

  private:
    // The menu's camera looks at its own part of the world, away from the minigames at the origin.
    static constexpr float kMenuX = 100.f;

    std::string Say(const char* screen) const { return "${UI/" + std::string(screen) + "}"; }

    Node Controller() {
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
            const auto hint = std::find_if(general_.hints.begin(), general_.hints.end(),
                                           [&](const auto& h) { return h.first == type; });
            Json entry = Json::MakeObject();
            entry.AddMember("issueType", type);
            entry.AddMember("typeSprite", sprites_[std::string("issueType.") + type]);
            entry.AddMember("hintString", texts_.Reference(std::string("Hint/") + type, hint->second));
            issueTypes.PushBack(std::move(entry));
        }
        Json phaseNumbers = Json::MakeArray();
        for (int phase = 1; phase <= kPhases; ++phase)
            phaseNumbers.PushBack(sprites_["phaseNumber." + std::to_string(phase)]);

        Node controller("GameManager");
        controller.With(Component("IssueGenerator", {{"allScenesIssueInfo", std::move(issueInfo)}}));
        controller.With(
            Component("GameManager", {{"shuffleGames", true},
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

    Node MenuCamera() {
        Node camera("MenuCamera");
        camera.At(kMenuX, 0, -10)
            .With(Component("Camera",
                            {{"orthographicSize", Num(3.6f)}, {"depth", 0}, {"backgroundColor", "#17324f"}}))
            .With(Component("FitSceneView", {{"width", Num(12.8f)}, {"height", Num(7.2f)}, {"cover", true}}));
        return camera;
    }

    // The in-game bar: the pause button and the game timer along the top, and the talk bubble that
    // guides the first minigame at the bottom. It waits above the screen until a run starts.
    Node GameUi() {
        Node bar("GameUI");
        bar.At(0, 3000)
            .With(RectFill())
            .With(PositionTween(
                Vec(0, 3000), Vec(0, 0), 0.5f,
                {{"method", "EaseOut"},
                 {"onFinished", List({Call("/UI/GameUI/Guide", "GameIntroPanelController", "Show")})}}));
        Node pause("Pause");
        pause.At(28, -22)
            .Scaled(0, 0, 1)
            .With(RectAt(0, 1, 92, 92))
            .With(Image(sprites_["button.pause"]))
            .With(Button({GameCall("PauseButton_OnTap")}))
            .With(Grow(0.3f));
        bar.Add(std::move(pause));

        Node timer("Timer");
        timer.At(0, -40)
            .With(RectAt(0.5f, 1, 640, 36))
            .With(Image(sprites_["timer.back"]))
            .With(Component("UISlider",
                            {{"value", 1}, {"interactable", false}, {"fillRect", "/UI/GameUI/Timer/Fill"}}))
            .With(Component("TweenSlider", {{"from", 0},
                                            {"to", 1},
                                            {"duration", 10},
                                            {"ignoreTimeScale", false},
                                            {"enabled", false},
                                            {"onFinished", List({GameCall("TimerRanOut")})}}));
        timer.Add(Node("Fill").With(RectFill()).With(Image(sprites_["timer.fill"])));
        timer.Add(Picture("Clock", -350, 0, 56, 56, sprites_["planClock.dial"]));
        bar.Add(std::move(timer));

        Node guide("Guide");
        guide.With(RectFill())
            .With(Component("GameIntroPanelController",
                            {{"talkBubbleTween", RefTo("/UI/GameUI/Guide/Bubble", "TweenScale")},
                             {"panelImage", "/UI/GameUI/Guide/Bubble/Inspector"},
                             {"theThing", "/UI/GameUI/Guide/Bubble/Thing"}}));
        // Bottom left, clear of the middle of the plan and of the site; the second line comes down to 75.
        Node bubble("Bubble");
        bubble.At(20, 150).Scaled(0, 0, 1).With(RectAt(0, 0, 640, 150)).With(Grow(0.35f));
        bubble.Add(Picture("Inspector", -255, -5, 100, 134, Ui("Inspector_Point"),
                           {{"catchesPointerInput", false}}));
        Node thing("Thing");
        thing.At(60, 0)
            .With(Rect(500, 130))
            .With(Image(sprites_["talkBubble"], {{"catchesPointerInput", false}}));
        thing.Add(Node("Text")
                      .At(0, 10)
                      .With(Rect(460, 96))
                      .With(Label("", 34, kInk, "MiddleCenter", "Bold"))
                      .With(Component("TextOutline", {{"effectColor", "#000000cc"},
                                                      {"effectDistance", Vec2(2, -2)},
                                                      {"enabled", false}})));
        bubble.Add(std::move(thing));
        guide.Add(std::move(bubble));
        bar.Add(std::move(guide));
        return bar;
    }

    Node PhaseBanner() {
        Node panel = Panel("PhaseUp", 520, 380);
        panel.Add(Header(Say("phase"), 520, 380));
        panel.Add(Picture("Number", 0, -10, 180, 180, sprites_["phaseNumber.1"]));
        panel.Add(Text("Note", 0, -140, 460, 50, Say("phaseNote"), 22, kInk));
        return panel;
    }

    Node ScorePanel() {
        // Once the panel moves, the first minigame's talk bubble has said its piece.
        Node panel =
            Panel("Score", 960, 480, true, {Call("/UI/GameUI/Guide", "GameIntroPanelController", "Hide")});
        panel.With(Component("ScorePanelController",
                             {{"resultPanelRight", "/UI/Score/Right"},
                              {"resultPanelWrong", "/UI/Score/Wrong"},
                              {"IssueTypeImage", "/UI/Score/Right/Icon"},
                              {"IssueFeedback", "/UI/Score/Right/Feedback"},
                              {"strikeScaleTweens", List({RefTo("/UI/Score/Strike1", "TweenScale"),
                                                          RefTo("/UI/Score/Strike2", "TweenScale"),
                                                          RefTo("/UI/Score/Strike3", "TweenScale")})},
                              {"strikeTransformTweens", List({RefTo("/UI/Score/Strike1", "TweenTransform"),
                                                              RefTo("/UI/Score/Strike2", "TweenTransform"),
                                                              RefTo("/UI/Score/Strike3", "TweenTransform")})},
                              {"maxStrikes", kMaxStrikes}}));
        Node right("Right");
        right.With(RectFill());
        right.Add(Header(Say("found"), 960, 480));
        right.Add(Picture("Icon", -330, 10, 170, 170, sprites_["issueType.Plans"]));
        right.Add(Picture("Check", -255, -60, 72, 72, sprites_["check"]));
        right.Add(Node("Feedback").At(110, 20).With(Rect(620, 230)).With(Label("", 26, kInk, "MiddleLeft")));
        Node wrong("Wrong");
        wrong.Inactive().With(RectFill());
        wrong.Add(Header(Say("missed"), 960, 480));
        wrong.Add(Picture("Icon", -330, 10, 150, 150, sprites_["strike"]));
        wrong.Add(Text("Text", 110, 20, 620, 230, Say("missedText"), 28, kInk, "MiddleLeft"));
        panel.Add(std::move(right));
        panel.Add(std::move(wrong));

        panel.Add(
            Text("StrikesLabel", -250, -168, 220, 60, Say("strikes"), 26, kNavy, "MiddleRight", "Bold"));
        panel.Add(Node("From").At(-330, 10).With(Rect(96, 96)));
        for (int i = 1; i <= kMaxStrikes; ++i) {
            const float x = -90.f + static_cast<float>(i - 1) * 84.f;
            panel.Add(Picture("Slot" + std::to_string(i), x, -168, 72, 72, sprites_["strikeSlot"]));
        }
        for (int i = 1; i <= kMaxStrikes; ++i) {
            const std::string n = std::to_string(i);
            Node mark("Strike" + n);
            mark.Inactive()
                .At(-330, 10)
                .With(Rect(72, 72))
                .With(Image(sprites_["strike"]))
                .With(Grow(0.2f))
                .With(Component("TweenTransform", {{"from", "/UI/Score/From"},
                                                   {"to", "/UI/Score/Slot" + n},
                                                   {"duration", Num(0.45f)},
                                                   {"method", "EaseInOut"},
                                                   {"enabled", false}}));
            panel.Add(std::move(mark));
        }
        Node next("Next");
        next.At(-30, 30)
            .With(RectAt(1, 0, 110, 110))
            .With(Image(sprites_["button.next"]))
            .With(Button({GameCall("TapNextBtn")}));
        panel.Add(std::move(next));
        return panel;
    }

    Node HintPanel() {
        Node panel = Panel("Hint", 900, 480);
        panel.Add(Header(Say("hintTitle"), 900, 480));
        panel.Add(Picture("Icon", -320, 10, 160, 160, sprites_["issueType.Plans"]));
        panel.Add(Node("Text").At(100, 10).With(Rect(600, 240)).With(Label("", 26, kInk, "MiddleLeft")));
        Node again = LabelButton("PlayAgain", sprites_["button.primary"], 320, 96, Say("playAgain"), 32,
                                 {GameCall("EndHintPanel"), GameCall("ResetButton_OnClick")});
        again.At(0, -170);
        panel.Add(std::move(again));
        return panel;
    }

    Node EndScreen() {
        Node panel = Panel("EndScore", 980, 620);
        panel.With(
            Component("EndPanelJazz", {{"letterScale", RefTo("/UI/EndScore/Win/Header", "TweenScale")},
                                       {"scoreScale", RefTo("/UI/EndScore/Win/Score", "TweenScale")},
                                       {"starScale", RefTo("/UI/EndScore/Win/Stars", "TweenScale")},
                                       {"phonePopup", RefTo("/UI/EndScore/Phone", "TweenPosition")},
                                       {"score2Tween", RefTo("/UI/EndScore/Fail/Score", "TweenScale")},
                                       {"crossesTween", RefTo("/UI/EndScore/Fail/Crosses", "TweenScale")},
                                       {"btn", RefTo("/UI/EndScore/Next", "TweenScale")}}));
        Node phone("Phone");
        phone.Inactive()
            .At(-270, -900)
            .With(Rect(290, 470))
            .With(Image(sprites_["ending.win"], {{"preserveAspect", true}}))
            .With(PositionTween(Vec(-270, -900), Vec(-270, -38), 0.6f,
                                {{"method", "EaseOut"}, {"ignoreTimeScale", true}}));
        panel.Add(std::move(phone));

        Node win("Win");
        win.With(RectFill());
        Node winTitle = Header(Say("winTitle"), 980, 620);
        winTitle.Scaled(0, 0, 1).With(Grow(0.5f));
        win.Add(std::move(winTitle));
        win.Add(Text("ScoreLabel", 150, 150, 560, 50, Say("score"), 30, kInk));
        win.Add(Node("Score")
                    .At(150, 65)
                    .Scaled(0, 0, 1)
                    .With(Rect(400, 110))
                    .With(Label("", 84, kNavy, "MiddleCenter", "Bold"))
                    .With(Grow(0.5f)));
        Node stars("Stars");
        stars.At(150, -70).Scaled(0, 0, 1).With(Rect(360, 110)).With(Grow(0.6f));
        for (int i = 0; i < 3; ++i)
            stars.Add(Picture("Star" + std::to_string(i + 1), -120.f + 120.f * static_cast<float>(i),
                              i == 1 ? 14.f : 0.f, 100, 100, sprites_["star"]));
        win.Add(std::move(stars));
        panel.Add(std::move(win));

        Node fail("Fail");
        fail.Inactive().With(RectFill());
        fail.Add(Header(Say("failTitle"), 980, 620));
        fail.Add(Text("ScoreLabel", 150, 150, 560, 50, Say("score"), 30, kInk));
        fail.Add(Node("Score")
                     .At(150, 65)
                     .Scaled(0, 0, 1)
                     .With(Rect(400, 110))
                     .With(Label("", 84, kRed, "MiddleCenter", "Bold"))
                     .With(Grow(0.5f)));
        Node crosses("Crosses");
        crosses.At(150, -70).Scaled(0, 0, 1).With(Rect(330, 100)).With(Grow(0.6f));
        for (int i = 0; i < kMaxStrikes; ++i)
            crosses.Add(Picture("Cross" + std::to_string(i + 1), -105.f + 105.f * static_cast<float>(i), 0,
                                90, 90, sprites_["strike"]));
        fail.Add(std::move(crosses));
        panel.Add(std::move(fail));

        Node next = LabelButton("Next", sprites_["button.primary"], 320, 96, Say("continue"), 32, {});
        next.At(150, -210).Scaled(0, 0, 1).With(Grow(0.4f));
        panel.Add(std::move(next));
        return panel;
    }

    Json PageTexts(const std::vector<content::IntroPage>& pages, const char* prefix) {
        Json texts = Json::MakeArray();
        for (std::size_t i = 0; i < pages.size(); ++i)
            texts.PushBack(texts_.Reference(std::string(prefix) + std::to_string(i + 1), pages[i].text));
        return texts;
    }

    static Json PageImages(const std::vector<content::IntroPage>& pages) {
        Json images = Json::MakeArray();
        for (const content::IntroPage& page : pages)
            images.PushBack(page.image);
        return images;
    }

    // The pages of the intro or the outro: a picture of the inspector beside the page's text.
    void AddPages(Node& panel, const std::vector<content::IntroPage>& pages) {
        panel.Add(Picture("Face", -300, -35, 240, 320, pages.front().image, {{"preserveAspect", true}}));
        panel.Add(Node("Text").At(100, -10).With(Rect(560, 300)).With(Label("", 28, kInk, "MiddleLeft")));
    }

    Node IntroPanel() {
        Node panel = Panel("Intro", 940, 500);
        panel.With(Component("IntroText", {{"introText", "/UI/Intro/Text"},
                                           {"characterImage", "/UI/Intro/Face"},
                                           {"introTexts", PageTexts(general_.introPages, "Intro/Page")},
                                           {"images", PageImages(general_.introPages)},
                                           {"nextButton", RefTo("/UI/Intro/Next", "TweenScale")},
                                           {"thePanel", "/UI/Intro"},
                                           {"but", "/UI/Intro/Next"}}));
        panel.Add(Header(Say("introTitle"), 940, 500));
        AddPages(panel, general_.introPages);
        Node next("Next");
        next.At(-28, 28)
            .With(RectAt(1, 0, 116, 116))
            .With(Image(sprites_["button.next"]))
            .With(Button({Call("/UI/Intro", "IntroText", "ClickNext")}))
            .With(Shrink(0.25f))
            .With(Component("WaitForSceneLoadButton", {{"altSprite", sprites_["strikeSlot"]},
                                                       {"childImage", "/UI/Intro/Next/Loading"},
                                                       {"enabled", false}}));
        // The loading indicator turns once a second while the first minigame loads.
        Json keys = Json::MakeArray();
        for (const auto& [time, value] : {std::pair{0.f, 0.f}, std::pair{1.f, -360.f}}) {
            Json key = Json::MakeObject();
            key.AddMember("time", Num(time));
            key.AddMember("value", Num(value));
            key.AddMember("inTangent", -360);
            key.AddMember("outTangent", -360);
            keys.PushBack(std::move(key));
        }
        Json curve = Json::MakeObject();
        curve.AddMember("keys", std::move(keys));
        Json spin = Json::MakeObject();
        spin.AddMember("property", "localEulerAngles.z");
        spin.AddMember("curve", std::move(curve));
        Json loading = Json::MakeObject();
        loading.AddMember("name", "LoadAnim");
        loading.AddMember("length", 1);
        loading.AddMember("loop", true);
        loading.AddMember("properties", List({std::move(spin)}));
        Json idle = Json::MakeObject();
        idle.AddMember("name", "Empty");
        next.Add(
            Node("Loading")
                .With(Rect(80, 80))
                .With(Image(sprites_["planClock.hand"], {{"enabled", false}, {"catchesPointerInput", false}}))
                .With(Component("Animator", {{"defaultState", "Empty"},
                                             {"states", List({std::move(loading), std::move(idle)})}})));
        panel.Add(std::move(next));
        return panel;
    }

    Node EndInfo() {
        Node panel = Panel("EndInfo", 980, 560);
        panel.With(Component("IntroText", {{"introText", "/UI/EndInfo/Text"},
                                           {"characterImage", "/UI/EndInfo/Face"},
                                           {"introTexts", PageTexts(general_.outroPages, "Outro/Page")},
                                           {"images", PageImages(general_.outroPages)},
                                           {"outro", true},
                                           {"nextButton", RefTo("/UI/EndInfo/Next", "TweenScale")},
                                           {"link1", RefTo("/UI/EndInfo/Link1", "TweenScale")},
                                           {"link2", RefTo("/UI/EndInfo/Link2", "TweenScale")},
                                           {"thePanel", "/UI/EndInfo"}}));
        panel.Add(Header(Say("winTitle"), 980, 560));
        AddPages(panel, general_.outroPages);
        Node next("Next");
        next.At(-28, 28)
            .With(RectAt(1, 0, 116, 116))
            .With(Image(sprites_["button.next"]))
            .With(Button({Call("/UI/EndInfo", "IntroText", "ClickNext")}))
            .With(Shrink(0.25f));
        panel.Add(std::move(next));
        Node done = LabelButton("Done", sprites_["button.secondary"], 200, 72, Say("done"), 26,
                                {GameCall("TapNextBtnOnEndInfo"), GameCall("ResetButton_OnClick")});
        done.At(-370, -225);
        panel.Add(std::move(done));
        for (std::size_t i = 0; i < general_.links.size() && i < 2; ++i) {
            Node link = LinkButton("/UI/EndInfo", "Link" + std::to_string(i + 1), general_.links[i],
                                   "Links/" + std::to_string(i + 1));
            link.At(-20.f + 330.f * static_cast<float>(i) - 165.f, -225).Scaled(0, 0, 1);
            link.With(Component("TweenScale", {{"from", Vec(1, 1, 1)},
                                               {"to", Vec(0, 0, 1)},
                                               {"duration", Num(0.25f)},
                                               {"enabled", false}}));
            panel.Add(std::move(link));
        }
        return panel;
    }

    // A button that opens one of the catalogue's links in the device's browser.
    Node LinkButton(const std::string& parent, const std::string& name, const content::Link& link,
                    const std::string& key) {
        Node button =
            LabelButton(name, sprites_["button.secondary"], 320, 72, texts_.Reference(key, link.text), 20,
                        {Call(parent + "/" + name, "OpenURL", "Launch")});
        button.With(Component("OpenURL", {{"URL", link.url}}));
        return button;
    }

    Node StartScreen() {
        Node panel = Panel("Start", 1280, 720, false);
        panel.Add(Text("Title", 0, 230, 1100, 110, Say("title"), 78, "#ffffff", "MiddleCenter", "Bold")
                      .With(Component("TextOutline",
                                      {{"effectColor", "#0b1a2acc"}, {"effectDistance", Vec2(3, -3)}}))
                      .With(ScaleTween(
                          Vec(1, 1, 1), Vec(1.03f, 1.03f, 1), 1.6f,
                          {{"style", "PingPong"}, {"method", "EaseInOut"}, {"ignoreTimeScale", true}})));
        panel.Add(Text("Subtitle", 0, 150, 1100, 50, Say("subtitle"), 30, "#ffffff")
                      .With(Component("TextOutline",
                                      {{"effectColor", "#0b1a2acc"}, {"effectDistance", Vec2(2, -2)}})));
        panel.Add(
            Picture("Inspector", -330, -90, 255, 340, Ui("Inspector_Wave"), {{"preserveAspect", true}}));
        Node play = LabelButton("Play", sprites_["button.primary"], 360, 124, Say("start"), 48,
                                {GameCall("StartButton_OnClick")});
        play.At(90, -40).With(
            ScaleTween(Vec(1, 1, 1), Vec(1.07f, 1.07f, 1), 0.8f,
                       {{"style", "PingPong"}, {"method", "EaseInOut"}, {"ignoreTimeScale", true}}));
        panel.Add(std::move(play));
        Node credits = LabelButton("Credits", sprites_["button.secondary"], 260, 80, Say("credits"), 28,
                                   {Call("/UI/Links", "GamePanel", "Show")});
        credits.At(90, -185);
        panel.Add(std::move(credits));
        return panel;
    }

    Node LinksPanel() {
        Node panel = Panel("Links", 900, 520);
        panel.Add(Header(Say("creditsTitle"), 900, 520));
        panel.Add(Text("Text", 0, 95, 780, 150, Say("creditsText"), 25, kInk));
        panel.Add(Text("LinksTitle", 0, -20, 780, 44, Say("linksTitle"), 26, kNavy, "MiddleCenter", "Bold"));
        for (std::size_t i = 0; i < general_.links.size() && i < 2; ++i) {
            Node link = LinkButton("/UI/Links", "Link" + std::to_string(i + 1), general_.links[i],
                                   "Links/" + std::to_string(i + 1));
            link.At(-170.f + 340.f * static_cast<float>(i), -95);
            panel.Add(std::move(link));
        }
        Node close = LabelButton("Close", sprites_["button.primary"], 220, 76, Say("close"), 28,
                                 {Call("/UI/Links", "GamePanel", "Hide")});
        close.At(0, -190);
        panel.Add(std::move(close));
        return panel;
    }

    Node PausedPanel() {
        Node panel = Panel("Paused", 560, 420);
        panel.Add(Header(Say("paused"), 560, 420));
        Node resume = LabelButton("Resume", sprites_["button.primary"], 320, 96, Say("resume"), 32,
                                  {GameCall("PauseButton_OnTap")});
        resume.At(0, 20);
        panel.Add(std::move(resume));
        Node restart = LabelButton("Restart", sprites_["button.secondary"], 320, 96, Say("restart"), 32,
                                   {GameCall("ResetButton_PauseMenu_OnTap")});
        restart.At(0, -110);
        panel.Add(std::move(restart));
        return panel;
    }

    Node ResultPanel() {
        Node panel = Panel("Result", 420, 320);
        panel.Add(Header(Say("result"), 420, 320));
        panel.Add(Picture("Picture", 0, -25, 180, 180, sprites_["check"]));
        return panel;
    }

    const content::General& general_;
    StringTables& texts_;
    std::map<std::string, std::string> sprites_;
};

}  // namespace

Json MainScene(const content::General& general, StringTables& texts) {
    return MainSceneBuilder(general, texts).Build();
}

}  // namespace scenegen
