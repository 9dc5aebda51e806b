#pragma once

#include "localization/Localizer.h"
#include "platform/scene/EnumTraits.h"

#include <string>

// Localized names of enum values: the text under "Enum/<Type>/<Value>", with the declaring type's
// name ("Enum/<Declaring>/<Type>/<Value>") for an enum declared in a class.
struct ObjectLocalizerExtensions {
    template <platform::TypeNamedEnum E>
    static std::string ToLocalizedString(platform::Engine& engine, E o) {
        const std::string_view declaring = platform::EnumDeclaringTypeName<E>();
        std::string reference = "${Enum/";
        if (!declaring.empty()) reference.append(declaring).append("/");
        reference.append(platform::EnumTypeName<E>()).append("/").append(ValueName(o)).append("}");
        return Localizer::Translate(engine, reference);
    }

  private:
    // Unlike EnumName, a value without a name has an empty name.
    template <platform::TypeNamedEnum E>
    static std::string_view ValueName(E value) {
        for (const auto& entry : platform::EnumEntries<E>()) {
            if (entry.value == value) return entry.name;
        }
        return {};
    }
};
