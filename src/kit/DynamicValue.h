#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <any>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace Quorv::GamedevKit::DataStructures {

// One loosely typed value of a DynamicDictionary: none, or a value boxed with
// its exact type.
//
// Storing: text (std::string, string literals, std::string_view) is stored as
// std::string; nullptr and an empty std::optional as none; an object pointer as
// a reference that remembers its type; every other type as itself. Booleans,
// every integer width, float, double, text, glm::vec2/3/4, text arrays,
// Sequence and references are held inline, so storing them again allocates
// nothing beyond what the text itself needs; other types go into std::any.
//
// Strict reads (As<T>) want exactly the stored type: a stored int64 is not an
// int. A pointer type reads a stored pointer of that class or of a class
// derived from it, and reads none as nullptr; std::optional<T> reads none as
// nullopt. Anything else throws std::invalid_argument.
//
// Conversions (ToFloat, ToInt) accept any number, a boolean (1 or 0), none (0)
// and text holding a number (C locale). ToInt rounds halves to the even
// neighbour and throws std::overflow_error outside 32 bits; its text must hold
// an integer. Unsuitable values throw std::invalid_argument.
class DynamicValue {
public:
    using Sequence = std::vector<DynamicValue>; // what a parsed JSON array becomes

    DynamicValue() = default; // none
    template <typename T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, DynamicValue>) explicit DynamicValue(T &&value) {
        Assign(std::forward<T>(value));
    }

    // Replaces the value; an alternative of the same type is assigned in place.
    template <typename T> void Assign(T &&value);

    template <typename T> T As() const;

    bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }

    float ToFloat() const;
    std::int32_t ToInt() const;

    // Text form of one element: a number in decimal, text as itself, a
    // boolean as true/false, none as empty text.
    std::string ToText() const;

    // Each element of a stored Sequence (or text array) in its text form.
    void ToStringArray(std::vector<std::string> &texts) const;

    // What is stored, for messages: "int64", "text", "vec3", …
    std::string_view KindName() const;

private:
    // An erased object pointer. Reading it as a base class rethrows it and lets
    // the language's handler matching do the up-cast: the one portable way to
    // convert an erased pointer to an arbitrary base. That path is slow, so hot
    // paths read the exact stored type, which is a plain comparison.
    struct Reference {
        void *pointer = nullptr;
        const std::type_info *type = nullptr; // of the stored pointer type, cv included
        void (*rethrow)(void *) = nullptr;
    };

    using Storage =
        std::variant<std::monostate, bool, signed char, unsigned char, short, unsigned short, int, unsigned int, long,
                     unsigned long, long long, unsigned long long, float, double, std::string, glm::vec2, glm::vec3,
                     glm::vec4, std::vector<std::string>, Sequence, Reference, std::any>;

    template <typename U, typename V> struct IsAlternativeOf;
    template <typename U, typename... Ts>
    struct IsAlternativeOf<U, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<U, Ts> || ...)> {};
    template <typename U> static constexpr bool IsInline = IsAlternativeOf<U, Storage>::value;

    template <typename U> struct IsOptional : std::false_type {};
    template <typename U> struct IsOptional<std::optional<U>> : std::true_type {};

    template <typename U> using Pointee = std::remove_cv_t<std::remove_pointer_t<U>>;
    template <typename U>
    static constexpr bool IsCharPointer = std::conjunction_v<std::is_pointer<U>, std::is_same<Pointee<U>, char>>;
    template <typename U>
    static constexpr bool IsCharArray =
        std::conjunction_v<std::is_array<U>, std::is_same<std::remove_cv_t<std::remove_extent_t<U>>, char>>;
    template <typename U>
    static constexpr bool IsText =
        std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view> || IsCharPointer<U> || IsCharArray<U>;
    template <typename U>
    static constexpr bool IsObjectPointer =
        std::conjunction_v<std::is_pointer<U>, std::is_object<std::remove_pointer_t<U>>> && !IsCharPointer<U>;

    template <typename U> void Store(U value) {
        if (auto *current = std::get_if<U>(&_value)) {
            *current = std::move(value);
        } else {
            _value.template emplace<U>(std::move(value));
        }
    }

    template <typename U, typename V> struct IndexIn;
    template <typename U, typename... Ts> struct IndexIn<U, std::variant<Ts...>> {
        static constexpr std::size_t value = [] {
            constexpr bool matches[] = {std::is_same_v<U, Ts>...};
            std::size_t i = 0;
            while (!matches[i]) ++i;
            return i;
        }();
    };

    // The name a message shows for a requested type.
    template <typename U> static std::string_view NameOf() {
        if constexpr (IsObjectPointer<U>) {
            return "pointer";
        } else if constexpr (IsInline<U>) {
            return KindNameAt(IndexIn<U, Storage>::value);
        } else {
            return typeid(U).name();
        }
    }

    static std::string_view KindNameAt(std::size_t index);

    template <typename P> P ReadReference() const;

    [[noreturn]] void ThrowTypeError(std::string_view wanted) const;

    Storage _value;
};

template <typename T> void DynamicValue::Assign(T &&value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, DynamicValue>) {
        _value = std::forward<T>(value)._value;
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        _value.template emplace<std::monostate>();
    } else if constexpr (IsOptional<U>::value) {
        if (value.has_value()) {
            Assign(*std::forward<T>(value));
        } else {
            _value.template emplace<std::monostate>();
        }
    } else if constexpr (IsText<U>) {
        if (auto *current = std::get_if<std::string>(&_value)) {
            current->assign(std::string_view(value));
        } else {
            _value.template emplace<std::string>(std::string_view(value));
        }
    } else if constexpr (IsObjectPointer<U>) {
        Reference reference;
        reference.pointer = const_cast<void *>(static_cast<const volatile void *>(value));
        reference.type = &typeid(U);
        reference.rethrow = [](void *pointer) { throw static_cast<U>(pointer); };
        Store(reference);
    } else if constexpr (IsInline<U>) {
        Store<U>(std::forward<T>(value));
    } else {
        Store(std::any(U(std::forward<T>(value))));
    }
}

template <typename T> T DynamicValue::As() const {
    using U = std::remove_cv_t<T>;
    static_assert(!std::is_reference_v<T>, "read a value, not a reference");
    static_assert(!IsCharPointer<U> && !std::is_same_v<U, std::string_view>, "text reads back as std::string");
    if constexpr (std::is_same_v<U, DynamicValue>) {
        return *this;
    } else if constexpr (IsOptional<U>::value) {
        if (IsNone()) return std::nullopt;
        return U(As<typename U::value_type>());
    } else if constexpr (IsObjectPointer<U>) {
        if (IsNone()) return nullptr;
        return ReadReference<U>();
    } else if constexpr (IsInline<U> && !std::is_same_v<U, std::any>) {
        if (const auto *stored = std::get_if<U>(&_value)) return *stored;
        ThrowTypeError(NameOf<U>());
    } else {
        if (const auto *boxed = std::get_if<std::any>(&_value)) {
            if (const auto *stored = std::any_cast<U>(boxed)) return *stored;
        }
        ThrowTypeError(NameOf<U>());
    }
}

template <typename P> P DynamicValue::ReadReference() const {
    const auto *reference = std::get_if<Reference>(&_value);
    if (reference == nullptr) ThrowTypeError(NameOf<P>());
    if (*reference->type == typeid(P)) return static_cast<P>(reference->pointer);
    try {
        reference->rethrow(reference->pointer);
    } catch (P base) {
        return base;
    } catch (...) {}
    ThrowTypeError(NameOf<P>());
}

} // namespace Quorv::GamedevKit::DataStructures
