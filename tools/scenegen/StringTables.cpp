/*
 * Collects texts under their keys while scene data is built, then writes them out language by
 * language. Xml must come after the last Reference call, or its table lacks the later keys.
 */
#include "StringTables.h"

#include "PrettyJson.h"
#include "platform/data/Xml.h"

#include <algorithm>

namespace scenegen {

std::string StringTables::Reference(const std::string& key, const content::Text& text) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (found == entries_.end()) {
        entries_.push_back({key, text});
    } else if (found->text != text) {
        // The first text stays in the tables. The key is noted at each clash, so it can appear
        // more than once.
        conflicts_.push_back(key);
    }
    return "${" + key + "}";
}

std::string StringTables::Xml(const Orvanne::Brelvox::LanguageRow& language) const {
    std::string xml = "<!-- " + std::string(kGenerated) + " -->\n";
    xml += "<strings lang=\"" + std::string(language.tag) + "\">\n";
    for (const Entry& entry : entries_)
        xml += "  <item key=\"" + platform::XmlEscaped(entry.key) + "\">" +
               platform::XmlEscaped(entry.text.In(language.language)) + "</item>\n";
    xml += "</strings>\n";
    return xml;
}

}  // namespace scenegen
