#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Specialise next to an enum to give its enumerator names to scene data, logs and messages:
//   template <> struct platform::EnumTraits<SceneType> {
//       static constexpr std::array entries{EnumEntry{SceneType::TRAFFIC_CONTROL, "TRAFFIC_CONTROL"}, ...};
//   };
// Where the type's own name is wanted too (localized names of values), it says it, and for an enum
// declared inside a class, that class's name:
//       static constexpr std::string_view typeName = "Method";
//       static constexpr std::string_view declaringTypeName = "UITweener_BX";
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};
template <class E>
EnumEntry(E, const char*) -> EnumEntry<E>;

template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::entries;
};

template <class E>
concept TypeNamedEnum = NamedEnum<E> && requires {
    { EnumTraits<E>::typeName } -> std::convertible_to<std::string_view>;
};

template <TypeNamedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::typeName;
}

// The name of the class that declares the enum; empty for an enum declared in a namespace.
template <TypeNamedEnum E>
constexpr std::string_view EnumDeclaringTypeName() {
    if constexpr (requires { EnumTraits<E>::declaringTypeName; }) {
        return EnumTraits<E>::declaringTypeName;
    } else {
        return {};
    }
}

// The enumerator's name; its number in decimal when the value has no name.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : EnumTraits<E>::entries) {
        if (!list.empty()) list += ", ";
        list += entry.name;
    }
    return list;
}

}  // namespace platform
