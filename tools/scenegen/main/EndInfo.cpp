/*
 * Builds the card that shows the outro's pages, with a button to turn them, a Done button and up
 * to two links. PageTexts and PageImages hand the pages to the IntroText component, while AddPages
 * makes the single picture and text object they are shown in. The component finds its objects by
 * path, so the names Next, Link1 and Link2 must match the strings it is given.
 */
#include "main/Pages.h"
#include "main/PanelParts.h"
#include "main/Parts.h"

#include <string>

namespace scenegen {

Node EndInfo(SceneKit& kit) {
    Node panel = Panel("EndInfo", kEndCardWidth, kEndCardHeight);
    panel.With(Component("IntroText", {{"introText", "/UI/EndInfo/Text"},
                                       {"characterImage", "/UI/EndInfo/Face"},
                                       {"introTexts", PageTexts(kit, kit.general().outroPages, "Outro/Page")},
                                       {"images", PageImages(kit.general().outroPages)},
                                       {"outro", true},
                                       {"nextButton", RefTo("/UI/EndInfo/Next", "TweenScale")},
                                       {"link1", RefTo("/UI/EndInfo/Link1", "TweenScale")},
                                       {"link2", RefTo("/UI/EndInfo/Link2", "TweenScale")},
                                       {"thePanel", "/UI/EndInfo"}}));
    panel.Add(Header(kit.Say("winTitle"), kEndCardWidth, kEndCardHeight));
    AddPages(panel, kit.general().outroPages);
    Node next("Next");
    next.At(-28, 28)
        .With(RectAt(1, 0, 116, 116))
        .With(Image(kit.Sprite("button.next")))
        .With(Button({Call("/UI/EndInfo", "IntroText", "ClickNext")}))
        .With(Shrink(0.25f));
    panel.Add(std::move(next));
    Node done = LabelButton("Done", kit.Sprite("button.secondary"), 220, 100, kit.Say("done"), 26,
                            {GameCall("TapNextBtnOnEndInfo"), GameCall("ResetButton_OnClick")});
    done.At(-370, -245);
    panel.Add(std::move(done));
    // IntroText has fields for two links only, so later ones are left out; the names count from 1
    // to match its paths.
    for (std::size_t i = 0; i < kit.general().links.size() && i < 2; ++i) {
        Node link = LinkButton(kit, "/UI/EndInfo", "Link" + std::to_string(i + 1), kit.general().links[i],
                               "Links/" + std::to_string(i + 1));
        // The centres come out at x = -185 and 145, which leaves 10 units between buttons 320
        // wide. Scale 0 is where the tween below ends, so playing it in reverse brings a link in.
        link.At(-20.f + 330.f * static_cast<float>(i) - 165.f, -245).Scaled(0, 0, 1);
        link.With(Component(
            "TweenScale",
            {{"from", Vec(1, 1, 1)}, {"to", Vec(0, 0, 1)}, {"duration", Num(0.25f)}, {"enabled", false}}));
        panel.Add(std::move(link));
    }
    return panel;
}

}  // namespace scenegen
