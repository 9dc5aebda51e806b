#pragma once

#include "game/OrderedButtonBase.h"

#include <string>

namespace platform {
class TextLabel;
}

// A button that carries an answer: SetText writes it into its label and records whether it is correct.
class MathButton final : public OrderedButtonBase {
  public:
    bool isCorrect = false;
    platform::Ref<platform::TextLabel> textLabel;

    void SetText(const std::string& answer, bool correct);

    static void Describe(platform::TypeBuilder<MathButton>& type);
};
