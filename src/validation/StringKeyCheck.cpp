/*
 * Reports each "${key}" reference that the string table of a language lacks. Run first gathers the
 * tables, then sends two sources through one shared Scan: the tables' own texts and the loaded
 * documents, whose placed templates are followed by path. Objects, component fields and nested
 * values are walked recursively, and their strings end in CheckText, which does the lookups. The
 * tables must be complete before the first lookup, and the Scan's set of visited documents must
 * last for the whole pass.
 */
#include "validation/StringKeyCheck.h"

#include "localization/LanguageTable.h"
#include "platform/assets/Assets.h"
#include "platform/assets/TextAsset.h"
#include "platform/data/Json.h"
#include "platform/data/Xml.h"
#include "platform/runtime/Engine.h"
#include "validation/ValidationContext.h"

#include <regex>

namespace {

constexpr std::string_view kTablesFolder = "Strings";

// As the localizer reads a reference: "${", any characters but "}", "}".
const std::regex& ReferencePattern() {
    // Group 1 is the key without its "${" and "}". It may be empty, and it runs to the first "}",
    // so "${a${b}" gives the single key "a${b". Being static, the pattern is compiled once and not
    // for each text.
    static const std::regex pattern{R"(\$\{([^\}]*)\})"};
    return pattern;
}

// The name used in problem paths: the object's own, or else the last segment of its template path,
// so "Props/Door" gives "Door". For a path without a slash, find_last_of returns npos, and adding
// 1 wraps to 0, which keeps the whole path. With neither, the name is empty.
std::string ObjectName(const platform::Json& object) {
    if (const platform::Json* name = object.Find("name"); name && name->isString()) return name->AsString();
    if (const platform::Json* placed = object.Find("template"); placed && placed->isString()) {
        const std::string& path = placed->AsString();
        return path.substr(path.find_last_of('/') + 1);
    }
    return {};
}

}  // namespace

void StringKeyCheck::Run(ValidationContext& context) const {
    const Tables tables = ReadTables(context);
    // A language without a table is reported once here; CheckText then passes over it, so it
    // doesn't add a problem for each reference as well.
    for (const Orvanne::Brelvox::LanguageRow& language : Orvanne::Brelvox::LanguageTable::Rows()) {
        if (!tables.contains(language.tag))
            context.problems.Add(Location{std::string(kTablesFolder), {}, {}, {}},
                                 "no string table for the language '" + std::string(language.tag) + "'");
    }
    Scan scan{context.problems, tables, context.engine.assets(), {}};
    for (const auto& [language, table] : tables) {
        // A table's text may itself refer to other keys, so it is checked like the text of a
        // document, with its key as the field of the location.
        for (const auto& [key, text] : table.items)
            CheckText(scan, Location{table.file, {}, {}, key}, text);
    }
    for (const ContentDocument* document : context.library.loaded())
        CheckDocument(scan, document->resourcePath());
}

StringKeyCheck::Tables StringKeyCheck::ReadTables(ValidationContext& context) {
    Tables tables;
    platform::Assets& assets = context.engine.assets();
    for (const std::string& path : assets.List<platform::TextAsset>(kTablesFolder)) {
        const auto text = assets.Load<platform::TextAsset>(path);
        if (!text) continue;
        const auto parsed = platform::ParseXml(text->text());
        const Location at{path, {}, {}, {}};
        if (!parsed) {
            context.problems.Add(at, "cannot be read: " + parsed.error().message + " (line " +
                                         std::to_string(parsed.error().line) + ")");
            continue;
        }
        const platform::XmlElement root = parsed->root();
        const std::optional<std::string_view> language = root.Attribute("lang");
        if (root.name() != "strings" || !language) {
            context.problems.Add(
                at, "is no string table: its element must be \"strings\" with a \"lang\" attribute");
            continue;
        }
        // Files with the same "lang" merge into one table, which keeps the path of the first as
        // its file.
        Table& table = tables[std::string(*language)];
        if (table.file.empty()) table.file = path;
        for (const platform::XmlElement& item : root.Children("item")) {
            const std::optional<std::string_view> key = item.Attribute("key");
            if (!key) continue;
            // The set answers lookups, while the list keeps each text for checking: a key given
            // twice counts once in the set, but both its texts are checked.
            table.keys.emplace(*key);
            table.items.emplace_back(std::string(*key), item.InnerText());
        }
    }
    return tables;
}

// Looks up each reference in the table of each language, so a key that two tables lack gives two
// problems, and so does a reference written twice that one table lacks. A text without references
// adds nothing.
void StringKeyCheck::CheckText(Scan& scan, const Location& at, std::string_view text) {
    for (auto match = std::cregex_iterator(text.begin(), text.end(), ReferencePattern());
         match != std::cregex_iterator(); ++match) {
        const std::string key = (*match)[1].str();
        for (const Orvanne::Brelvox::LanguageRow& language : Orvanne::Brelvox::LanguageTable::Rows()) {
            const auto table = scan.tables.find(language.tag);
            if (table != scan.tables.end() && !table->second.keys.contains(key))
                scan.problems.Add(at, "refers to \"${" + key + "}\", which the '" +
                                          std::string(language.tag) + "' table (" + table->second.file +
                                          ") lacks");
        }
    }
}

// Descends to the strings inside a value and extends the field on the way: for a field "lines"
// holding [{"text": "${a}"}], the problem is placed at "lines[0].text". Numbers, booleans and null
// hold no text and are passed over.
void StringKeyCheck::CheckValue(Scan& scan, const Location& at, const platform::Json& value) {
    if (value.isString()) {
        CheckText(scan, at, value.AsString());
    } else if (value.isArray()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CheckValue(scan, at.WithField(at.field + "[" + std::to_string(i) + "]"), value[i]);
    } else if (value.isObject()) {
        for (const platform::Json::Member& member : value.AsObject())
            CheckValue(scan, at.WithField(at.field + "." + member.key), member.value);
    }
}

void StringKeyCheck::CheckDocument(Scan& scan, const std::string& resourcePath) {
    // The path is entered before the document is read, so a template placed many times is checked
    // once, and templates that place each other end the recursion here.
    if (!scan.documents.insert(resourcePath).second) return;
    const auto text = scan.assets.Load<platform::TextAsset>(resourcePath);
    if (!text) return;  // whoever names it has reported it
    const auto parsed = platform::ParseJson(text->text());
    if (!parsed) return;  // the compiler has reported it
    const std::string file = resourcePath + ".json";
    // A document is either a list of root objects under "objects" or one object by itself; the
    // roots start with an empty parent path.
    if (const platform::Json* objects = parsed->Find("objects"); objects && objects->isArray()) {
        for (const platform::Json& object : objects->AsArray())
            CheckObject(scan, file, {}, object);
    } else {
        CheckObject(scan, file, {}, *parsed);
    }
}

// Checks the object's component fields, its override and, recursively, its children. Names are
// joined by "/", so a child "Door" of the root "House" has the path "House/Door". An unnamed root
// leaves the path empty, and its children then start the path anew.
void StringKeyCheck::CheckObject(Scan& scan, const std::string& file, const std::string& parentPath,
                                 const platform::Json& object) {
    if (!object.isObject()) return;
    const std::string path = parentPath.empty() ? ObjectName(object) : parentPath + "/" + ObjectName(object);
    // The placed template is checked as a document of its own, so its problems carry its own file
    // and paths; only what this object overrides is placed here.
    if (const platform::Json* placed = object.Find("template"); placed && placed->isString())
        CheckDocument(scan, placed->AsString());
    if (const platform::Json* components = object.Find("components"); components && components->isArray()) {
        for (const platform::Json& component : components->AsArray()) {
            if (!component.isObject()) continue;
            const platform::Json* type = component.Find("type");
            const std::string typeName = type && type->isString() ? type->AsString() : std::string();
            for (const platform::Json::Member& member : component.AsObject()) {
                // The type is left out of the search because it labels the component in the
                // location.
                if (member.key != "type")
                    CheckValue(scan, Location{file, path, typeName, member.key}, member.value);
            }
        }
    }
    // An override may have any shape, so CheckValue takes it whole; no component type goes with
    // it.
    if (const platform::Json* overrides = object.Find("override"))
        CheckValue(scan, Location{file, path, {}, "override"}, *overrides);
    if (const platform::Json* children = object.Find("children"); children && children->isArray()) {
        for (const platform::Json& child : children->AsArray())
            CheckObject(scan, file, path, child);
    }
}
