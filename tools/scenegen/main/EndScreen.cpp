/*
 * Builds the end card with two views over each other, Win and Fail, of which Win starts active and
 * Fail inactive. EndPanelJazz gets references to the tweens of both views, the phone and the
 * button on, and finds them by path, so renaming a node here means changing its path too. What
 * grows in starts at scale 0, the value its tween starts from, so that it isn't seen before its
 * turn.
 */
#include "main/PanelParts.h"
#include "main/Parts.h"

#include <string>

namespace scenegen {

Node EndScreen(SceneKit& kit) {
    Node panel = Panel("EndScore", kEndCardWidth, kEndCardHeight);
    panel.With(Component("EndPanelJazz", {{"letterScale", RefTo("/UI/EndScore/Win/Header", "TweenScale")},
                                          {"scoreScale", RefTo("/UI/EndScore/Win/Score", "TweenScale")},
                                          {"starScale", RefTo("/UI/EndScore/Win/Stars", "TweenScale")},
                                          {"phonePopup", RefTo("/UI/EndScore/Phone", "TweenPosition")},
                                          {"score2Tween", RefTo("/UI/EndScore/Fail/Score", "TweenScale")},
                                          {"crossesTween", RefTo("/UI/EndScore/Fail/Crosses", "TweenScale")},
                                          {"btn", RefTo("/UI/EndScore/Next", "TweenScale")}}));
    Node phone("Phone");
    // The phone waits at the tween's first position: with its centre at -900 and a height of 470
    // its top is at -665, well below the card's lower edge at -310. It ignores the time scale, so
    // it still rises while game time stands still.
    phone.Inactive()
        .At(-270, -900)
        .With(Rect(290, 470))
        .With(Image(kit.Sprite("ending.win"), {{"preserveAspect", true}}))
        .With(PositionTween(Vec(-270, -900), Vec(-270, -38), 0.6f,
                            {{"method", "EaseOut"}, {"ignoreTimeScale", true}}));
    panel.Add(std::move(phone));

    Node win("Win");
    win.With(RectFill());
    Node winTitle = Header(kit.Say("winTitle"), kEndCardWidth, kEndCardHeight);
    winTitle.Scaled(0, 0, 1).With(Grow(0.5f));
    win.Add(std::move(winTitle));
    win.Add(Text("ScoreLabel", 150, 150, 560, 50, kit.Say("score"), 30, kInk));
    win.Add(Node("Score")
                .At(150, 65)
                .Scaled(0, 0, 1)
                .With(Rect(400, 110))
                .With(Label("", 84, kNavy, "MiddleCenter", "Bold"))
                .With(Grow(0.5f)));
    Node stars("Stars");
    stars.At(150, -70).Scaled(0, 0, 1).With(Rect(360, 110)).With(Grow(0.6f));
    // The stars stand at x = -120, 0 and 120, the middle one 14 units higher. They have no tweens
    // of their own, as the parent's scale grows the whole row.
    for (int i = 0; i < 3; ++i)
        stars.Add(Picture("Star" + std::to_string(i + 1), -120.f + 120.f * static_cast<float>(i),
                          i == 1 ? 14.f : 0.f, 100, 100, kit.Sprite("star")));
    win.Add(std::move(stars));
    panel.Add(std::move(win));

    Node fail("Fail");
    fail.Inactive().With(RectFill());
    fail.Add(Header(kit.Say("failTitle"), kEndCardWidth, kEndCardHeight));
    fail.Add(Text("ScoreLabel", 150, 150, 560, 50, kit.Say("score"), 30, kInk));
    fail.Add(Node("Score")
                 .At(150, 65)
                 .Scaled(0, 0, 1)
                 .With(Rect(400, 110))
                 .With(Label("", 84, kRed, "MiddleCenter", "Bold"))
                 .With(Grow(0.5f)));
    Node crosses("Crosses");
    crosses.At(150, -70).Scaled(0, 0, 1).With(Rect(330, 100)).With(Grow(0.6f));
    // The row starts at -105 with steps of 105, so it is centred only for three strikes; another
    // kMaxStrikes needs a new start and perhaps a wider parent.
    for (int i = 0; i < kMaxStrikes; ++i)
        crosses.Add(Picture("Cross" + std::to_string(i + 1), -105.f + 105.f * static_cast<float>(i), 0, 90,
                            90, kit.Sprite("strike")));
    fail.Add(std::move(crosses));
    panel.Add(std::move(fail));

    // The ending adds its own listeners (hint or information panel) after this binding.
    Node next = LabelButton("Next", kit.Sprite("button.primary"), 320, 96, kit.Say("continue"), 32,
                            {GameCall("TapNextBtn")});
    next.At(150, -210).Scaled(0, 0, 1).With(Grow(0.4f));
    panel.Add(std::move(next));
    // The button on reaches from x = -10 to 310 and this one from 312 to 472, inside the card's
    // edge at 490, so there is no room to widen either.
    panel.Add(DebriefButton(kit));
    return panel;
}

}  // namespace scenegen
