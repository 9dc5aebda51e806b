/*
 * Holds the building blocks the screens share: the sliding panel, its header, texts, pictures,
 * link buttons and scale tweens. They return nodes or components by value, and the caller names,
 * places and adds them. Callbacks and references between objects are path strings, so they hold
 * only while the nodes keep those names and parents.
 */
#include "main/PanelParts.h"

namespace scenegen {

std::string Ui(const char* sprite) {
    return std::string("Inspection/UI/") + sprite;
}

Json GameCall(const char* method) {
    return Call(kGame, "GameManager", method);
}

Node Panel(const std::string& name, float width, float height, bool card, std::vector<Json> onFinished,
           const std::string& backdrop) {
    Node panel(name);
    // The panel waits below the screen although its tween starts above it, so the slide in begins
    // with a jump from -2200 to 2200, both out of sight.
    panel.At(0, -kPanelOffset);
    panel.With(Rect(width, height));
    if (card) panel.With(Image(Ui("Panel")));
    panel
        .With(PositionTween(Vec(0, kPanelOffset), Vec(0, 0), 0.5f,
                            {{"method", "EaseInOut"},
                             {"ignoreTimeScale", true},
                             {"onFinished", List(std::move(onFinished))}}))
        .With(Component(
            "TweenRotation",
            {{"from", Vec(0, 0, 0)}, {"to", Vec(0, 0, -12)}, {"duration", Num(0.5f)}, {"enabled", false}}))
        .With(backdrop.empty()
                  ? Component("GamePanel", {{"topPos_Y", kPanelOffset}, {"bottomPos_Y", -kPanelOffset}})
                  : Component("GamePanel", {{"topPos_Y", kPanelOffset},
                                            {"bottomPos_Y", -kPanelOffset},
                                            {"backdrop", backdrop}}));
    return panel;
}

Node Blind(const std::string& name) {
    Node blind(name);
    // Opaque, and it takes the taps meant for whatever lies under it.
    blind.Inactive().With(RectFill()).With(Component("UIImage", {{"color", kNavy}}));
    return blind;
}

Node Header(const std::string& text, float width, float height) {
    Node title("Header");
    // On a card 620 high the title is centred at 310 - 43.4 = 266.6 and is 74.4 high, so it ends
    // about 6 units below the card's top edge.
    title.At(0, height * 0.5f - height * 0.07f)
        .With(Rect(width - 80, height * 0.12f))
        .With(Label(text, 34, "#ffffff", "MiddleCenter", "Bold"))
        .With(Localized());
    return title;
}

Node Text(const std::string& name, float x, float y, float width, float height, const std::string& text,
          int size, const char* color, const char* alignment, const char* style) {
    Node label(name);
    label.At(x, y)
        .With(Rect(width, height))
        .With(Label(text, size, color, alignment, style))
        .With(Localized());
    return label;
}

Node Picture(const std::string& name, float x, float y, float width, float height, const std::string& sprite,
             std::initializer_list<Field> more) {
    Node picture(name);
    picture.At(x, y).With(Rect(width, height)).With(Image(sprite, more));
    return picture;
}

Json Grow(float duration, const char* method) {
    // An object using this should be placed at scale 0, or it shows at full size until the tween
    // starts.
    return ScaleTween(Vec(0, 0, 1), Vec(1, 1, 1), duration, {{"method", method}, {"ignoreTimeScale", true}});
}

Json Shrink(float duration) {
    return ScaleTween(Vec(1, 1, 1), Vec(0, 0, 1), duration, {{"ignoreTimeScale", true}});
}

Node LinkButton(SceneKit& kit, const std::string& parent, const std::string& name, const content::Link& link,
                const std::string& key) {
    // The button calls the OpenURL component on itself by its full path, so `parent` must be the
    // path of the node the caller adds it to. The text is registered under `key`, which therefore
    // has to be distinct for each different text.
    Node button =
        LabelButton(name, kit.Sprite("button.secondary"), 320, 100, kit.texts().Reference(key, link.text), 20,
                    {Call(parent + "/" + name, "OpenURL", "Launch")});
    button.With(Component("OpenURL", {{"URL", link.url}}));
    return button;
}

}  // namespace scenegen
