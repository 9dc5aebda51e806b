#include "device/CameraSafeArea.h"

#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/system/Screen.h"

void CameraSafeArea::OnStart() {
    const platform::Rect safeArea = engine().Service<platform::Screen>().safeArea();
    thisCamera_ = platform::Ref<platform::Camera>(GetComponent<platform::Camera>());
    if (platform::Camera* camera = thisCamera_.get()) camera->SetPixelRect(safeArea);
}
