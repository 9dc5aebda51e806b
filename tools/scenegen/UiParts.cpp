/*
 * Makes the user interface components of scene data on top of Component and Vec2: layout
 * rectangles, images, labels, buttons and tweeners. The results are JSON values to hand to
 * Node::With, except for LabelButton, which combines several of them into a whole node with a
 * child.
 */
#include "UiParts.h"

namespace scenegen {

Json Rect(float width, float height) {
    return Component("LayoutRectangle", {{"sizeDelta", Vec2(width, height)}});
}

Json RectAt(float anchorX, float anchorY, float width, float height) {
    // Both anchors are the same point, so the size is fixed, and the pivot lies on that point too:
    // RectAt(1, 1, 200, 80) touches the parent's upper right corner and reaches 200 left and 80
    // down from it.
    return Component("LayoutRectangle", {{"anchorMin", Vec2(anchorX, anchorY)},
                                         {"anchorMax", Vec2(anchorX, anchorY)},
                                         {"pivot", Vec2(anchorX, anchorY)},
                                         {"sizeDelta", Vec2(width, height)}});
}

Json RectFill(float margin) {
    return Component("LayoutRectangle", {{"anchorMin", Vec2(0, 0)},
                                         {"anchorMax", Vec2(1, 1)},
                                         {"sizeDelta", Vec2(-2 * margin, -2 * margin)}});
}

Json Image(const std::string& sprite, std::initializer_list<Field> more) {
    Json image = Component("UIImage", {{"sprite", sprite}});
    for (const auto& [name, value] : more)
        image.AddMember(name, value);
    return image;
}

Json TapArea() {
    // The colour's last two digits are its alpha, and 00 makes it fully transparent.
    return Component("UIImage", {{"color", "#ffffff00"}});
}

Json Label(const std::string& text, int fontSize, const char* color, const char* alignment,
           const char* style) {
    return Component("TextLabel", {{"text", text},
                                   {"fontSize", fontSize},
                                   {"color", color},
                                   {"alignment", alignment},
                                   {"fontStyle", style}});
}

Json Localized() {
    return Component("LocalizedLabel");
}

Json Button(std::vector<Json> onClick, std::initializer_list<Field> more) {
    Json button = Component("UIButton", {{"onClick", List(std::move(onClick))}});
    for (const auto& [name, value] : more)
        button.AddMember(name, value);
    return button;
}

namespace {

// A tweener of `kind` that waits, disabled, until it is played.
Json Tween(const char* kind, Json from, Json to, float duration, std::initializer_list<Field> more) {
    Json tween = Component(kind, {{"from", std::move(from)},
                                  {"to", std::move(to)},
                                  {"duration", Num(duration)},
                                  {"ignoreTimeScale", false},
                                  {"enabled", false}});
    for (const auto& [name, value] : more)
        tween.AddMember(name, value);
    return tween;
}

}  // namespace

Json ScaleTween(Json from, Json to, float duration, std::initializer_list<Field> more) {
    return Tween("TweenScale", std::move(from), std::move(to), duration, more);
}

Json PositionTween(Json from, Json to, float duration, std::initializer_list<Field> more) {
    return Tween("TweenPosition", std::move(from), std::move(to), duration, more);
}

Node LabelButton(const std::string& name, const std::string& sprite, float width, float height,
                 const std::string& text, int fontSize, std::vector<Json> onClick) {
    Node button(name);
    button.With(Rect(width, height)).With(Image(sprite)).With(Button(std::move(onClick)));
    // The text sits on a child that fills the button less 8 units a side, so it follows the
    // button's size. Localized() has to be on the same node as the label whose "${key}" it
    // resolves.
    button.Add(Node("Label")
                   .With(RectFill(8))
                   .With(Label(text, fontSize, "#ffffff", "MiddleCenter", "Bold"))
                   .With(Localized()));
    return button;
}

}  // namespace scenegen
