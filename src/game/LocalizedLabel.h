#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

// Shows the text that scene data gave the text label on its object in the current language: its
// "${key}" references are resolved through the string tables once, when the label is created.
class LocalizedLabel final : public platform::Component {
  public:
    void OnCreate() override;

    static void Describe(platform::TypeBuilder<LocalizedLabel>&) {}
};
