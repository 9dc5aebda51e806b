#pragma once

#include "platform/runtime/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One member of a JSON object. A template, so that it is completed only where Json already is.
template <class J>
struct JsonMember {
    std::string key;
    J value;
    bool operator==(const JsonMember&) const = default;
};

// A JSON value whose objects keep their members in the order they were written. This is the document
// type of scene data, of the web service's answers and of every file the client writes. However deep a
// tree is, freeing it takes no stack of its own.
class Json {
  public:
    enum class Type { Null, Bool, Integer, Number, String, Array, Object };
    using Member = JsonMember<Json>;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    // The deepest nesting of arrays and objects ParseJson accepts.
    static constexpr int kMaxDepth = 256;

    Json() = default;
    Json(const Json&) = default;
    Json(Json&&) noexcept = default;
    Json& operator=(const Json&) = default;
    Json& operator=(Json&&) noexcept = default;
    ~Json();
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    Json(int value) : value_(static_cast<std::int64_t>(value)) {}
    Json(std::int64_t value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    static Json MakeArray() { return Json(Array{}); }
    static Json MakeObject() { return Json(Object{}); }

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Each accessor answers a neutral value (false, 0, "", empty) for a value of another type;
    // AsInt truncates a fractional number and saturates one beyond the 64-bit range.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    // A scalar as text: a string as it is, a number in decimal, true or false; empty for null.
    // Arrays and objects give their compact JSON text.
    std::string AsText() const;

    // The first member of that name, or none (also for a value that is not an object).
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // The member of that name, appended (as null) when missing. The writers below turn a value of
    // another type into an empty object (or array) first.
    Json& operator[](std::string_view key);
    const Json& operator[](std::size_t index) const;
    std::size_t size() const;
    void PushBack(Json value);
    // Appends a member without looking for one of the same name.
    Json& AddMember(std::string key, Json value);

    // Compact text: no blank between tokens, members in their order, standard string escaping.
    std::string Dump() const;

    bool operator==(const Json&) const = default;

  private:
    // Moves every array or object that holds something out of this value's own children into
    // `pending`, so that none of them is freed from inside this value's destructor.
    void TakeNestedContainers(std::vector<Json>& pending);

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_;
};

// A failed parse: why, and where (1-based line and column of the offending character).
struct JsonError {
    std::string message;
    int line = 0;
    int column = 0;
};

// Reads a whole document; text nested deeper than Json::kMaxDepth is refused where it passes the limit.
Result<Json, JsonError> ParseJson(std::string_view text);

// Writes a string as a JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view text);
// The text as it stands inside a JSON string literal, without its quotes.
std::string JsonEscaped(std::string_view text);

}  // namespace platform
