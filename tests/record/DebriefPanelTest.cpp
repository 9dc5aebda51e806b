/*
 * Checks the debrief panel that a played run fills: its summary, its rows, their layout and
 * scrolling, and its wording in English and Spanish. Open builds a session on a temporary data
 * folder, plays a run of four minigames unless told not to, then places the panel's template on
 * the harness's canvas. Each test calls Open first, since the panel pointer is null until then,
 * and then shows the panel itself. The expected texts and sizes follow from that one run: one find
 * and three misses, so four rows.
 */
#include "localization/Localizer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/touch/InputSystem.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "record/DebriefPanel.h"
#include "record/DebriefRow.h"
#include "record/RecordFixture.h"

using namespace platform;
using record_testing::ReadAsset;
using record_testing::RecordSession;

namespace {

// The debrief's template placed on the harness's canvas, after a run of a found minigame, a wrong tap,
// a time-out and a last wrong tap, played in `language`.
class DebriefPanelTest : public ::testing::Test {
  protected:
    // The language is picked in the session's prepare callback, so it is set before the harness's
    // scene loads. A fatal assertion leaves only the function it stands in, so callers wrap Open
    // in ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null panel.
    void Open(const std::string& language, bool play = true) {
        session = std::make_unique<RecordSession>(
            data.path(), [&](Engine& engine) { Localizer::UseLanguage(engine, language); });
        // Both row templates are needed, because the panel picks one by the width of its list.
        for (const char* path :
             {"Prefabs/Debrief/Panel.json", "Prefabs/Debrief/Row.json", "Prefabs/Debrief/NarrowRow.json"})
            session->test.assets().Add(path, ReadAsset(path));
        if (play) {
            ASSERT_NO_FATAL_FAILURE(PlayEveryOutcome());
        }
        SceneObject* canvas = session->engine().scenes().Find("UI", true);
        const auto placed = session->engine().assets().Load<Template>("Prefabs/Debrief/Panel");
        ASSERT_TRUE(canvas && placed);
        SceneObject& root = *session->engine().scenes().Instantiate(*placed, &canvas->transform());
        panel = root.GetComponent<DebriefPanel>();
        ASSERT_NE(panel, nullptr);
        session->game().Step();
    }

    // Three misses use up the three strikes, so the run is over when the panel is placed. The
    // time-out is stepped by hand, since PlayOne always taps: 3.5 s outlasts the 3 s limit, and
    // 2.5 s more lets the miss move on.
    void PlayEveryOutcome() {
        game_testing::GameHarness& game = session->game();
        game.StartRun();
        ASSERT_NO_FATAL_FAILURE(session->PlayOne(true));
        ASSERT_NO_FATAL_FAILURE(session->PlayOne(false));
        ASSERT_TRUE(game.WaitForPlay());
        game.StepSeconds(3.5);  // the timer runs out
        game.StepSeconds(2.5);
        ASSERT_NO_FATAL_FAILURE(session->PlayOne(false));
        game.StepSeconds(1);
    }

    // Reads one text from each row, in the order of the rows. A name other than the five listed
    // gives the feedback.
    std::vector<std::string> Column(std::string_view field) const {
        std::vector<std::string> texts;
        for (const Ref<DebriefRow>& row : panel->rows()) {
            const DebriefRow& shown = *row;
            const Ref<TextLabel>& label = field == "title"     ? shown.title
                                          : field == "type"    ? shown.issueType
                                          : field == "outcome" ? shown.outcome
                                          : field == "time"    ? shown.time
                                          : field == "rule"    ? shown.rule
                                                               : shown.feedback;
            texts.push_back(label->text);
        }
        return texts;
    }
    std::string Summary() const { return panel->summary->text; }

    // Members are destroyed in reverse order, so the session goes before the folder it keeps its
    // files in.
    testing_support::TemporaryFolder data;
    std::unique_ptr<RecordSession> session;
    // Not owned: the object placed in the session's scene holds the component, so the pointer is
    // good only while the session lives.
    DebriefPanel* panel = nullptr;
};

TEST_F(DebriefPanelTest, EachMinigameHasARowThatTellsHowItWentInEnglish) {
    ASSERT_NO_FATAL_FAILURE(Open("en"));
    panel->DebriefButton_OnTap();
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(panel->title->text, "Debrief");
    EXPECT_EQ(panel->closeLabel->text, "Back");
    // The engine's seed gives the harness's run these issue types.
    EXPECT_EQ(Column("type"), (std::vector<std::string>{"Safety", "Protective equipment",
                                                        "Protective equipment", "Protective equipment"}));
    // The wrong tap, the time-out and the last wrong tap make 3/3 strikes. All three were on
    // protective equipment, while the one safety issue was found, which settles the type most
    // missed.
    EXPECT_EQ(Summary(), "Score 1/18   ·   Strikes 3/3   ·   Most missed: Protective equipment");
    EXPECT_EQ(Column("title"),
              (std::vector<std::string>{"1. Traffic control, phase 1", "2. Trench, phase 1",
                                        "3. Concrete forms, phase 1", "4. Traffic control, phase 1"}));
    EXPECT_EQ(Column("outcome"), (std::vector<std::string>{"Found", "Wrong tap", "Timed out", "Wrong tap"}));
    const std::vector<std::string> times = Column("time");
    // PlayOne taps as soon as play begins, and the tap lands one frame of 0.1 s later. The
    // time-out shows the limit of 3 s, not the 3.5 s stepped.
    EXPECT_EQ(times[0], "0.1 s of 3 s");
    EXPECT_EQ(times[2], "3 s of 3 s");
    const std::vector<std::string> feedback = Column("feedback");
    const std::vector<std::string> rules = Column("rule");
    const char* kinds[] = {"TRAFFIC_CONTROL", "TRENCH", "CONCRETE_FORM", "TRAFFIC_CONTROL"};
    for (std::size_t i = 0; i < 4; ++i) {
        // The feedback and the rule of the issue the minigame showed, whether found or missed.
        EXPECT_EQ(feedback[i].rfind(std::string(kinds[i]) + " Part", 0), 0u) << feedback[i];
        EXPECT_EQ(rules[i].rfind("Rule: " + std::string(kinds[i]) + " rule ", 0), 0u) << rules[i];
        // A rule ends in its variant's number, as in "TRENCH rule 1", so equal last characters tie
        // the feedback to the rule of the same variant.
        EXPECT_EQ(feedback[i].back(), rules[i].back()) << "the variant's own rule";
    }
}

TEST_F(DebriefPanelTest, TheRowsSpeakSpanishWhenTheGameDoes) {
    ASSERT_NO_FATAL_FAILURE(Open("es"));
    panel->DebriefButton_OnTap();
    EXPECT_EQ(panel->title->text, "Repaso");
    EXPECT_EQ(panel->closeLabel->text, "Volver");
    EXPECT_EQ(Summary(), "Puntaje 1/18   ·   Faltas 3/3   ·   Más fallado: Equipo de protección");
    EXPECT_EQ(Column("title")[1], "2. Zanja, fase 1");
    EXPECT_EQ(Column("outcome"), (std::vector<std::string>{"Encontrado", "Toque equivocado",
                                                           "Se acabó el tiempo", "Toque equivocado"}));
    // The decimal sign follows the language, 0,1 for 0.1, while a whole number such as 3 has none.
    EXPECT_EQ(Column("time")[0], "0,1 s de 3 s");
    EXPECT_EQ(Column("time")[2], "3 s de 3 s");
    // The label is translated, but the rule's own text comes through as the harness wrote it.
    EXPECT_EQ(Column("rule")[0].rfind("Norma: TRAFFIC_CONTROL rule ", 0), 0u);
}

TEST_F(DebriefPanelTest, TheListHoldsEveryRowScrollsAndStartsAtTheTopEachTime) {
    ASSERT_NO_FATAL_FAILURE(Open("en"));
    panel->Show();
    const LayoutRectangle& content = *panel->content;
    // The template's rows are 250 units high with a gap of 12 above each and below the last.
    EXPECT_FLOAT_EQ(content.sizeDelta().y, 1060.f);
    // Four rows and five gaps make 4 x 250 + 5 x 12 = 1060. The last row starts below one gap and
    // three rows with their gaps, 12 + 3 x 262 = 798, and is negative because it lies down from
    // the top.
    const LayoutRectangle& last = *panel->rows().back()->GetComponent<LayoutRectangle>();
    EXPECT_FLOAT_EQ(last.anchoredPosition().y, -798.f);
    ScrollView& list = *panel->scrollView;
    list.SetContentPosition({0.f, 300.f});
    // Makes sure the list did move: had it stayed at 0, the last check of this test would pass
    // without proving a return to the top.
    ASSERT_GT(list.contentPosition().y, 0.f);

    // Shown again, the panel has the same rows, not twice as many, and starts at the top.
    panel->CloseButton_OnTap();
    EXPECT_FALSE(panel->isShowing());
    session->game().Step();
    panel->Show();
    session->game().Step();
    EXPECT_EQ(panel->rows().size(), 4u);
    // The objects under the content are counted too, because rows() alone would not show old rows
    // left behind in the scene.
    EXPECT_EQ(content.transform().childCount(), 4);
    EXPECT_FLOAT_EQ(list.contentPosition().y, 0.f);
}

// The harness's canvas is the 1280x720 screen, its origin at the centre; the rows lie over the list,
// so the wheel and a finger on them must reach the scroll view.
TEST_F(DebriefPanelTest, TheWheelAndAFingerOverTheRowsScrollTheList) {
    ASSERT_NO_FATAL_FAILURE(Open("en"));
    Engine& engine = session->engine();
    // The other tests call the panel or its button directly; here the events are queued, so a
    // system must take them from the queue to the UI.
    engine.AddSystem(std::make_unique<InputSystem>(engine));
    panel->Show();
    session->game().StepSeconds(1);
    const ScrollView& list = *panel->scrollView;
    TouchInput& touches = engine.Service<TouchInput>();
    const Vector2 overARow{640.f, 260.f};
    touches.QueueScroll({overARow, {0.f, -1.f}});
    session->game().Step();
    // A notch of the wheel moves the template's 80 units.
    EXPECT_FLOAT_EQ(list.contentPosition().y, 80.f);
    // Each event gets a frame of its own: the finger goes down, moves four times by 50 units and
    // lifts where the last move left it.
    touches.Queue({TouchInput::EventKind::Down, 0, overARow});
    session->game().Step();
    for (int i = 1; i <= 4; ++i) {
        touches.Queue(
            {TouchInput::EventKind::Move, 0, overARow + Vector2{0.f, 50.f * static_cast<float>(i)}});
        session->game().Step();
    }
    touches.Queue({TouchInput::EventKind::Up, 0, overARow + Vector2{0.f, 200.f}});
    session->game().Step();
    // The wheel's 80 plus the finger's 4 x 50 = 200: the content follows the finger one to one,
    // and lifting it adds nothing.
    EXPECT_FLOAT_EQ(list.contentPosition().y, 280.f);
}

TEST_F(DebriefPanelTest, ItsCloseButtonPutsItAway) {
    ASSERT_NO_FATAL_FAILURE(Open("en"));
    panel->Show();
    session->game().StepSeconds(1);
    SceneObject* close = session->engine().scenes().Find("UI/Debrief/Card/Header/Close", true);
    ASSERT_NE(close, nullptr);
    // Press goes through the button itself, so the template's link from button to panel is tested
    // along with the closing.
    close->GetComponent<UIButton>()->Press();
    EXPECT_FALSE(panel->isShowing());
}

TEST_F(DebriefPanelTest, ANarrowListTakesTheNarrowRowsThatTellTheSame) {
    ASSERT_NO_FATAL_FAILURE(Open("en"));
    panel->Show();
    // These are copies of the texts, so they outlast the wide rows that the second Show replaces.
    const std::vector<std::string> wide = Column("outcome");
    const std::vector<std::string> wideTimes = Column("time");
    EXPECT_FLOAT_EQ(panel->rows().front()->GetComponent<LayoutRectangle>()->sizeDelta().y, 250.f);

    // The harness's list is 1280 canvas units wide at most: narrower than this.
    panel->narrowBelow = 2000.f;
    // The limit is read again on each Show, so raising it is enough to change the kind of row,
    // even without closing the panel first.
    panel->Show();
    session->game().Step();
    ASSERT_EQ(panel->rows().size(), 4u);
    const LayoutRectangle& last = *panel->rows().back()->GetComponent<LayoutRectangle>();
    // Narrow rows are 408 units high, with the same gaps.
    EXPECT_FLOAT_EQ(last.sizeDelta().y, 408.f);
    // One gap and three narrow rows with their gaps: 12 + 3 x 420 = 1272. The whole content is 4 x
    // 408 + 5 x 12 = 1692.
    EXPECT_FLOAT_EQ(last.anchoredPosition().y, -1272.f);
    EXPECT_FLOAT_EQ(panel->content->sizeDelta().y, 1692.f);
    EXPECT_EQ(Column("outcome"), wide);
    EXPECT_EQ(Column("time"), wideTimes);
}

TEST_F(DebriefPanelTest, BeforeAnyRunItSaysSo) {
    // No run is started, so there is no last run to tell of; the panel must still open, with a
    // message in place of the figures.
    ASSERT_NO_FATAL_FAILURE(Open("en", false));
    panel->Show();
    EXPECT_EQ(Summary(), "No run has been played yet.");
    EXPECT_TRUE(panel->rows().empty());
}

}  // namespace
