#pragma once

#include "Catalogue.h"
#include "SceneNode.h"
#include "UiParts.h"
#include "main/SceneKit.h"

#include <string>
#include <vector>

namespace scenegen {

// Hidden panels wait this far below the screen and come in from as far above: clear of the canvas of a
// portrait phone, the tallest there is.
constexpr int kPanelOffset = 2200;
// The menu's camera looks at its own part of the world, away from the minigames at the origin.
constexpr float kMenuX = 100.f;

// The end screen's card; the hint and the outro that follow it come in over it at its size, so that
// nothing of it shows around them.
constexpr float kEndCardWidth = 980.f;
constexpr float kEndCardHeight = 620.f;

// The scene's palette.
constexpr const char* kNavy = "#1b2a4a";
constexpr const char* kInk = "#24303f";
constexpr const char* kGreen = "#2e7d32";
constexpr const char* kRed = "#c62828";

// The path of the game flow controller's object.
constexpr const char* kGame = "/GameManager";

// One of the interface's own sprites, under "Inspection/UI/".
std::string Ui(const char* sprite);
// A callback to an operation of the game flow controller.
Json GameCall(const char* method);

// A screen that slides in from above and drops away tilting, waiting below the screen until shown. A
// backdrop (the path of an object placed inactive) is on exactly while the panel is shown.
Node Panel(const std::string& name, float width, float height, bool card = true,
           std::vector<Json> onFinished = {}, const std::string& backdrop = {});
// A blind over the whole canvas, placed inactive, for a panel that must hide everything behind it.
Node Blind(const std::string& name);
// The title in a card's coloured band (the top seventh of the card).
Node Header(const std::string& text, float width, float height);
// A localized text of a fixed size at a point of its parent.
Node Text(const std::string& name, float x, float y, float width, float height, const std::string& text,
          int size, const char* color, const char* alignment = "MiddleCenter", const char* style = "Normal");
Node Picture(const std::string& name, float x, float y, float width, float height, const std::string& sprite,
             std::initializer_list<Field> more = {});
// A scale tweener that grows its object from nothing when played forward.
Json Grow(float duration, const char* method = "BounceOut");
// A scale tweener that shrinks its object away when played forward, and brings it back in reverse.
Json Shrink(float duration);
// A button under `parent` that opens one of the catalogue's links in the device's browser.
Node LinkButton(SceneKit& kit, const std::string& parent, const std::string& name, const content::Link& link,
                const std::string& key);

}  // namespace scenegen
