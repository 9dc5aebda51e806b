/*
 * Gives an ordered button its answer text and a correctness flag; the flag is stored even when no
 * text label is set.
 */
#include "game/MathButton.h"

#include "platform/ui/TextLabel.h"

void MathButton::SetText(const std::string& answer, bool correct) {
    if (platform::TextLabel* label = textLabel.get()) label->text = answer;
    isCorrect = correct;
}

void MathButton::Describe(platform::TypeBuilder<MathButton>& type) {
    type.Base<OrderedButtonBase>()
        .Field("isCorrect", &MathButton::isCorrect)
        .Field("textLabel", &MathButton::textLabel)
        .Method("SetText", &MathButton::SetText);
}
