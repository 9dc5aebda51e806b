#pragma once

#include "platform/runtime/LiveList.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiHitBoxes.h"

namespace platform {

class TextInputField;
class UICanvas;
class UIGraphic;
class UiDrawLog;

// The live canvases and graphics of one engine, the focused text field, and a version that grows
// whenever a layout input changes, so that layouts are recomputed only when needed. An engine service:
// engine.Service<UiRegistry>().
class UiRegistry {
  public:
    LiveList<UICanvas>& canvases() { return canvases_; }
    LiveList<UIGraphic>& graphics() { return graphics_; }

    void LayoutChanged() { ++layoutVersion_; }
    unsigned layoutVersion() const { return layoutVersion_; }
    // Whether the last layout run saw the current layout inputs and this version of the screen.
    bool IsLaidOut(unsigned screenVersion) const {
        return laidOutLayout_ == layoutVersion_ && laidOutScreen_ == screenVersion;
    }
    void MarkLaidOut(unsigned screenVersion) {
        laidOutLayout_ = layoutVersion_;
        laidOutScreen_ = screenVersion;
    }

    // What the last drawn frame showed to the pointer.
    UiHitBoxes& hitBoxes() { return hitBoxes_; }

    // Where the UI pass tells what it draws, element by element; none unless a tool attaches one.
    UiDrawLog* drawLog() const { return drawLog_; }
    void AttachDrawLog(UiDrawLog* log) { drawLog_ = log; }

    // The field that typed text goes to, if any.
    TextInputField* focusedField() const { return focused_.get(); }
    void SetFocusedField(TextInputField* field);

  private:
    LiveList<UICanvas> canvases_;
    LiveList<UIGraphic> graphics_;
    unsigned layoutVersion_ = 1;
    unsigned laidOutLayout_ = 0;
    unsigned laidOutScreen_ = 0;
    Ref<TextInputField> focused_;
    UiHitBoxes hitBoxes_;
    UiDrawLog* drawLog_ = nullptr;
};

}  // namespace platform
