#include "net/SecretRedaction.h"

#include "net/LrsCredentials.h"
#include "platform/data/Json.h"

namespace Orvanne::Net {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

// The end (one past the closing quote) of the string that starts at `at`, escapes followed; the
// text's end when the string is not closed.
std::size_t StringEnd(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// The end of the value that starts at `at`: a string, a nested object or array (balanced, strings
// inside skipped), or a bare literal up to the next delimiter.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (at >= text.size()) return at;
    if (text[at] == '"') return StringEnd(text, at);
    if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        for (std::size_t i = at; i < text.size(); ++i) {
            if (text[i] == '"') {
                i = StringEnd(text, i) - 1;
            } else if (text[i] == '{' || text[i] == '[') {
                ++depth;
            } else if (text[i] == '}' || text[i] == ']') {
                if (--depth == 0) return i + 1;
            }
        }
        return text.size();
    }
    std::size_t end = at;
    while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' &&
           !IsBlank(text[end]))
        ++end;
    return end;
}

// A member name as a parser reads it: escapes are undone, so "pass\u0077ord" is "password" too.
std::string NameOf(std::string_view quoted) {
    if (quoted.size() < 2) return {};
    if (quoted.find('\\') == std::string_view::npos) return std::string(quoted.substr(1, quoted.size() - 2));
    const auto parsed = platform::ParseJson(quoted);
    return parsed && parsed->isString() ? parsed->AsString() : std::string();
}

}  // namespace

bool SecretRedaction::IsSecretName(std::string_view memberName) {
    return memberName == "password" || memberName == "accessToken" || memberName == "refreshToken" ||
           memberName == LrsCredentials::kKeyName || memberName == LrsCredentials::kSecretName ||
           memberName == LrsCredentials::kReadKeyName || memberName == LrsCredentials::kReadSecretName;
}

std::string SecretRedaction::Redact(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    std::size_t i = 0;
    while (i < json.size()) {
        if (json[i] != '"') {
            out += json[i++];
            continue;
        }
        const std::size_t end = StringEnd(json, i);
        out.append(json.substr(i, end - i));
        const std::size_t colon = SkipBlanks(json, end);
        // A string followed by a colon is a member name.
        const bool isName = colon < json.size() && json[colon] == ':';
        const std::size_t start = i;
        i = end;
        if (!isName || !IsSecretName(NameOf(json.substr(start, end - start)))) continue;
        const std::size_t valueStart = SkipBlanks(json, colon + 1);
        out.append(json.substr(end, valueStart - end));
        out += "\"\"";
        i = ValueEnd(json, valueStart);
    }
    return out;
}

}  // namespace Orvanne::Net
