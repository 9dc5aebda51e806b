#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

// The platform shell puts its greeting in the top right corner and its ad tray in the lower left: the
// title sits below the one, the buttons in the middle and the inspector on the right, clear of both.
Node StartScreen(SceneKit& kit) {
    Node panel = Panel("Start", 1280, 720, false);
    panel.Add(
        Text("Title", 0, 165, 1100, 110, kit.Say("title"), 78, "#ffffff", "MiddleCenter", "Bold")
            .With(Component("TextOutline", {{"effectColor", "#0b1a2acc"}, {"effectDistance", Vec2(3, -3)}}))
            .With(ScaleTween(Vec(1, 1, 1), Vec(1.03f, 1.03f, 1), 1.6f,
                             {{"style", "PingPong"}, {"method", "EaseInOut"}, {"ignoreTimeScale", true}})));
    panel.Add(
        Text("Subtitle", 0, 88, 1100, 50, kit.Say("subtitle"), 30, "#ffffff")
            .With(Component("TextOutline", {{"effectColor", "#0b1a2acc"}, {"effectDistance", Vec2(2, -2)}})));
    panel.Add(Picture("Inspector", 340, -110, 255, 340, Ui("Inspector_Wave"), {{"preserveAspect", true}}));
    Node play = LabelButton("Play", kit.Sprite("button.primary"), 360, 124, kit.Say("start"), 48,
                            {GameCall("StartButton_OnClick")});
    play.At(0, -60).With(
        ScaleTween(Vec(1, 1, 1), Vec(1.07f, 1.07f, 1), 0.8f,
                   {{"style", "PingPong"}, {"method", "EaseInOut"}, {"ignoreTimeScale", true}}));
    panel.Add(std::move(play));
    Node credits = LabelButton("Credits", kit.Sprite("button.secondary"), 260, 100, kit.Say("credits"), 28,
                               {Call("/UI/Links", "GamePanel", "Show")});
    credits.At(0, -210);
    panel.Add(std::move(credits));
    return panel;
}

}  // namespace scenegen
