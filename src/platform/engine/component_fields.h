#pragma once
// Fields by name: the public values a component shows to the driver, each with a getter
// and, where it may be set, a setter. A component declares them once, in its constructor
// (so they exist before it first wakes), next to `expose` for its methods:
//
//   field("remainingTime", remainingTime);                  // read and set
//   field("bonusReady", bonusReady, Access::ReadOnly);
//   field("screenCount", [this] { return count(); });      // computed, read only
//
// Kinds: int (int32_t and enums), float, double, bool, string, ref (a Ref<T>, read as the
// path of its target's object) and list (a std::vector, read as its length and by index).
// A value is written as the driver writes stored values: "int 5", "float 1.5",
// "double 0.25", "bool true", "string abc", "ref Canvas/Hud" or "ref none", "list 3".
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/object.h"

namespace vexo {

class Component;

struct FieldRef {
    std::string path; // empty: the ref is empty ("none")
    bool operator==(const FieldRef&) const = default;
};
struct FieldList {
    int32_t length = 0;
    bool operator==(const FieldList&) const = default;
};
using FieldValue = std::variant<int32_t, float, double, bool, std::string, FieldRef, FieldList>;

// Access::ReadOnly or Access::ReadWrite (the default), chosen at compile time so that a
// read-only field makes no setter: a Ref to a type only declared where the field is
// declared can be read, never set.
struct FieldAccess {
    struct ReadWriteTag {};
    struct ReadOnlyTag {};
    static constexpr ReadWriteTag ReadWrite{};
    static constexpr ReadOnlyTag ReadOnly{};
};
template <class A>
concept FieldAccessTag = std::same_as<A, FieldAccess::ReadWriteTag> || std::same_as<A, FieldAccess::ReadOnlyTag>;
enum class FieldWrite { Done, ReadOnly, WrongKind, NoTarget, NoIndex };

// "int", "float", ... of a value.
std::string_view fieldKindName(const FieldValue& value);
// "int 5", "ref none", ...
std::string formatFieldValue(const FieldValue& value);
// A value from a kind word and its text ("ref none" is an empty ref); nullopt when the
// kind is unknown or the text is not one of its values. Lists cannot be written.
std::optional<FieldValue> parseFieldValue(std::string_view kind, std::string_view text);

struct Field {
    std::string name;
    std::function<FieldValue()> read;
    std::function<FieldWrite(const FieldValue&)> write; // empty: read only
    // Lists of readable elements; empty otherwise.
    std::function<std::optional<FieldValue>(size_t)> readAt;
    std::function<FieldWrite(size_t, const FieldValue&)> writeAt;

    FieldWrite set(const FieldValue& value) const { return write ? write(value) : FieldWrite::ReadOnly; }
    FieldWrite setAt(size_t index, const FieldValue& value) const {
        return writeAt ? writeAt(index, value) : FieldWrite::ReadOnly;
    }
};

namespace field_detail {

// What a path names for a Ref field: the first object whose path ends with `path`, or
// its first component that `fits`; nullptr when there is none.
Object* findTarget(const Component& owner, std::string_view path, bool (*fits)(Object&));
std::string targetPath(const Object* target);

template <class T>
struct Traits;

template <class T>
concept Scalar = std::same_as<T, int32_t> || std::same_as<T, float> || std::same_as<T, double> ||
                 std::same_as<T, bool> || std::same_as<T, std::string>;

template <Scalar T>
struct Traits<T> {
    static FieldValue read(const T& v) { return v; }
    static FieldWrite write(T& member, const FieldValue& v, const Component&) {
        const T* given = std::get_if<T>(&v);
        if (!given)
            return FieldWrite::WrongKind;
        member = *given;
        return FieldWrite::Done;
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Traits<T> {
    static FieldValue read(const T& v) { return static_cast<int32_t>(v); }
    static FieldWrite write(T& member, const FieldValue& v, const Component&) {
        const int32_t* given = std::get_if<int32_t>(&v);
        if (!given)
            return FieldWrite::WrongKind;
        member = static_cast<T>(*given);
        return FieldWrite::Done;
    }
};

template <class T>
struct Traits<Ref<T>> {
    static FieldValue read(const Ref<T>& v) { return FieldRef{targetPath(v.object())}; }
    static FieldWrite write(Ref<T>& member, const FieldValue& v, const Component& owner) {
        const FieldRef* given = std::get_if<FieldRef>(&v);
        if (!given)
            return FieldWrite::WrongKind;
        if (given->path.empty()) {
            member = nullptr;
            return FieldWrite::Done;
        }
        Object* target = findTarget(owner, given->path, [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; });
        if (!target)
            return FieldWrite::NoTarget;
        member = dynamic_cast<T*>(target);
        return FieldWrite::Done;
    }
};

template <class T>
concept Readable = requires(const T& v) { Traits<T>::read(v); };

template <class T>
struct Traits<std::vector<T>> {
    static FieldValue read(const std::vector<T>& v) { return FieldList{static_cast<int32_t>(v.size())}; }
};

template <class T, bool Writable>
Field memberField(std::string name, T& member, const Component& owner) {
    Field f;
    f.name = std::move(name);
    f.read = [&member] { return Traits<T>::read(member); };
    if constexpr (requires { typename T::value_type; } && !std::same_as<T, std::string>) {
        using E = typename T::value_type;
        if constexpr (Readable<E>) {
            f.readAt = [&member](size_t i) -> std::optional<FieldValue> {
                if (i >= member.size())
                    return std::nullopt;
                return Traits<E>::read(member[i]);
            };
            // std::vector<bool> hands out proxies, not elements to write through.
            if constexpr (Writable && !std::same_as<E, bool>)
                f.writeAt = [&member, &owner](size_t i, const FieldValue& v) {
                    return i < member.size() ? Traits<E>::write(member[i], v, owner) : FieldWrite::NoIndex;
                };
        }
    } else if constexpr (Writable) {
        f.write = [&member, &owner](const FieldValue& v) { return Traits<T>::write(member, v, owner); };
    }
    return f;
}

template <class Get>
Field computedField(std::string name, Get get) {
    using T = std::invoke_result_t<Get>;
    Field f;
    f.name = std::move(name);
    f.read = [get = std::move(get)] { return Traits<T>::read(get()); };
    return f;
}

template <class Get, class Set>
Field computedField(std::string name, Get get, Set set, const Component& owner) {
    using T = std::invoke_result_t<Get>;
    Field f = computedField(std::move(name), std::move(get));
    f.write = [set = std::move(set), &owner](const FieldValue& v) {
        T value{};
        const FieldWrite result = Traits<T>::write(value, v, owner);
        if (result == FieldWrite::Done)
            set(std::move(value));
        return result;
    };
    return f;
}

} // namespace field_detail

// A member type that a field can show.
template <class T>
concept FieldMember = field_detail::Readable<T>;

} // namespace vexo
