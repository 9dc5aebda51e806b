/*
 * Builds the hint card, whose button makes two calls on the game controller, one to end the hint
 * panel and one to reset.
 */
#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Node HintPanel(SceneKit& kit) {
    Node panel = Panel("Hint", kEndCardWidth, kEndCardHeight);
    panel.Add(Header(kit.Say("hintTitle"), kEndCardWidth, kEndCardHeight));
    panel.Add(Picture("Icon", -330, 20, 180, 180, kit.Sprite("issueType.Plans")));
    // The text starts empty and isn't marked as localized, unlike the fixed texts made with
    // Text().
    panel.Add(Node("Text").At(110, 20).With(Rect(640, 300)).With(Label("", 28, kInk, "MiddleLeft")));
    Node again = LabelButton("PlayAgain", kit.Sprite("button.primary"), 320, 96, kit.Say("playAgain"), 32,
                             {GameCall("EndHintPanel"), GameCall("ResetButton_OnClick")});
    again.At(0, -225);
    panel.Add(std::move(again));
    return panel;
}

}  // namespace scenegen
