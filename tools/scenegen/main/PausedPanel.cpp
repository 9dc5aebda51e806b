/*
 * Builds the pause menu, whose backdrop is the blind at "/UI/PauseBlind".
 */
#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Node PausedPanel(SceneKit& kit) {
    Node panel = Panel("Paused", 560, 420, true, {}, std::string("/UI/") + kPauseBlind);
    panel.Add(Header(kit.Say("paused"), 560, 420));
    // Resume calls the same operation as the bar's pause button, so that one handler has to serve
    // both pausing and going on.
    Node resume = LabelButton("Resume", kit.Sprite("button.primary"), 320, 96, kit.Say("resume"), 32,
                              {GameCall("PauseButton_OnTap")});
    resume.At(0, 20);
    panel.Add(std::move(resume));
    Node restart = LabelButton("Restart", kit.Sprite("button.secondary"), 320, 96, kit.Say("restart"), 32,
                               {GameCall("ResetButton_PauseMenu_OnTap")});
    restart.At(0, -110);
    panel.Add(std::move(restart));
    return panel;
}

}  // namespace scenegen
