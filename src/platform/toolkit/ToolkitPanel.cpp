#include "platform/toolkit/ToolkitPanel.h"

#include "platform/ui/UiScope.h"

namespace platform {

void ToolkitPanel::EnterScope(UiScope& scope) const {
    scope.toolkitAlpha *= alpha;
}

void ToolkitPanel::Describe(TypeBuilder<ToolkitPanel>& type) {
    type.Field("alpha", &ToolkitPanel::alpha);
}

}  // namespace platform
