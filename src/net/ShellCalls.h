#pragma once

namespace Orvanne::Net {

// What the response dispatch tells the platform shell (BrelvoxUIManager). The shell sits above this
// library: its instance answers these through the engine's UpwardCalls.
class ShellCalls {
  public:
    virtual ~ShellCalls() = default;
    virtual void HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode) = 0;
    virtual void HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode) = 0;
    virtual void HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode,
                                                   int responseCode) = 0;
    virtual void EmailSentSuccessfully() = 0;
    virtual void EmailFailed() = 0;
};

}  // namespace Orvanne::Net
