/*
 * Builds the panel shown after a minigame, with a Right and a Wrong view of which only Right
 * starts active. Both lie under a shared row of strike slots, so the strikes look the same in
 * either view. ScorePanelController gets the paths of the views, their icons and texts, and the
 * tweens that carry each strike mark from the icon to its slot.
 */
#include "main/PanelParts.h"
#include "main/Parts.h"

#include <string>

namespace scenegen {

Node ScorePanel(SceneKit& kit) {
    // Once the panel moves, the first minigame's talk bubble has said its piece.
    Node panel =
        Panel("Score", 960, 480, true, {Call("/UI/GameUI/Guide", "GameIntroPanelController", "Hide")});
    // The two tween lists are written out for Strike1 to Strike3, while the marks are made by a
    // loop up to kMaxStrikes, so a change of that constant has to be made in both lists too.
    panel.With(Component("ScorePanelController",
                         {{"resultPanelRight", "/UI/Score/Right"},
                          {"resultPanelWrong", "/UI/Score/Wrong"},
                          {"IssueTypeImage", "/UI/Score/Right/Icon"},
                          {"IssueFeedback", "/UI/Score/Right/Feedback"},
                          {"MissedTypeImage", "/UI/Score/Wrong/Icon"},
                          {"MissedTypeName", "/UI/Score/Wrong/TypeName"},
                          {"MissedHow", "/UI/Score/Wrong/How"},
                          {"timedOutText", kit.Say("missed.timedOut")},
                          {"wrongTapText", kit.Say("missed.wrongTap")},
                          {"strikeScaleTweens", List({RefTo("/UI/Score/Strike1", "TweenScale"),
                                                      RefTo("/UI/Score/Strike2", "TweenScale"),
                                                      RefTo("/UI/Score/Strike3", "TweenScale")})},
                          {"strikeTransformTweens", List({RefTo("/UI/Score/Strike1", "TweenTransform"),
                                                          RefTo("/UI/Score/Strike2", "TweenTransform"),
                                                          RefTo("/UI/Score/Strike3", "TweenTransform")})},
                          {"maxStrikes", kMaxStrikes}}));
    Node right("Right");
    right.With(RectFill());
    right.Add(Header(kit.Say("found"), 960, 480));
    right.Add(Picture("Icon", -330, 10, 170, 170, kit.Sprite("issueType.Plans")));
    // The check mark is added after the icon, so it lies over the icon's lower right corner.
    right.Add(Picture("Check", -255, -60, 72, 72, kit.Sprite("check")));
    right.Add(Node("Feedback").At(110, 20).With(Rect(620, 230)).With(Label("", 26, kInk, "MiddleLeft")));
    Node wrong("Wrong");
    // Wrong's children use the same icon place as Right's, so only one view should be active at a
    // time.
    wrong.Inactive().With(RectFill());
    wrong.Add(Header(kit.Say("missed"), 960, 480));
    // The kind of thing that was missed, as the found view shows a found one, crossed out.
    wrong.Add(Picture("Icon", -330, 10, 170, 170, kit.Sprite("issueType.Plans")));
    wrong.Add(Picture("Cross", -255, -60, 72, 72, kit.Sprite("strike")));
    wrong.Add(Node("How").At(110, 112).With(Rect(620, 56)).With(Label("", 28, kInk, "MiddleLeft", "Bold")));
    wrong.Add(Text("LookFor", 110, 56, 620, 40, kit.Say("missed.lookFor"), 24, kInk, "MiddleLeft"));
    wrong.Add(
        Node("TypeName").At(110, 12).With(Rect(620, 50)).With(Label("", 34, kNavy, "MiddleLeft", "Bold")));
    wrong.Add(Text("Text", 110, -62, 620, 70, kit.Say("missedText"), 24, kInk, "MiddleLeft"));
    panel.Add(std::move(right));
    panel.Add(std::move(wrong));

    panel.Add(
        Text("StrikesLabel", -250, -168, 220, 60, kit.Say("strikes"), 26, kNavy, "MiddleRight", "Bold"));
    // An object without an image that only marks a place: the strike marks start here, at the
    // centre of the icon.
    panel.Add(Node("From").At(-330, 10).With(Rect(96, 96)));
    for (int i = 1; i <= kMaxStrikes; ++i) {
        // The slots' centres are -90, -6 and 78, which leaves 12 units between slots 72 wide.
        const float x = -90.f + static_cast<float>(i - 1) * 84.f;
        panel.Add(Picture("Slot" + std::to_string(i), x, -168, 72, 72, kit.Sprite("strikeSlot")));
    }
    // The marks are added in a loop of their own, after all the slots, so that they are drawn over
    // them.
    for (int i = 1; i <= kMaxStrikes; ++i) {
        const std::string n = std::to_string(i);
        Node mark("Strike" + n);
        // Each mark has the size of a slot and so covers it exactly on arrival. Its move starts
        // disabled and takes 0.45 seconds, longer than the 0.2 of its growth.
        mark.Inactive()
            .At(-330, 10)
            .With(Rect(72, 72))
            .With(Image(kit.Sprite("strike")))
            .With(Grow(0.2f))
            .With(Component("TweenTransform", {{"from", "/UI/Score/From"},
                                               {"to", "/UI/Score/Slot" + n},
                                               {"duration", Num(0.45f)},
                                               {"method", "EaseInOut"},
                                               {"enabled", false}}));
        panel.Add(std::move(mark));
    }
    Node next("Next");
    next.At(-30, 30)
        .With(RectAt(1, 0, 110, 110))
        .With(Image(kit.Sprite("button.next")))
        .With(Button({GameCall("TapNextBtn")}));
    panel.Add(std::move(next));
    return panel;
}

}  // namespace scenegen
