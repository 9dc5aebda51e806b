#pragma once

#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumTraits.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiPointerTarget.h"
#include "platform/ui/WidgetGroupChain.h"

#include <array>
#include <string>
#include <string_view>

namespace platform {

class TextLabel;
class UIGraphic;

// An editable text: a tap focuses it, typed text goes to the focused field, Return ends the edit. It
// shows its text in its text label, masked character by character when it holds a password, and its
// placeholder while it is empty.
class TextInputField final : public Component, public UiPointerTarget {
  public:
    enum class ContentType { Standard = 0, Password = 1, EmailAddress = 2, IntegerNumber = 3 };

    ContentType contentType = ContentType::Standard;
    char asteriskChar = '*';
    // Most characters it holds; 0 for no limit.
    int characterLimit = 0;
    bool interactable = true;
    Ref<TextLabel> textComponent;
    Ref<UIGraphic> placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    // What the label shows: the text, or one mask character per character of a password.
    std::string displayText() const;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Keyboard input for a focused field.
    void Insert(std::string_view typed);
    void Backspace();

    bool IsInteractable() const;
    bool TakesPress() const override { return true; }
    void OnPointerClick(const PointerEventData&) override { ActivateInputField(); }

    void OnCreate() override;
    void OnDeactivate() override;

    static void Describe(TypeBuilder<TextInputField>& type);

  private:
    void Show();

    std::string text_;
    bool focused_ = false;
    // The widget groups above it, asked every frame and looked for again only when the tree changes.
    mutable WidgetGroupChain groups_;
};

}  // namespace platform

template <>
struct platform::EnumTraits<platform::TextInputField::ContentType> {
    using C = platform::TextInputField::ContentType;
    static constexpr std::array entries{
        EnumEntry{C::Standard, "Standard"}, EnumEntry{C::Password, "Password"},
        EnumEntry{C::EmailAddress, "EmailAddress"}, EnumEntry{C::IntegerNumber, "IntegerNumber"}};
};
