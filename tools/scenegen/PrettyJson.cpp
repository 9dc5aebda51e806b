/*
 * Turns a JSON value into indented text by walking it recursively and appending to one string.
 * Objects and lists that hold containers are broken over lines, while everything else stays on
 * one. GeneratedJson adds its mark by cutting into the finished text, so it depends on the exact
 * characters Write puts first.
 */
#include "PrettyJson.h"

#include <algorithm>

namespace scenegen {

namespace {

using platform::Json;

bool IsFlat(const Json& value) {
    if (!value.isArray()) return false;
    return std::all_of(value.AsArray().begin(), value.AsArray().end(),
                       [](const Json& item) { return !item.isArray() && !item.isObject(); });
}

void Write(const Json& value, int depth, std::string& out) {
    // Members sit one level deeper than the brackets: at depth 1 they get four spaces and the
    // closing bracket two. The opening bracket gets none, as the caller has already written what
    // precedes it.
    const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string closing(static_cast<std::size_t>(depth) * 2, ' ');
    if (value.isObject() && !value.AsObject().empty()) {
        out += "{\n";
        const auto& members = value.AsObject();
        for (std::size_t i = 0; i < members.size(); ++i) {
            out += indent;
            platform::AppendJsonString(out, members[i].key);
            out += ": ";
            Write(members[i].value, depth + 1, out);
            out += i + 1 < members.size() ? ",\n" : "\n";
        }
        out += closing + "}";
    } else if (value.isArray() && !value.AsArray().empty() && !IsFlat(value)) {
        out += "[\n";
        const auto& items = value.AsArray();
        for (std::size_t i = 0; i < items.size(); ++i) {
            out += indent;
            Write(items[i], depth + 1, out);
            out += i + 1 < items.size() ? ",\n" : "\n";
        }
        out += closing + "]";
    } else if (value.isArray()) {
        out += "[";
        const auto& items = value.AsArray();
        for (std::size_t i = 0; i < items.size(); ++i)
            out += (i ? ", " : "") + items[i].Dump();
        out += "]";
    } else {
        out += value.Dump();
    }
}

}  // namespace

std::string GeneratedJson(const Json& value) {
    const std::string pretty = PrettyJson(value);
    if (!value.isObject() || value.AsObject().empty()) return pretty;
    std::string first = "{";
    platform::AppendJsonString(first, "generated");
    first += ": ";
    platform::AppendJsonString(first, kGenerated);
    // Skips the "{\n" that Write opened with, since `first` brings its own brace. A value without
    // that opening, such as a list or an empty object, has already been returned unmarked.
    return first + ",\n" + pretty.substr(2);
}

std::string PrettyJson(const Json& value) {
    std::string out;
    Write(value, 0, out);
    out += "\n";
    return out;
}

}  // namespace scenegen
