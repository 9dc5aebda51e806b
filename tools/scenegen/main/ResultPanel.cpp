/*
 * Builds a small panel with one picture, which starts as the check mark.
 */
#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Node ResultPanel(SceneKit& kit) {
    Node panel = Panel("Result", 420, 320);
    panel.Add(Header(kit.Say("result"), 420, 320));
    panel.Add(Picture("Picture", 0, -25, 180, 180, kit.Sprite("check")));
    return panel;
}

}  // namespace scenegen
