#include "DebriefParts.h"

#include "UiParts.h"

namespace scenegen {

Node RunRecorderObject(const std::string& game) {
    Node recorder("Record");
    recorder.With(Component("RunRecorder", {{"game", game}}));
    return recorder;
}

Node DebriefPanelObject() {
    return Node::Placing("Prefabs/Debrief/Panel", "Debrief");
}

Node DebriefButton(const std::string& panelPath, const std::string& sprite) {
    // Its words come from the record's own string tables, which scenegen does not write.
    Node button = LabelButton("Debrief", sprite, 140, 84, "${Debrief/Open}", 26,
                              {Call(panelPath, "DebriefPanel", "DebriefButton_OnTap")});
    button.At(392, -210);
    return button;
}

}  // namespace scenegen
