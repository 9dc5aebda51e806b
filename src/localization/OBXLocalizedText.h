#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

namespace Orvanne::Brelvox {

// The key of the text that the label on its own object shows, looked up in the shell's text table in
// the shown language, and the font size and position the label takes in each language.
class OBXLocalizedText final : public platform::Component {
  public:
    std::string key;
    int englishSize = 0;
    int spanishSize = 0;
    bool isSized = false;
    bool isChangedPosition = false;
    platform::Vector2 englishPosition;
    platform::Vector2 spanishPosition;
    // While set the label is left alone (the banner writes a plain text, such as a name, into it).
    bool suppress = false;

    void SetKey(const std::string& newKey);
    void SetText();

    static void Describe(platform::TypeBuilder<OBXLocalizedText>& type);
};

}  // namespace Orvanne::Brelvox
