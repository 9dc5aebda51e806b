#include "shell/ui/OpenURL.h"

#include "platform/runtime/Engine.h"
#include "platform/system/LinkOpener.h"

namespace Orvanne::Brelvox {

void OpenURL::Launch() {
    raw = true;
    engine().Service<platform::LinkOpener>().OpenURL(URL);
}

void OpenURL::Describe(platform::TypeBuilder<OpenURL>& type) {
    type.Field("URL", &OpenURL::URL)
        .Field("pageTitle", &OpenURL::pageTitle)
        .Field("zipCodeRedirect", &OpenURL::zipCodeRedirect)
        .Method("Launch", &OpenURL::Launch);
}

}  // namespace Orvanne::Brelvox
