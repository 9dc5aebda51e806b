/*
 * Builds the banner between phases as a plain panel, with the picture for phase 1 as its first
 * number.
 */
#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Node PhaseBanner(SceneKit& kit) {
    Node panel = Panel("PhaseUp", 520, 380);
    panel.Add(Header(kit.Say("phase"), 520, 380));
    panel.Add(Picture("Number", 0, -10, 180, 180, kit.Sprite("phaseNumber.1")));
    panel.Add(Text("Note", 0, -140, 460, 50, kit.Say("phaseNote"), 22, kInk));
    return panel;
}

}  // namespace scenegen
