#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Node RunRecorderObject() {
    Node recorder("Record");
    recorder.With(Component("RunRecorder", {{"game", kGame}}));
    return recorder;
}

Node DebriefCanvas() {
    // A canvas of its own over the game's: as wide as the game's on a landscape screen, but on a portrait
    // phone its 900 units take the width, so the debrief's text comes out larger than the game's there.
    Node canvas("DebriefCanvas");
    canvas.With(Component("UICanvas", {{"referenceResolution", Vec2(900, 720)}, {"sortingOrder", 11}}));
    canvas.Add(Node::Placing("Prefabs/Debrief/Panel", "Debrief"));
    return canvas;
}

Node DebriefButton(const SceneKit& kit) {
    // Its words come from the record's own string tables, which scenegen does not write.
    Node button = LabelButton("Debrief", kit.Sprite("button.secondary"), 160, 100, "${Debrief/Open}", 26,
                              {Call("/DebriefCanvas/Debrief", "DebriefPanel", "DebriefButton_OnTap")});
    button.At(392, -210);
    return button;
}

}  // namespace scenegen
