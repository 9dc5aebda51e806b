/*
 * Builds the in-game bar: pause button, timer and talk bubble under one node that slides down from
 * above the screen. The end of that slide calls Show on the guide's controller, so the bubble is
 * asked for only once the bar is in place. The timer's own tween reports to the game controller
 * when it finishes.
 */
#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Node GameBar(SceneKit& kit) {
    Node bar("GameUI");
    // The position equals the tween's start, so the bar doesn't jump when the slide begins.
    bar.At(0, 3000)
        .With(RectFill())
        .With(PositionTween(
            Vec(0, 3000), Vec(0, 0), 0.5f,
            {{"method", "EaseOut"},
             {"onFinished", List({Call("/UI/GameUI/Guide", "GameIntroPanelController", "Show")})}}));
    Node pause("Pause");
    pause.At(28, -22)
        .Scaled(0, 0, 1)
        .With(RectAt(0, 1, 100, 100))
        .With(Image(kit.Sprite("button.pause")))
        .With(Button({GameCall("PauseButton_OnTap")}))
        .With(Grow(0.3f));
    bar.Add(std::move(pause));

    Node timer("Timer");
    // Unlike the panels' tweens, this one follows the time scale, so a scale of 0 holds the timer
    // still. It starts disabled, since it must not run, and call TimerRanOut, before something
    // enables it.
    timer.At(0, -40)
        .With(RectAt(0.5f, 1, 560, 36))
        .With(Image(kit.Sprite("timer.back")))
        .With(Component("UISlider",
                        {{"value", 1}, {"interactable", false}, {"fillRect", "/UI/GameUI/Timer/Fill"}}))
        .With(Component("TweenSlider", {{"from", 0},
                                        {"to", 1},
                                        {"duration", 10},
                                        {"ignoreTimeScale", false},
                                        {"enabled", false},
                                        {"onFinished", List({GameCall("TimerRanOut")})}}));
    timer.Add(Node("Fill").With(RectFill()).With(Image(kit.Sprite("timer.fill"))));
    // The timer's left end is at -280 and the dial's right edge at -310 + 28 = -282, so the dial
    // sits just outside the bar.
    timer.Add(Picture("Clock", -310, 0, 56, 56, kit.Sprite("planClock.dial")));
    bar.Add(std::move(timer));

    Node guide("Guide");
    guide.With(RectFill())
        .With(Component("GameIntroPanelController",
                        {{"talkBubbleTween", RefTo("/UI/GameUI/Guide/Bubble", "TweenScale")},
                         {"panelImage", "/UI/GameUI/Guide/Bubble/Inspector"},
                         {"theThing", "/UI/GameUI/Guide/Bubble/Thing"}}));
    // In the band along the bottom left that no site puts a part in (and the plan's caption leaves free),
    // its top 75 units up: where the second line is put too.
    Node bubble("Bubble");
    // With the pivot at its top left corner the bubble grows out of that corner, and its 64 units
    // of height reach from 75 down to 11 above the screen's bottom. Its pictures take no pointer
    // input, so taps on them aren't caught there.
    bubble.At(20, 75)
        .Scaled(0, 0, 1)
        .With(Component("LayoutRectangle", {{"anchorMin", Vec2(0, 0)},
                                            {"anchorMax", Vec2(0, 0)},
                                            {"pivot", Vec2(0, 1)},
                                            {"sizeDelta", Vec2(440, 64)}}))
        .With(Grow(0.35f));
    bubble.Add(
        Picture("Inspector", -198, 0, 44, 60, Ui("Inspector_Point"), {{"catchesPointerInput", false}}));
    Node thing("Thing");
    // The inspector covers x = -220 to -176 and this picture -168 to 220, which together fill the
    // bubble's 440 units with a gap of 8.
    thing.At(26, 0)
        .With(Rect(388, 64))
        .With(Image(kit.Sprite("talkBubble"), {{"catchesPointerInput", false}}));
    thing.Add(Node("Text")
                  .At(0, 4)
                  .With(Rect(368, 56))
                  .With(Label("", 26, kInk, "MiddleCenter", "Bold"))
                  .With(Component(
                      "TextOutline",
                      {{"effectColor", "#000000cc"}, {"effectDistance", Vec2(2, -2)}, {"enabled", false}})));
    bubble.Add(std::move(thing));
    guide.Add(std::move(bubble));
    bar.Add(std::move(guide));
    return bar;
}

}  // namespace scenegen
