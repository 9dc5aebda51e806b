#pragma once

namespace platform {
class Json;
}

namespace Orvanne::Net {

// What the response dispatch and the sign-out tell the ad manager (DynamicAdManager), which sits
// above this library and answers these through the engine's UpwardCalls.
class AdManagerCalls {
  public:
    virtual ~AdManagerCalls() = default;
    virtual void LogIn() = 0;
    virtual void LogOut() = 0;
    // The "data" object of a get-ad answer with result 12300.
    virtual void ProcessReturnData(const platform::Json& data) = 0;
};

}  // namespace Orvanne::Net
