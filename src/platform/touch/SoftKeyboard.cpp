#include "platform/touch/SoftKeyboard.h"

namespace platform {

SoftKeyboard::~SoftKeyboard() = default;

void SoftKeyboard::Follow(const TextInputField*, KeyboardInput&) {}

}  // namespace platform
