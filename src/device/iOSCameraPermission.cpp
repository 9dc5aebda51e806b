#include "device/iOSCameraPermission.h"

#include "platform/runtime/Engine.h"
#include "platform/system/CameraPermissionBridge.h"
#include "platform/system/SystemInfo.h"

void iOSCameraPermission::VerifyLocationActive(platform::Engine& engine, const std::string& gameObjectName,
                                               const std::string& callbackName) {
    if (engine.Service<platform::SystemInfo>().platform() != platform::RuntimePlatform::IPhonePlayer) return;
    engine.Service<platform::CameraPermissionBridge>().RequestCameraPermission(gameObjectName, callbackName);
}
