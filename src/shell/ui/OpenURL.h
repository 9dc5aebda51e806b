#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

namespace Orvanne::Brelvox {

// A link the player can follow: a sponsor's page, the profile site. It is opened in the device's
// browser as it stands, and only when it is an http or https link (anything else is refused and
// logged by the link opener).
class OpenURL final : public platform::Component {
  public:
    std::string URL;
    std::string pageTitle;
    bool zipCodeRedirect = false;
    bool raw = false;

    void Launch();

    static void Describe(platform::TypeBuilder<OpenURL>& type);
};

}  // namespace Orvanne::Brelvox
