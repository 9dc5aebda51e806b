#include "MainScene.h"

#include "UiParts.h"
#include "main/PanelParts.h"
#include "main/Parts.h"
#include "main/ShellPart.h"

namespace scenegen {

Json MainScene(const content::General& general, StringTables& texts) {
    SceneKit kit(general, texts);
    std::vector<Node> roots;
    roots.push_back(Controller(kit));
    roots.push_back(MenuCamera());
    roots.push_back(MenuBackdrop(kit));
    // One canvas for every screen; later children draw over earlier ones.
    Node ui("UI");
    // The canvas is at least 720 tall and at least 1000 wide, the widest card's width and a margin: a
    // landscape screen shows it 1280 or more wide, a portrait phone scales it up until 1000 fill its width.
    ui.With(Component("UICanvas", {{"referenceResolution", Vec2(1000, 720)}, {"sortingOrder", 10}}));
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
    ui.Add(Blind(kPauseBlind));
    ui.Add(PausedPanel(kit));
    ui.Add(ResultPanel(kit));
    roots.push_back(std::move(ui));
    roots.push_back(DebriefCanvas());
    roots.push_back(RunRecorderObject());
    roots.push_back(ShellOverlay());
    return Document(std::move(roots));
}

}  // namespace scenegen
