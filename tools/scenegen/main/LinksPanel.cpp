/*
 * Builds the credits card with its texts, up to two links and a close button. Close calls Hide on
 * this panel's own GamePanel component and doesn't go through the game controller.
 */
#include "main/PanelParts.h"
#include "main/Parts.h"

#include <string>

namespace scenegen {

Node LinksPanel(SceneKit& kit) {
    // Tall enough to hide the start screen's title behind it.
    Node panel = Panel("Links", 900, 600);
    panel.Add(Header(kit.Say("creditsTitle"), 900, 600));
    panel.Add(Text("Text", 0, 110, 780, 160, kit.Say("creditsText"), 25, kInk));
    panel.Add(Text("LinksTitle", 0, -15, 780, 44, kit.Say("linksTitle"), 26, kNavy, "MiddleCenter", "Bold"));
    for (std::size_t i = 0; i < kit.general().links.size() && i < 2; ++i) {
        Node link = LinkButton(kit, "/UI/Links", "Link" + std::to_string(i + 1), kit.general().links[i],
                               "Links/" + std::to_string(i + 1));
        // The centres are x = -170 and 170, so two buttons 320 wide stand 20 units apart around
        // the middle; a single link stays on the left.
        link.At(-170.f + 340.f * static_cast<float>(i), -100);
        panel.Add(std::move(link));
    }
    Node close = LabelButton("Close", kit.Sprite("button.primary"), 220, 100, kit.Say("close"), 28,
                             {Call("/UI/Links", "GamePanel", "Hide")});
    close.At(0, -215);
    panel.Add(std::move(close));
    return panel;
}

}  // namespace scenegen
