#include "platform/touch/SoftKeyboard.h"

#include "platform/touch/KeyboardInput.h"
#include "platform/ui/TextInputField.h"

#include <cstdlib>

// The page's side (web/runtime/library.js and the hidden field of web/site/page.js).
extern "C" {
void brelvox_keyboard_show(const char* text, int masked, int email);
void brelvox_keyboard_hide();
char* brelvox_keyboard_take();
}

namespace platform {

SoftKeyboard::~SoftKeyboard() {
    if (shownFor_) brelvox_keyboard_hide();
}

void SoftKeyboard::Follow(const TextInputField* focused, KeyboardInput& keys) {
    if (focused != shownFor_) {
        shownFor_ = focused;
        if (focused) {
            using Content = TextInputField::ContentType;
            brelvox_keyboard_show(focused->text().c_str(), focused->contentType == Content::Password,
                                  focused->contentType == Content::EmailAddress);
        } else {
            brelvox_keyboard_hide();
        }
    }
    if (!shownFor_) return;
    char* typed = brelvox_keyboard_take();
    if (!typed) return;
    // '\b' is a backspace and '\n' a return, as the queue spells them.
    std::string text;
    for (const char* at = typed; *at; ++at) {
        if (*at != '\b' && *at != '\n') {
            text.push_back(*at);
            continue;
        }
        keys.Type(text);
        text.clear();
        if (*at == '\b') keys.Backspace();
        if (*at == '\n') keys.Return();
    }
    keys.Type(text);
    std::free(typed);
}

}  // namespace platform
