/*
 * Builds the intro card, which shows its pages through the same IntroText component and page
 * helpers as the outro. Its Next button also carries a component for waiting on a scene load,
 * disabled at first, and a child with a spinning animation for that wait. The component paths
 * repeat the node names Intro, Next and Loading, so these have to change together.
 */
#include "main/Pages.h"
#include "main/PanelParts.h"
#include "main/Parts.h"

#include <utility>

namespace scenegen {

Node IntroPanel(SceneKit& kit) {
    Node panel = Panel("Intro", 940, 500);
    panel.With(Component("IntroText", {{"introText", "/UI/Intro/Text"},
                                       {"characterImage", "/UI/Intro/Face"},
                                       {"introTexts", PageTexts(kit, kit.general().introPages, "Intro/Page")},
                                       {"images", PageImages(kit.general().introPages)},
                                       {"nextButton", RefTo("/UI/Intro/Next", "TweenScale")},
                                       {"thePanel", "/UI/Intro"},
                                       {"but", "/UI/Intro/Next"}}));
    panel.Add(Header(kit.Say("introTitle"), 940, 500));
    AddPages(panel, kit.general().introPages);
    Node next("Next");
    next.At(-28, 28)
        .With(RectAt(1, 0, 116, 116))
        .With(Image(kit.Sprite("button.next")))
        .With(Button({Call("/UI/Intro", "IntroText", "ClickNext")}))
        .With(Shrink(0.25f))
        .With(Component("WaitForSceneLoadButton", {{"altSprite", kit.Sprite("strikeSlot")},
                                                   {"childImage", "/UI/Intro/Next/Loading"},
                                                   {"enabled", false}}));
    // The loading indicator turns once a second while the first minigame loads.
    Json keys = Json::MakeArray();
    // Two keys turn the hand from 0 to -360 degrees in one second. Both tangents equal the slope,
    // -360 / 1, so the speed is constant, and since -360 looks the same as 0 the loop shows no
    // jump.
    for (const auto& [time, value] : {std::pair{0.f, 0.f}, std::pair{1.f, -360.f}}) {
        Json key = Json::MakeObject();
        key.AddMember("time", Num(time));
        key.AddMember("value", Num(value));
        key.AddMember("inTangent", -360);
        key.AddMember("outTangent", -360);
        keys.PushBack(std::move(key));
    }
    Json curve = Json::MakeObject();
    curve.AddMember("keys", std::move(keys));
    Json spin = Json::MakeObject();
    spin.AddMember("property", "localEulerAngles.z");
    spin.AddMember("curve", std::move(curve));
    Json loading = Json::MakeObject();
    loading.AddMember("name", "LoadAnim");
    loading.AddMember("length", 1);
    loading.AddMember("loop", true);
    loading.AddMember("properties", List({std::move(spin)}));
    // A state without properties moves nothing. As the default state it keeps the hand at rest
    // until LoadAnim is asked for, and the image is disabled as well, so the hand isn't seen
    // before then.
    Json idle = Json::MakeObject();
    idle.AddMember("name", "Empty");
    next.Add(
        Node("Loading")
            .With(Rect(80, 80))
            .With(Image(kit.Sprite("planClock.hand"), {{"enabled", false}, {"catchesPointerInput", false}}))
            .With(Component("Animator", {{"defaultState", "Empty"},
                                         {"states", List({std::move(loading), std::move(idle)})}})));
    panel.Add(std::move(next));
    return panel;
}

}  // namespace scenegen
