#include "platform/ui/UiTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/CameraViewport.h"
#include "platform/ui/FitGridLayout.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/WidgetGroup.h"

namespace platform {

void RegisterUiTypes(TypeRegistry& types) {
    types.Register<UICanvas>("UICanvas");
    types.Register<LayoutRectangle>("LayoutRectangle");
    types.Register<FitGridLayout>("FitGridLayout");
    types.Register<CameraViewport>("CameraViewport");
    types.Register<WidgetGroup>("WidgetGroup");
    types.Register<UIGraphic>("UIGraphic");
    types.Register<UIImage>("UIImage");
    types.Register<RawImage>("RawImage");
    types.Register<TextLabel>("TextLabel");
    types.Register<TextOutline>("TextOutline");
    types.Register<UIButton>("UIButton");
    types.Register<UISlider>("UISlider");
    types.Register<ScrollView>("ScrollView");
    types.Register<TextInputField>("TextInputField");
}

}  // namespace platform
