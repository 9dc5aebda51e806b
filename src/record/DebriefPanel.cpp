/*
 * Turns a finished run into a scrollable list of rows. Show and a language change while the panel
 * is open both end in Fill, which discards the old rows, rewrites the summary and makes a row for
 * each minigame from a template, placing it by arithmetic. LastRun comes before Fill because it
 * also settles the recorder, through which Fill reaches the game's issue icons.
 */
#include "record/DebriefPanel.h"

#include "game/GameManager.h"
#include "motion/GamePanel.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "record/DebriefRow.h"
#include "record/DebriefText.h"
#include "record/RunRecorder.h"

using namespace platform;

void DebriefPanel::OnCreate() {
    panel_ = Ref<GamePanel>(GetComponent<GamePanel>());
    ShowWords();
    language_.Follow(engine(), [this] {
        ShowWords();
        // Rows hold text that is already translated, so an open panel has to be rebuilt. A hidden
        // one can wait, since Show fills it anew.
        if (isShowing()) Fill(LastRun());
    });
}

void DebriefPanel::ShowWords() {
    const DebriefText words(engine());
    if (TextLabel* label = title.get()) label->text = words.Word("Title");
    if (TextLabel* label = closeLabel.get()) label->text = words.Word("Close");
}

const RunRecord* DebriefPanel::LastRun() {
    // The search repeats on each call until a recorder turns up. Without one the result is null,
    // which Fill takes as no run.
    if (!recorder) recorder = Ref<RunRecorder>(engine().scenes().FindObjectOfType<RunRecorder>());
    return recorder ? recorder->lastRun() : nullptr;
}

void DebriefPanel::Show() {
    Fill(LastRun());
    // Without this the list would open where the player last left it.
    if (ScrollView* list = scrollView.get()) list->SetContentPosition({0.f, 0.f});
    if (GamePanel* sliding = panel_.get()) sliding->Show();
}

void DebriefPanel::Hide() {
    if (GamePanel* sliding = panel_.get()) sliding->Hide();
}

bool DebriefPanel::isShowing() const {
    const GamePanel* sliding = panel_.get();
    return sliding && sliding->isActive;
}

void DebriefPanel::ClearRows() {
    for (const Ref<DebriefRow>& row : rows_)
        if (DebriefRow* shown = row.get()) engine().scenes().Destroy(shown->sceneObject());
    // The references go along with the objects, so rows_ holds just the rows of the latest Fill.
    rows_.clear();
}

void DebriefPanel::Fill(const RunRecord* run) {
    ClearRows();
    // Written before the early return, so that a missing run still gets its own line above an
    // emptied list.
    if (TextLabel* line = summary.get()) line->text = DebriefText(engine()).Summary(run);
    LayoutRectangle* list = content.get();
    if (!run || !list) return;
    // Both conditions count: with the default limit of 1000, a list 900 wide takes narrow rows if
    // their template is set, while one exactly 1000 wide keeps the ordinary rows.
    const bool narrow = narrowRowTemplate && list->size().x < narrowBelow;
    const AssetPtr<Template>& layout = narrow ? narrowRowTemplate : rowTemplate;
    const float height = narrow ? narrowRowHeight : rowHeight;
    if (!layout) {
        engine().log().Error("The debrief " + name() + " has no row template");
        return;
    }
    const GameManager* game = recorder && recorder->game ? recorder->game.get() : nullptr;
    // With the default height 212 and gap 12 the step is 224, so the first three rows sit at -12,
    // -236 and -460. The content is then 12 + 3 * 224 = 684 high, which leaves one gap below the
    // last row too.
    const float step = height + rowGap;
    for (std::size_t i = 0; i < run->minigames.size(); ++i) {
        const MinigameRecord& minigame = run->minigames[i];
        const Ref<SceneObject> created = engine().scenes().Instantiate(*layout, &list->transform());
        DebriefRow* row = created ? created->GetComponent<DebriefRow>() : nullptr;
        // The next rows would come from the same template, so filling stops here. The object just
        // made is not in rows_ yet, and ClearRows could not remove it later.
        if (!row) {
            engine().log().Error("The debrief's row template has no DebriefRow");
            if (created) engine().scenes().Destroy(*created);
            return;
        }
        AssetPtr<Sprite> icon;
        if (game) {
            // An issue type without a sprite leaves the icon null, and the row then switches its
            // picture off.
            const auto found = game->issueSpritesDict.find(minigame.issueType);
            if (found != game->issueSpritesDict.end()) icon = found->second;
        }
        row->Show(minigame, static_cast<int>(i) + 1, std::move(icon));
        if (LayoutRectangle* place = row->GetComponent<LayoutRectangle>()) {
            place->SetSizeDelta({place->sizeDelta().x, height});
            place->SetAnchoredPosition({0.f, -rowGap - step * static_cast<float>(i)});
        }
        rows_.emplace_back(*row);
    }
    list->SetSizeDelta({list->sizeDelta().x, rowGap + step * static_cast<float>(run->minigames.size())});
}

void DebriefPanel::Describe(TypeBuilder<DebriefPanel>& type) {
    type.Field("recorder", &DebriefPanel::recorder)
        .Field("rowTemplate", &DebriefPanel::rowTemplate)
        .Field("scrollView", &DebriefPanel::scrollView)
        .Field("content", &DebriefPanel::content)
        .Field("title", &DebriefPanel::title)
        .Field("summary", &DebriefPanel::summary)
        .Field("closeLabel", &DebriefPanel::closeLabel)
        .Field("rowHeight", &DebriefPanel::rowHeight)
        .Field("rowGap", &DebriefPanel::rowGap)
        .Field("narrowRowTemplate", &DebriefPanel::narrowRowTemplate)
        .Field("narrowRowHeight", &DebriefPanel::narrowRowHeight)
        .Field("narrowBelow", &DebriefPanel::narrowBelow)
        .Method("DebriefButton_OnTap", &DebriefPanel::DebriefButton_OnTap)
        .Method("CloseButton_OnTap", &DebriefPanel::CloseButton_OnTap)
        .Method("Show", &DebriefPanel::Show)
        .Method("Hide", &DebriefPanel::Hide);
}
