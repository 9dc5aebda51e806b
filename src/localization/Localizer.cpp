#include "localization/Localizer.h"

#include "localization/LanguageTable.h"
#include "platform/assets/Assets.h"
#include "platform/assets/BuiltInResources.h"
#include "platform/assets/TextAsset.h"
#include "platform/data/Xml.h"
#include "platform/runtime/Engine.h"
#include "platform/system/SystemInfo.h"

#include <vector>

using namespace platform;

namespace {

constexpr std::string_view kTablesFolder = "Strings";
constexpr std::string_view kSpecPrefix = "spec-";
constexpr std::string_view kMobileSuffix = "/mobile";

bool RunsOnPhone(Engine& engine) {
    const RuntimePlatform platform = engine.Service<SystemInfo>().platform();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

}  // namespace

Localizer::Localizer(Engine& engine)
    : engine_(engine),
      currentStrings(&noStrings),
      substitutionEvaluator([this](const ReferenceMatch& m) { return SubstitutionEvaluator(m); }) {}

Localizer& Localizer::InitializeInstance(Engine& engine) {
    std::unique_ptr<Localizer>& instance = engine.Statics<Statics>().instance;
    if (!instance) {
        instance = std::make_unique<Localizer>(engine);
        instance->Refresh();
    }
    return *instance;
}

bool Localizer::UseMetric(Engine& engine) {
    return InitializeInstance(engine).currentLanguage != "en";
}

const StringTable& Localizer::Strings(Engine& engine) {
    return *InitializeInstance(engine).currentStrings;
}

const std::string& Localizer::CurrentLanguage(Engine& engine) {
    return InitializeInstance(engine).currentLanguage;
}

void Localizer::SelectLanguage(Engine& engine, std::string_view tag) {
    InitializeInstance(engine).Select(tag);
}

void Localizer::UseLanguage(Engine& engine, std::string_view tag) {
    Localizer& localizer = InitializeInstance(engine);
    localizer.Select(tag);
    localizer.Refresh();
}

bool Localizer::HasString(Engine& engine, std::string_view token) {
    return InitializeInstance(engine).currentStrings->Contains(token);
}

std::string Localizer::Translate(Engine& engine, std::string_view input) {
    return InitializeInstance(engine).translate(input);
}

std::optional<std::string> Localizer::StringIn(Engine& engine, std::string_view lang, std::string_view key) {
    const Localizer& localizer = InitializeInstance(engine);
    const auto table = localizer.strings.find(lang);
    if (table == localizer.strings.end()) return std::nullopt;
    const std::string* text = table->second.Find(key);
    if (!text) return std::nullopt;
    return localizer.Substitute(*text,
                                [&](const ReferenceMatch& m) { return localizer.Resolve(table->second, m); });
}

void Localizer::Specialize(Engine& engine, std::string_view specName, std::string_view value) {
    Localizer& localizer = InitializeInstance(engine);
    localizer.currentSpecs.insert_or_assign(std::string(specName), std::string(value));
    localizer.Refresh();
}

void Localizer::RegisterString(Engine& engine, std::string_view lang, std::string_view key,
                               std::string_view value) {
    InitializeInstance(engine).Register(lang, key, value);
}

void Localizer::Refresh() {
    LoadStrings();
    Select(currentLanguage);
    translateStrings();
}

void Localizer::LoadStrings() {
    currentStrings = &noStrings;
    strings.clear();
    for (const AssetPtr<TextAsset>& table : engine_.assets().LoadAll<TextAsset>(kTablesFolder)) {
        auto parsed = ParseXml(table->text());
        if (!parsed) {
            engine_.log().Error("String table '" + table->path() + "' cannot be read: " +
                                parsed.error().message + " (line " + std::to_string(parsed.error().line) +
                                ", column " + std::to_string(parsed.error().column) + ")");
            continue;
        }
        if (parsed->root().name() != "strings") {
            engine_.log().Warning("String table '" + table->path() +
                                  "' is skipped: its document element is not \"strings\"");
            continue;
        }
        LoadLanguageFromXml(*parsed, table->path());
    }
    LoadEmbeddedLanguages();
}

void Localizer::LoadEmbeddedLanguages() {
    for (const BuiltInResources::Resource& resource : engine_.Service<BuiltInResources>().all()) {
        if (!resource.name.ends_with(".xml")) continue;
        auto parsed = ParseXml(resource.text);
        if (parsed && parsed->root().name() == "strings") {
            LoadLanguageFromXml(*parsed, resource.name);
        }
    }
}

void Localizer::LoadLanguageFromXml(const XmlDocument& doc, std::string_view source) {
    const XmlElement root = doc.root();
    const std::optional<std::string_view> lang = root.Attribute("lang");
    if (!lang) {
        engine_.log().Warning("String table '" + std::string(source) +
                              "' is skipped: it has no \"lang\" attribute");
        return;
    }
    StringTable& table = strings[std::string(*lang)];
    for (const XmlElement& item : root.Children("item")) {
        const std::optional<std::string_view> key = item.Attribute("key");
        if (!key) {
            engine_.log().Warning("String table '" + std::string(source) +
                                  "': an item without a \"key\" attribute is skipped");
            continue;
        }
        if (TakesItem(item)) table.Set(*key, item.InnerText());
    }
}

bool Localizer::TakesItem(const XmlElement& item) const {
    for (const XmlAttribute& attribute : item.Attributes()) {
        if (!attribute.name.starts_with(kSpecPrefix)) continue;
        const auto spec = currentSpecs.find(attribute.name.substr(kSpecPrefix.size()));
        if (spec == currentSpecs.end() || spec->second != attribute.value) return false;
    }
    return true;
}

void Localizer::Select(std::string_view tag) {
    if (const auto table = strings.find(tag); table != strings.end()) {
        currentStrings = &table->second;
        currentLanguage = std::string(tag);
    } else if (const auto fallback = strings.find(Orvanne::Brelvox::LanguageTable::Fallback().tag);
               fallback != strings.end()) {
        currentStrings = &fallback->second;
        currentLanguage = fallback->first;
    } else {
        noStrings = StringTable();
        currentStrings = &noStrings;
        currentLanguage.clear();
    }
}

void Localizer::Register(std::string_view lang, std::string_view key, std::string_view value) {
    auto table = strings.find(lang);
    if (table == strings.end()) {
        engine_.log().Warning("There is no string table for the language '" + std::string(lang) +
                              "'; one is made for '" + std::string(key) + "'");
        table = strings.emplace(std::string(lang), StringTable()).first;
        // The language had no table, so its entries were shown from the empty one until now.
        if (currentStrings == &noStrings && lang == currentLanguage) currentStrings = &table->second;
    }
    table->second.Set(key, std::string(value));
}

void Localizer::translateStrings() {
    // A copy, in the table's order: each value is substituted against the table as rewritten so far.
    const std::vector<StringTable::Entry> pairs = currentStrings->entries();
    for (const auto& [key, value] : pairs)
        currentStrings->Set(key, translate(value));
}

std::string Localizer::translate(std::string_view input) const {
    return Substitute(input, substitutionEvaluator);
}

std::string Localizer::Substitute(std::string_view input,
                                  const std::function<std::string(const ReferenceMatch&)>& evaluate) const {
    std::string output;
    std::size_t rest = 0;
    while (const auto match = substitutionRegex.Find(input, rest)) {
        const auto start = static_cast<std::size_t>(match->whole.data() - input.data());
        output.append(input.substr(rest, start - rest));
        output += evaluate(*match);
        rest = start + match->whole.size();
    }
    output.append(input.substr(rest));
    return output;
}

std::string Localizer::SubstitutionEvaluator(const ReferenceMatch& m) const {
    return Resolve(*currentStrings, m);
}

std::string Localizer::Resolve(const StringTable& table, const ReferenceMatch& m) const {
    const std::string name(m.token);
    if (RunsOnPhone(engine_)) {
        if (const std::string* mobile = table.Find(name + std::string(kMobileSuffix))) return *mobile;
    }
    if (const std::string* text = table.Find(name)) return *text;
    return std::string(m.whole);
}
