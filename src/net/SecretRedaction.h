#pragma once

#include <string>
#include <string_view>

namespace Orvanne::Net {

// Keeps passwords and tokens out of the log: a JSON text written to the log is first passed through
// here, which writes the value of every member named "password", "accessToken", "refreshToken",
// "lrsKey", "lrsSecret", "lrsReadKey" or "lrsReadSecret", at any depth, as an empty string and leaves every
// other character as it was.
class SecretRedaction {
  public:
    static bool IsSecretName(std::string_view memberName);
    static std::string Redact(std::string_view json);
};

}  // namespace Orvanne::Net
