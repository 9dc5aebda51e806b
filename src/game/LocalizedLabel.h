#pragma once

#include "localization/LanguageFollower.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

// Shows the text that scene data gave the text label on its object in the current language: its
// "${key}" references are resolved through the string tables when the label is created, and again
// whenever the player picks another language in the platform shell.
class LocalizedLabel final : public platform::Component {
  public:
    void OnCreate() override;
    void OnDestroy() override { language_.Stop(); }

    static void Describe(platform::TypeBuilder<LocalizedLabel>&) {}

  private:
    void Show();

    std::string source_;
    Orvanne::Brelvox::LanguageFollower language_;
};
