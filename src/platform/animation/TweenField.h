#pragma once

#include "platform/scene/FieldCodec.h"

#include <type_traits>

namespace platform {

template <class Member>
struct TweenFieldMember;
template <class R, class V>
struct TweenFieldMember<V R::*> {
    using Record = R;
    using Value = V;
};

// A public field of a tweener, as callers see it: it reads and writes like the value itself, which
// lives in the tweener's record, wherever that is at the time (in the tweener while it is idle, in the
// driver's arrays while it runs). `OnWrite`, a member function of the record, runs after every write:
// a field whose value the driver has resolved uses it to drop what it resolved.
template <auto Member, auto OnWrite = nullptr>
class TweenField {
    using Record = typename TweenFieldMember<decltype(Member)>::Record;

  public:
    using value_type = typename TweenFieldMember<decltype(Member)>::Value;

    // `record` is the owner's pointer to its record; the field follows it when the record moves.
    explicit TweenField(Record* const& record) : record_(&record) {}
    TweenField(const TweenField&) = delete;

    TweenField& operator=(const value_type& value) {
        Record& record = **record_;
        record.*Member = value;
        // Asked of the type, not the value: a member pointer compared with nullptr is not a constant
        // expression under GCC's undefined-behaviour sanitizer.
        if constexpr (!std::is_null_pointer_v<decltype(OnWrite)>) (record.*OnWrite)();
        return *this;
    }
    // Copies the value, as assigning one plain field to another would.
    TweenField& operator=(const TweenField& other) { return *this = other.value(); }

    const value_type& value() const { return (*record_)->*Member; }
    operator const value_type&() const { return value(); }
    const value_type* operator->() const { return &value(); }

    template <class U>
    requires(!std::is_base_of_v<TweenField, U>) && requires(const value_type& v, const U& u) {
        { v == u } -> std::convertible_to<bool>;
    }
    friend bool operator==(const TweenField& field, const U& other) { return field.value() == other; }

  private:
    Record* const* record_;
};

// Scene data sets the value the field stands for.
template <auto Member, auto OnWrite>
struct FieldCodec<TweenField<Member, OnWrite>> {
    using Field = TweenField<Member, OnWrite>;
    using Value = typename Field::value_type;

    static ValueBinder<Field> Compile(const Json& json, CompileContext& context) {
        ValueBinder<Value> binder = FieldCodec<Value>::Compile(json, context);
        if (!binder) return {};
        return [binder = std::move(binder)](Field& field, const BindContext& bind) {
            Value value = field.value();
            binder(value, bind);
            field = value;
        };
    }
};

}  // namespace platform
