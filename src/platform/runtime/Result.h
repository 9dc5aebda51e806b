#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

// Why something failed at an edge of the program (a file, the network, the settings, the command
// line), in words fit to show the user or to write to the log.
class Error {
  public:
    explicit Error(std::string message) : message_(std::move(message)) {}

    const std::string& message() const { return message_; }

  private:
    std::string message_;
};

// A value, or the failure that kept it from being made. Operations at the edges return one instead of a
// flag and an out-parameter; TRY and TRY_ASSIGN below pass a failure up in one line. The failure is an
// Error unless a reader has more to say (the line and column of a parse error, for instance).
template <class T, class E = Error>
class [[nodiscard]] Result {
  public:
    template <class U = T>
    requires(std::is_convertible_v<U&&, T> && !std::is_same_v<std::remove_cvref_t<U>, E> &&
             !std::is_same_v<std::remove_cvref_t<U>, Result>) Result(U&& value)
        : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only for a result that is ok.
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // The value, or `fallback` for a failure.
    template <class U>
    T value_or(U&& fallback) const& {
        return ok() ? value() : static_cast<T>(std::forward<U>(fallback));
    }
    template <class U>
    T value_or(U&& fallback) && {
        return ok() ? std::move(*this).value() : static_cast<T>(std::forward<U>(fallback));
    }

    // The failure; only for a result that is not ok.
    const E& error() const& { return std::get<1>(state_); }
    E&& error() && { return std::get<1>(std::move(state_)); }

    // As std::optional compares: equal when ok and holding an equal value.
    template <class U>
    requires(!std::is_same_v<U, Result>) && requires(const T& held, const U& other) {
        { held == other } -> std::convertible_to<bool>;
    }
    friend bool operator==(const Result& result, const U& value) {
        return result.ok() && result.value() == value;
    }

  private:
    std::variant<T, E> state_;
};

// Success with nothing to give, or the failure.
template <class E>
class [[nodiscard]] Result<void, E> {
  public:
    Result() = default;
    Result(E error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }

    const E& error() const& { return *error_; }
    E&& error() && { return *std::move(error_); }

  private:
    std::optional<E> error_;
};

}  // namespace platform

#define PLATFORM_RESULT_CONCAT_INNER(a, b) a##b
#define PLATFORM_RESULT_CONCAT(a, b) PLATFORM_RESULT_CONCAT_INNER(a, b)

// Returns the failure of the expression from the enclosing function, which returns a Result:
//     TRY(files.Overwrite(name, text));
#define TRY(...)                                                                                \
    do {                                                                                        \
        if (auto tryResult_ = (__VA_ARGS__); !tryResult_) return std::move(tryResult_).error(); \
    } while (false)

// Declares a variable holding the expression's value, or returns its failure from the enclosing function:
//     TRY_ASSIGN(const std::string text, files.ReadAll(name));
#define TRY_ASSIGN(declaration, ...)                                            \
    auto PLATFORM_RESULT_CONCAT(tryResult_, __LINE__) = (__VA_ARGS__);          \
    if (!PLATFORM_RESULT_CONCAT(tryResult_, __LINE__))                          \
        return std::move(PLATFORM_RESULT_CONCAT(tryResult_, __LINE__)).error(); \
    declaration = std::move(PLATFORM_RESULT_CONCAT(tryResult_, __LINE__)).value()
