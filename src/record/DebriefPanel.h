#pragma once

#include "localization/LanguageFollower.h"
#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <vector>

namespace platform {
class LayoutRectangle;
class ScrollView;
class Template;
class TextLabel;
}  // namespace platform

class DebriefRow;
class GamePanel;
class RunRecord;
class RunRecorder;

// The debrief after a run, reached from the end screen: a line with the score, the strikes and the
// issue type missed most often, then a row for each minigame of the run, in order (DebriefRow), in a
// list that scrolls with touch and the wheel. It shows the last run its recorder kept, in the current
// language (again when the player picks another one), and slides in and out as the game's screens do.
//
// Scene data: `recorder` (the first live RunRecorder when empty), `rowTemplate` (one row, carrying a
// DebriefRow), `scrollView` and its `content`, `title`, `summary` and `closeLabel` (text labels),
// `rowHeight` and `rowGap` (canvas units), and a GamePanel on the same object. A list narrower than
// `narrowBelow` (a portrait phone's) takes `narrowRowTemplate` rows of `narrowRowHeight`, when given. Bind
// the end screen's debrief button to DebriefButton_OnTap and the panel's own close button to
// CloseButton_OnTap.
class DebriefPanel final : public platform::Component {
  public:
    platform::Ref<RunRecorder> recorder;
    platform::AssetPtr<platform::Template> rowTemplate;
    platform::Ref<platform::ScrollView> scrollView;
    platform::Ref<platform::LayoutRectangle> content;
    platform::Ref<platform::TextLabel> title;
    platform::Ref<platform::TextLabel> summary;
    platform::Ref<platform::TextLabel> closeLabel;
    float rowHeight = 212.f;
    float rowGap = 12.f;
    platform::AssetPtr<platform::Template> narrowRowTemplate;
    float narrowRowHeight = 282.f;
    float narrowBelow = 1000.f;

    void DebriefButton_OnTap() { Show(); }
    void CloseButton_OnTap() { Hide(); }
    // Fills the panel from the last run and slides it in, the list at its top.
    void Show();
    void Hide();
    bool isShowing() const;
    // The rows shown, in the order of the run.
    const std::vector<platform::Ref<DebriefRow>>& rows() const { return rows_; }

    void OnCreate() override;
    void OnDestroy() override { language_.Stop(); }

    static void Describe(platform::TypeBuilder<DebriefPanel>& type);

  private:
    const RunRecord* LastRun();
    void Fill(const RunRecord* run);
    void ClearRows();
    // The panel's own words (title, close button) in the current language.
    void ShowWords();

    platform::Ref<GamePanel> panel_;
    std::vector<platform::Ref<DebriefRow>> rows_;
    Orvanne::Brelvox::LanguageFollower language_;
};
