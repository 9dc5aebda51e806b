#include "localization/OBXLocalizedText.h"

#include "account/CurrentVexler.h"
#include "localization/OBXLocalizationManager.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/TextLabel.h"

namespace Orvanne::Brelvox {

namespace {

constexpr std::string_view kAddress = "{address}";

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

void OBXLocalizedText::SetKey(const std::string& newKey) {
    key = newKey;
    SetText();
}

void OBXLocalizedText::SetText() {
    if (suppress) return;
    OBXLocalizationManager* manager = OBXLocalizationManager::statics(engine()).instance.get();
    platform::TextLabel* label = GetComponent<platform::TextLabel>();
    if (!manager || !label) return;
    const std::string value = manager->GetLocalizedValue(key);
    if (!value.empty()) label->text = value;
    if (key == "Email1" || key == "Email2")
        ReplaceAll(label->text, kAddress, CurrentVexler::statics(engine()).emailAddr.value_or(""));
    // Scene data gives one size and position for English and one for every other language.
    const bool english = manager->GameLanguage() == Language::ENGLISH;
    if (isSized) label->fontSize = english ? englishSize : spanishSize;
    if (isChangedPosition) {
        const platform::Vector2 position = english ? englishPosition : spanishPosition;
        if (auto* layout = GetComponent<platform::LayoutRectangle>()) {
            layout->SetAnchoredPosition(position);
        } else {
            transform().SetLocalPosition({position.x, position.y, 0.f});
        }
    }
}

void OBXLocalizedText::Describe(platform::TypeBuilder<OBXLocalizedText>& type) {
    type.Field("key", &OBXLocalizedText::key)
        .Field("englishSize", &OBXLocalizedText::englishSize)
        .Field("spanishSize", &OBXLocalizedText::spanishSize)
        .Field("isSized", &OBXLocalizedText::isSized)
        .Field("isChangedPosition", &OBXLocalizedText::isChangedPosition)
        .Field("englishPosition", &OBXLocalizedText::englishPosition)
        .Field("spanishPosition", &OBXLocalizedText::spanishPosition)
        .Method("SetKey", &OBXLocalizedText::SetKey)
        .Method("SetText", &OBXLocalizedText::SetText);
}

}  // namespace Orvanne::Brelvox
