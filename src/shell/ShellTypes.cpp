#include "shell/ShellTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "shell/BXAdPopup.h"
#include "shell/BrelvoxUIManager.h"
#include "shell/ui/AlphaSetsInteractable.h"
#include "shell/ui/BXBadgePopup.h"
#include "shell/ui/BXMessageBanner.h"
#include "shell/ui/BX_Darkener.h"
#include "shell/ui/BrelvoxButton.h"
#include "shell/ui/ErrorPanel.h"
#include "shell/ui/LoadingPanel.h"
#include "shell/ui/OpenURL.h"
#include "shell/ui/OverlayFadeController.h"
#include "shell/ui/SimplePanel.h"

void RegisterShellTypes(platform::TypeRegistry& types) {
    using namespace Orvanne::Brelvox;
    types.Register<BrelvoxUIManager>("BrelvoxUIManager");
    types.Register<BXAdPopup>("BXAdPopup");
    types.Register<OpenURL>("OpenURL");
    types.Register<UI::AlphaSetsInteractable>("AlphaSetsInteractable");
    types.Register<UI::BXBadgePopup>("BXBadgePopup");
    types.Register<UI::BXMessageBanner>("BXMessageBanner");
    types.Register<UI::BX_Darkener>("BX_Darkener");
    types.Register<UI::BrelvoxButton>("BrelvoxButton");
    types.Register<UI::ErrorPanel>("ErrorPanel");
    types.Register<UI::LoadingPanel>("LoadingPanel");
    types.Register<UI::OverlayFadeController>("OverlayFadeController");
    types.Register<UI::SimplePanel>("SimplePanel");
}
