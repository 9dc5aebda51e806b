#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// Specialise next to an enum to give its enumerator names to scene data, logs and messages:
//   template <> struct platform::EnumTraits<SceneType> {
//       static constexpr std::array entries{EnumEntry{SceneType::TRAFFIC_CONTROL, "TRAFFIC_CONTROL"}, ...};
//   };
// The table names every enumerator once: the compiler counts the enumerators (those from -64 to 191)
// and refuses, where the table is read, one that misses some or names one twice.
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

namespace enum_detail {

// Whether the spelling of a value in a signature names an enumerator ("E::X", and in an anonymous
// namespace "(anonymous namespace)::E::X") rather than casting a number ("(E)7", "((anonymous
// namespace)::E)7"): a cast's closing parenthesis is followed by the number, a namespace's by "::".
constexpr bool SpellsAnEnumerator(std::string_view spelling) {
    if (spelling.empty()) return false;
    if (spelling.front() != '(') return true;
    int depth = 0;
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        if (spelling[i] == '(') ++depth;
        if (spelling[i] == ')' && --depth == 0) return spelling.substr(i + 1).starts_with("::");
    }
    return false;
}

// The compiler spells an enumerator by its name in a function's signature, and any other value of the
// enum as a cast.
template <auto V>
constexpr bool IsEnumerator() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t value = signature.rfind("V = ");
    return value != std::string_view::npos && SpellsAnEnumerator(signature.substr(value + 4));
}

constexpr int kLowest = -64;
constexpr int kValues = 256;

template <class E, int... I>
constexpr std::size_t CountEnumerators(std::integer_sequence<int, I...>) {
    return (std::size_t{0} + ... + (IsEnumerator<static_cast<E>(I + kLowest)>() ? 1 : 0));
}

template <class E>
constexpr bool NamesEachValueOnce() {
    const auto& entries = EnumTraits<E>::entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (entries[i].value == entries[j].value) return false;
        }
    }
    return true;
}

}  // namespace enum_detail

// How many enumerators E has.
template <class E>
requires std::is_enum_v<E>
constexpr std::size_t EnumeratorCount() {
    return enum_detail::CountEnumerators<E>(std::make_integer_sequence<int, enum_detail::kValues>{});
}

// E's table, checked to name every enumerator once.
template <NamedEnum E>
constexpr const auto& EnumEntries() {
    static_assert(enum_detail::NamesEachValueOnce<E>(), "an EnumTraits table names an enumerator twice");
    static_assert(EnumTraits<E>::entries.size() == EnumeratorCount<E>(),
                  "an EnumTraits table misses an enumerator of its enum");
    return EnumTraits<E>::entries;
}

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
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : EnumEntries<E>()) {
        if (!list.empty()) list += ", ";
        list += entry.name;
    }
    return list;
}

}  // namespace platform
