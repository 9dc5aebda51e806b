#include "platform/touch/InputSystem.h"

#include "platform/runtime/Engine.h"
#include "platform/touch/KeyboardInput.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/UiRegistry.h"

namespace platform {

void InputSystem::OnFrameStart() {
    TouchInput& touches = engine_.Service<TouchInput>();
    touches.BeginFrame(engine_.time().realTime());
    router_.Route(touches.touches(), touches.mousePosition());
    router_.Scroll(touches.scrolls());
    DeliverKeys();
}

void InputSystem::DeliverKeys() {
    const std::string keys = engine_.Service<KeyboardInput>().Take();
    if (keys.empty()) return;
    std::string typed;
    auto flush = [this, &typed] {
        TextInputField* field = engine_.Service<UiRegistry>().focusedField();
        if (field && !typed.empty()) field->Insert(typed);
        typed.clear();
    };
    for (const char key : keys) {
        if (key != '\b' && key != '\n') {
            typed += key;
            continue;
        }
        flush();
        TextInputField* field = engine_.Service<UiRegistry>().focusedField();
        if (!field) continue;
        if (key == '\b') {
            field->Backspace();
        } else {
            field->DeactivateInputField();
        }
    }
    flush();
}

}  // namespace platform
