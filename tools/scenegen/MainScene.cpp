#include "MainScene.h"

#include "DebriefParts.h"
#include "UiParts.h"
#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Json MainScene(const content::General& general, StringTables& texts) {
    SceneKit kit(general, texts);
    std::vector<Node> roots;
    roots.push_back(Controller(kit));
    roots.push_back(MenuCamera());
    roots.push_back(MenuBackdrop(kit));
    // One canvas for every screen; later children draw over earlier ones.
    Node ui("UI");
    ui.With(Component("UICanvas", {{"referenceResolution", Vec2(1280, 720)}, {"sortingOrder", 10}}));
    // The hint and the outro come over the end screen, the phase banner over the intro's last page.
    ui.Add(GameBar(kit));
    ui.Add(ScorePanel(kit));
    ui.Add(EndScreen(kit));
    ui.Add(HintPanel(kit));
    ui.Add(EndInfo(kit));
    ui.Add(StartScreen(kit));
    ui.Add(LinksPanel(kit));
    ui.Add(IntroPanel(kit));
    ui.Add(PhaseBanner(kit));
    ui.Add(PausedPanel(kit));
    ui.Add(ResultPanel(kit));
    ui.Add(DebriefPanelObject());
    roots.push_back(std::move(ui));
    roots.push_back(RunRecorderObject(kGame));
    return Document(std::move(roots));
}

}  // namespace scenegen
