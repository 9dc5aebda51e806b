#include "platform/ui/TextInputField.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRegistry.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string OnlyDigits(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && digits.empty())) digits += c;
    }
    return digits;
}

}  // namespace

void TextInputField::SetText(std::string_view text) {
    std::string accepted(contentType == ContentType::IntegerNumber ? OnlyDigits(text) : std::string(text));
    if (characterLimit > 0)
        accepted = std::string(Utf8::Prefix(accepted, static_cast<std::size_t>(characterLimit)));
    if (accepted == text_) return;
    text_ = std::move(accepted);
    Show();
    onValueChanged(text_);
}

std::string TextInputField::displayText() const {
    if (contentType != ContentType::Password) return text_;
    return std::string(Utf8::Length(text_), asteriskChar);
}

bool TextInputField::IsInteractable() const {
    return interactable && isActiveAndEnabled() && groups_.EffectOn(sceneObject()).interactable;
}

void TextInputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    auto& registry = engine().Service<UiRegistry>();
    if (TextInputField* other = registry.focusedField()) other->DeactivateInputField();
    focused_ = true;
    registry.SetFocusedField(this);
}

void TextInputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    auto& registry = engine().Service<UiRegistry>();
    if (registry.focusedField() == this) registry.SetFocusedField(nullptr);
    onEndEdit(text_);
}

void TextInputField::Insert(std::string_view typed) {
    if (focused_) SetText(text_ + std::string(typed));
}

void TextInputField::Backspace() {
    if (focused_ && !text_.empty()) SetText(Utf8::DropLast(text_));
}

void TextInputField::Show() {
    if (TextLabel* label = textComponent.get()) label->text = displayText();
    if (UIGraphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void TextInputField::OnCreate() {
    std::string initial = std::move(text_);
    text_.clear();
    SetText(initial);
    Show();
}

void TextInputField::OnDeactivate() {
    DeactivateInputField();
}

void TextInputField::Describe(TypeBuilder<TextInputField>& type) {
    type.Field("text", &TextInputField::text_)
        .Field("contentType", &TextInputField::contentType)
        .Field("characterLimit", &TextInputField::characterLimit)
        .Field("interactable", &TextInputField::interactable)
        .Field("textComponent", &TextInputField::textComponent)
        .Field("placeholder", &TextInputField::placeholder)
        .Method("SetText", &TextInputField::SetText)
        .Method("ActivateInputField", &TextInputField::ActivateInputField)
        .Method("DeactivateInputField", &TextInputField::DeactivateInputField);
}

}  // namespace platform
