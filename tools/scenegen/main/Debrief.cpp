#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Node RunRecorderObject() {
    Node recorder("Record");
    recorder.With(Component("RunRecorder", {{"game", kGame}}));
    return recorder;
}

Node DebriefPanelObject() {
    return Node::Placing("Prefabs/Debrief/Panel", "Debrief");
}

Node DebriefButton(const SceneKit& kit) {
    // Its words come from the record's own string tables, which scenegen does not write.
    Node button = LabelButton("Debrief", kit.Sprite("button.secondary"), 140, 84, "${Debrief/Open}", 26,
                              {Call("/UI/Debrief", "DebriefPanel", "DebriefButton_OnTap")});
    button.At(392, -210);
    return button;
}

}  // namespace scenegen
