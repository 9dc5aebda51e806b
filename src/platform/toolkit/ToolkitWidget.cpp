#include "platform/toolkit/ToolkitWidget.h"

#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiScope.h"

namespace platform {

void ToolkitWidget::Draw(UiDrawContext& context) const {
    context.scope().toolkitAlpha *= alpha();
}

void ToolkitWidget::Describe(TypeBuilder<ToolkitWidget>& type) {
    type.Field("color", &ToolkitWidget::color)
        .Field("width", &ToolkitWidget::width)
        .Field("height", &ToolkitWidget::height)
        .Field("pivot", &ToolkitWidget::pivot)
        .Method("SetAlpha", &ToolkitWidget::SetAlpha);
}

}  // namespace platform
