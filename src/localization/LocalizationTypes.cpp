#include "localization/LocalizationTypes.h"

#include "localization/OBXLocalizationManager.h"
#include "localization/OBXLocalizedText.h"
#include "platform/scene/TypeRegistry.h"

void RegisterLocalizationTypes(platform::TypeRegistry& types) {
    types.Register<Orvanne::Brelvox::OBXLocalizationManager>("OBXLocalizationManager");
    types.Register<Orvanne::Brelvox::OBXLocalizedText>("OBXLocalizedText");
}
