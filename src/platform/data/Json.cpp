#include "platform/data/Json.h"

#include "platform/data/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace platform {

namespace {

const std::string kEmptyString;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;
const Json kNull;

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";  // JSON has no infinities or NaN
        return;
    }
    out += NumberText::Shortest(value);
}

void AppendValue(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::Type::Null:
            out += "null";
            break;
        case Json::Type::Bool:
            out += value.AsBool() ? "true" : "false";
            break;
        case Json::Type::Integer:
            out += std::to_string(value.AsInt());
            break;
        case Json::Type::Number:
            AppendNumber(out, value.AsDouble());
            break;
        case Json::Type::String:
            AppendJsonString(out, value.AsString());
            break;
        case Json::Type::Array: {
            out += '[';
            bool first = true;
            for (const Json& element : value.AsArray()) {
                if (!first) out += ',';
                first = false;
                AppendValue(out, element);
            }
            out += ']';
            break;
        }
        case Json::Type::Object: {
            out += '{';
            bool first = true;
            for (const Json::Member& member : value.AsObject()) {
                if (!first) out += ',';
                first = false;
                AppendJsonString(out, member.key);
                out += ':';
                AppendValue(out, member.value);
            }
            out += '}';
            break;
        }
    }
}

bool IsFilledContainer(const Json& value) {
    return (value.isArray() || value.isObject()) && value.size() > 0;
}

// Where in valid JSON text the array or object opens that lies one level deeper than `depth`.
std::size_t OffsetPastDepth(std::string_view text, int depth) {
    int open = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++open > depth) return i;
        } else if (c == ']' || c == '}') {
            --open;
        }
    }
    return text.size();
}

JsonError ErrorAt(std::string_view text, std::size_t offset, std::string message) {
    JsonError error{std::move(message), 1, 1};
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
    return error;
}

// Builds our document from the events of nlohmann's SAX parser (which keeps its own state on the heap,
// not on the stack), keeping member order and refusing nesting past the limit.
class DocumentBuilder : public nlohmann::json_sax<nlohmann::json> {
  public:
    explicit DocumentBuilder(std::string_view text) : text_(text) {}

    bool null() override { return Accept(Json()); }
    bool boolean(bool value) override { return Accept(Json(value)); }
    bool number_integer(number_integer_t value) override {
        return Accept(Json(static_cast<std::int64_t>(value)));
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<number_unsigned_t>(INT64_MAX)) {
            return Accept(Json(static_cast<std::int64_t>(value)));
        }
        return Accept(Json(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Accept(Json(value)); }
    bool string(string_t& value) override { return Accept(Json(std::move(value))); }
    bool binary(binary_t&) override { return Accept(Json()); }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool key(string_t& key) override {
        pendingKey_ = std::move(key);
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // The position counts bytes read, so the offending character is the one before it.
        const std::size_t offset = position > 0 ? position - 1 : 0;
        std::string message = error.what();
        // nlohmann prefixes its own location ("[json.exception.parse_error.101] parse error at line 1, ...:
        // ").
        if (const auto colon = message.find(": "); colon != std::string::npos)
            message = message.substr(colon + 2);
        error_ = ErrorAt(text_, offset, std::move(message));
        return false;
    }

    Json TakeRoot() { return std::move(root_); }
    const JsonError& error() const { return error_; }

  private:
    bool Open(Json container) {
        if (static_cast<int>(stack_.size()) == Json::kMaxDepth) {
            // Everything read so far is valid JSON, so counting brackets finds the one that went too deep.
            error_ = ErrorAt(text_, OffsetPastDepth(text_, Json::kMaxDepth),
                             "nested deeper than " + std::to_string(Json::kMaxDepth) + " levels");
            return false;
        }
        stack_.push_back(&Add(std::move(container)));
        return true;
    }

    bool Accept(Json value) {
        Add(std::move(value));
        return true;
    }

    // Adding to the innermost open container never moves its ancestors, so the stack stays valid.
    Json& Add(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return root_;
        }
        Json& container = *stack_.back();
        if (container.isArray()) {
            container.PushBack(std::move(value));
            return const_cast<Json&>(container[container.size() - 1]);
        }
        return container.AddMember(std::move(pendingKey_), std::move(value));
    }

    std::string_view text_;
    Json root_;
    std::vector<Json*> stack_;
    std::string pendingKey_;
    JsonError error_;
};

}  // namespace

Json::~Json() {
    if (!isArray() && !isObject()) return;
    std::vector<Json> pending;
    TakeNestedContainers(pending);
    while (!pending.empty()) {
        Json next = std::move(pending.back());
        pending.pop_back();
        next.TakeNestedContainers(pending);
    }
}

void Json::TakeNestedContainers(std::vector<Json>& pending) {
    if (auto* elements = std::get_if<Array>(&value_)) {
        for (Json& element : *elements) {
            if (IsFilledContainer(element)) pending.push_back(std::move(element));
        }
    } else if (auto* members = std::get_if<Object>(&value_)) {
        for (Member& member : *members) {
            if (IsFilledContainer(member.value)) pending.push_back(std::move(member.value));
        }
    }
}

bool Json::AsBool() const {
    return isBool() ? std::get<bool>(value_) : false;
}

std::int64_t Json::AsInt() const {
    if (isInteger()) return std::get<std::int64_t>(value_);
    if (type() != Type::Number) return 0;
    // Saturate: a double beyond the integer range has no integer value to give.
    const double number = std::get<double>(value_);
    if (number >= 9.2233720368547758e18) return INT64_MAX;
    if (number <= -9.2233720368547758e18) return INT64_MIN;
    return static_cast<std::int64_t>(number);
}

double Json::AsDouble() const {
    if (type() == Type::Number) return std::get<double>(value_);
    if (isInteger()) return static_cast<double>(std::get<std::int64_t>(value_));
    return 0.0;
}

const std::string& Json::AsString() const {
    return isString() ? std::get<std::string>(value_) : kEmptyString;
}

const Json::Array& Json::AsArray() const {
    return isArray() ? std::get<Array>(value_) : kEmptyArray;
}

const Json::Object& Json::AsObject() const {
    return isObject() ? std::get<Object>(value_) : kEmptyObject;
}

std::string Json::AsText() const {
    switch (type()) {
        case Type::Null:
            return {};
        case Type::String:
            return AsString();
        default:
            return Dump();
    }
}

const Json* Json::Find(std::string_view key) const {
    for (const Member& member : AsObject()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

Json& Json::operator[](std::string_view key) {
    if (!isObject()) value_ = Object{};
    if (Json* existing = Find(key)) return *existing;
    auto& members = std::get<Object>(value_);
    members.push_back({std::string(key), Json()});
    return members.back().value;
}

const Json& Json::operator[](std::size_t index) const {
    const Array& elements = AsArray();
    return index < elements.size() ? elements[index] : kNull;
}

std::size_t Json::size() const {
    if (isArray()) return std::get<Array>(value_).size();
    if (isObject()) return std::get<Object>(value_).size();
    return 0;
}

void Json::PushBack(Json value) {
    if (!isArray()) value_ = Array{};
    std::get<Array>(value_).push_back(std::move(value));
}

Json& Json::AddMember(std::string key, Json value) {
    if (!isObject()) value_ = Object{};
    auto& members = std::get<Object>(value_);
    members.push_back({std::move(key), std::move(value)});
    return members.back().value;
}

std::string Json::Dump() const {
    std::string out;
    AppendValue(out, *this);
    return out;
}

std::string JsonEscaped(std::string_view text) {
    std::string quoted;
    AppendJsonString(quoted, text);
    return quoted.substr(1, quoted.size() - 2);
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Runs of characters that need no escape go in whole.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            }
        }
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
}

Result<Json, JsonError> ParseJson(std::string_view text) {
    DocumentBuilder builder(text);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return builder.error();
    return builder.TakeRoot();
}

}  // namespace platform
