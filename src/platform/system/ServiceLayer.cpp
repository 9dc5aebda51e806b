#include "platform/system/ServiceLayer.h"

#include "platform/assets/BuiltInResources.h"
#include "platform/http/Http.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/UpwardCalls.h"
#include "platform/storage/Storage.h"
#include "platform/system/CameraPermissionBridge.h"
#include "platform/system/LinkOpener.h"
#include "platform/system/Screen.h"
#include "platform/system/SplashScreen.h"
#include "platform/system/SystemInfo.h"

namespace platform {

void AddServiceLayer(Engine& engine) {
    engine.AddService<UpwardCalls>();
    engine.AddService<BuiltInResources>();
    engine.AddService<Screen>();
    engine.AddService<SystemInfo>();
    engine.AddService<SplashScreen>();
    engine.AddService<LinkOpener>();
    engine.AddService<CameraPermissionBridge>();
    engine.AddService<Storage>();
    engine.AddService<Http>();
}

}  // namespace platform
