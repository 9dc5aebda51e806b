#include "main/SceneKit.h"

namespace scenegen {

SceneKit::SceneKit(const content::General& general, StringTables& texts) : general_(general), texts_(texts) {
    for (const auto& [name, text] : general.screens) {
        texts_.Reference("UI/" + name, text);
        // The issue types' names also go under the keys that enum values are localized with.
        if (name.rfind("type.", 0) == 0) texts_.Reference("Enum/IssueType/" + name.substr(5), text);
    }
    // The talk bubble's lines are keyed by their English text, which scene data names them by.
    for (const content::Text& line : general.talkBubble)
        texts_.Reference(line.In(Orvanne::Brelvox::Language::ENGLISH), line);
}

}  // namespace scenegen
