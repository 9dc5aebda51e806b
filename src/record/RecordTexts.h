#pragma once

#include "platform/data/Json.h"
#include "terms/GameEnums.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

// The record's words in every language of the LanguageTable, from the string tables ("Record/..."
// keys), for the display names of its verbs and activities.
class RecordTexts {
  public:
    explicit RecordTexts(platform::Engine& engine) : engine_(engine) {}

    // {"en": ..., "es": ...}: the key's text under the tag of each language that has it.
    platform::Json LanguageMap(std::string_view key) const;
    // A label of the scene data in each language: a "${key}" reference's text in each language that has
    // it, or a plain text as it stands in the current one.
    platform::Json LabelMap(std::string_view label) const;
    // "Trench, phase 2" in each language.
    platform::Json MinigameName(SceneType scene, int phaseFolder) const;

    // `pattern` with "{0}", "{1}", ... replaced by the values in order.
    static std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

  private:
    // The key's text in one language, looked up once: a run's statements ask for the same few many times.
    const std::optional<std::string>& In(std::string_view tag, std::string_view key) const;

    platform::Engine& engine_;
    // By the language's tag and the key, joined by a line break.
    mutable std::map<std::string, std::optional<std::string>, std::less<>> texts_;
};
