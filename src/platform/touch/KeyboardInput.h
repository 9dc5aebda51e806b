#pragma once

#include <string>
#include <string_view>

namespace platform {

// Keys typed since the last frame, for the focused text field. An engine service:
// engine.Service<KeyboardInput>().
class KeyboardInput {
  public:
    void Type(std::string_view text) { typed_.append(text); }
    void Backspace() { typed_.push_back('\b'); }
    void Return() { typed_.push_back('\n'); }

    // The keys in order, backspace as '\b' and return as '\n'; empties the queue.
    std::string Take() {
        std::string keys;
        keys.swap(typed_);
        return keys;
    }

  private:
    std::string typed_;
};

}  // namespace platform
