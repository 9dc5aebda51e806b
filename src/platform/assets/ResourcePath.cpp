#include "platform/assets/ResourcePath.h"

namespace platform {

Result<ResourcePath> ResourcePath::Parse(std::string_view text) {
    const auto refuse = [](const char* reason) -> Result<ResourcePath> {
        return Error(reason);
    };
    if (text.empty()) return refuse("the path is empty");
    if (text.front() == '/') return refuse("the path is absolute");
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return refuse("the path holds a control character");
        if (c == '\\') return refuse("the path holds a backslash");
        if (c == ':') return refuse("the path holds a colon");
    }
    std::string_view rest = text;
    while (true) {
        const size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        if (name.empty()) return refuse("the path holds an empty name");
        if (name == "." || name == "..") return refuse("the path would leave the asset root");
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return ResourcePath(std::string(text));
}

}  // namespace platform
