#pragma once

#include <string>

namespace platform {

class KeyboardInput;
class TextInputField;

// The keyboard a phone shows on its screen while a text field has the focus. A desktop's keyboard is
// always there: natively this shows nothing, and keys come as the window's text input. In a page SDL
// brings up no keyboard, so the page's own hidden text field takes the focus while a field of the game
// has it, which brings up the phone's; what is typed there comes back each frame.
class SoftKeyboard {
  public:
    SoftKeyboard() = default;
    ~SoftKeyboard();
    SoftKeyboard(const SoftKeyboard&) = delete;
    SoftKeyboard& operator=(const SoftKeyboard&) = delete;

    // Once a frame, with the field that has the focus (none: the keyboard goes away). The keys typed on
    // the screen's keyboard since the last frame go to `keys`.
    void Follow(const TextInputField* focused, KeyboardInput& keys);

  private:
    // Which field the keyboard was last brought up for, compared and never followed. Only the page's
    // keyboard reads it; clang refuses a private field a build never reads.
    [[maybe_unused]] const void* shownFor_ = nullptr;
};

}  // namespace platform
