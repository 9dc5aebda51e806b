#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Node HintPanel(SceneKit& kit) {
    Node panel = Panel("Hint", 900, 480);
    panel.Add(Header(kit.Say("hintTitle"), 900, 480));
    panel.Add(Picture("Icon", -320, 10, 160, 160, kit.Sprite("issueType.Plans")));
    panel.Add(Node("Text").At(100, 10).With(Rect(600, 240)).With(Label("", 26, kInk, "MiddleLeft")));
    Node again = LabelButton("PlayAgain", kit.Sprite("button.primary"), 320, 96, kit.Say("playAgain"), 32,
                             {GameCall("EndHintPanel"), GameCall("ResetButton_OnClick")});
    again.At(0, -170);
    panel.Add(std::move(again));
    return panel;
}

}  // namespace scenegen
