#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Engine;

// The native side of the camera-permission check. The answer, when one comes, is the text "true" for
// granted access (anything else is a refusal), handed to the method `callbackName` of the scene object
// named `objectName`. On this desktop, as on Android, no native side answers and nothing ever comes;
// a test or a port installs one. An engine service: engine.Service<CameraPermissionBridge>().
class CameraPermissionBridge {
  public:
    // Returns the answer text, or none for no answer.
    using NativeSide = std::function<std::optional<std::string>()>;

    explicit CameraPermissionBridge(Engine& engine) : engine_(engine) {}

    void RequestCameraPermission(const std::string& objectName, const std::string& callbackName);
    void SetNativeSide(NativeSide native) { native_ = std::move(native); }

  private:
    Engine& engine_;
    NativeSide native_;
};

}  // namespace platform
