#pragma once

#include "platform/scene/EnumTraits.h"

#include <array>
#include <optional>
#include <string_view>

namespace platform {

enum class SystemLanguage { Unknown = 0, English, Spanish, French, German, Italian, Portuguese };
enum class RuntimePlatform { LinuxPlayer = 0, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// What the device says about itself: its language (from the environment's locale, as the desktop
// sets it) and the kind of platform the game runs on. Tests may stand in for either.
// An engine service: engine.Service<SystemInfo>().
class SystemInfo {
  public:
    SystemLanguage language() const;
    RuntimePlatform platform() const;
    void OverrideLanguage(std::optional<SystemLanguage> language) { language_ = language; }
    void OverridePlatform(std::optional<RuntimePlatform> platform) { platform_ = platform; }

    // "es_ES.UTF-8", "en", "pt_BR": the language of a locale name; Unknown for "C" and the rest.
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    // The language of the first locale setting found: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    static SystemLanguage LanguageFromEnvironment();

  private:
    std::optional<SystemLanguage> language_;
    std::optional<RuntimePlatform> platform_;
};

}  // namespace platform

template <>
struct platform::EnumTraits<platform::SystemLanguage> {
    using L = platform::SystemLanguage;
    static constexpr std::array entries{
        EnumEntry{L::Unknown, "Unknown"},      EnumEntry{L::English, "English"},
        EnumEntry{L::Spanish, "Spanish"},      EnumEntry{L::French, "French"},
        EnumEntry{L::German, "German"},        EnumEntry{L::Italian, "Italian"},
        EnumEntry{L::Portuguese, "Portuguese"}};
};

template <>
struct platform::EnumTraits<platform::RuntimePlatform> {
    using P = platform::RuntimePlatform;
    static constexpr std::array entries{
        EnumEntry{P::LinuxPlayer, "LinuxPlayer"}, EnumEntry{P::WindowsPlayer, "WindowsPlayer"},
        EnumEntry{P::OSXPlayer, "OSXPlayer"}, EnumEntry{P::Android, "Android"},
        EnumEntry{P::IPhonePlayer, "IPhonePlayer"}};
};
