#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/content/description.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/layers.h"
#include "engine/core/named_enum.h"

namespace engine {

/// How a field of type `T` is read from content and shown to scripts. A new kind of field specialises
/// this with `Read` and `Write`, and with `Remap` if it holds references.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& out, const Value& value, Reader& reader) {
    Codec<T>::Read(out, value, reader);
}

template <class T>
T ReadValue(const Value& value, Reader& reader) {
    T out{};
    Codec<T>::Read(out, value, reader);
    return out;
}

template <class T>
Value ToValue(const T& field) {
    return Codec<T>::Write(field);
}

template <class T>
void RemapReferences(T& field, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Remap(field, clones); }) Codec<T>::Remap(field, clones);
}

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept PlainField = OneOf<T, bool, int, float, double, std::string, Vec2, Vec3, Vec4, Vec2Int, Quat, Color,
                           Curve, LayerMask, Value>;

/// A vector is `{1, 2, 3}`, `{x = 1, y = 2, z = 3}` or one number for all its axes; a rotation is its
/// Euler angles; a colour is "#RRGGBB", "#RRGGBBAA" or `{r, g, b, a}`.
/// The members are defined in codec.cpp, on a class apart from the constrained form, which clang 14
/// cannot tie their definitions to.
template <class T>
struct PlainCodec {
    static void Read(T& out, const Value& value, Reader& reader);
    static Value Write(const T& field);
};
template <PlainField T>
struct Codec<T> : PlainCodec<T> {};

/// A layer by name or number; 0 after an error.
int ReadLayer(const Value& value, Reader& reader);
std::optional<int> ReadEnum(const EnumNames& names, const Value& value, Reader& reader);
/// `test` is null when the object itself is wanted.
Entity* ReadReference(const Value& value, Reader& reader, Object::TypeTest test, const std::type_info& type);
bool ExpectList(const Value& value, Reader& reader);

template <NamedEnum E>
struct Codec<E> {
    static void Read(E& out, const Value& value, Reader& reader) {
        if (const auto number = ReadEnum(NamesOf(out), value, reader)) out = static_cast<E>(*number);
    }
    static Value Write(E field) { return EnumName(field); }
};

/// `ref "path"`, or `false` for none.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& out, const Value& value, Reader& reader) {
        Object::TypeTest test = nullptr;
        if constexpr (!std::same_as<T, Object>) test = &Object::IsA<T>;
        out = static_cast<T*>(ReadReference(value, reader, test, typeid(T)));
    }
    static Value Write(const Ref<T>& field) { return field.GetHandle(); }
    static void Remap(Ref<T>& field, const CloneMap& clones) {
        const auto clone = clones.find(field.Get());
        if (clone != clones.end()) field = static_cast<T*>(clone->second);
    }
};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(List& out, const Value& value, Reader& reader) {
        if (!ExpectList(value, reader)) return;
        const std::vector<Value>& items = value.Items();
        if constexpr (requires { out.clear(); }) out = List(items.size());
        if (items.size() != out.size()) return reader.Error("expected {} items", out.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const Reader::Step step(reader, i);
            out[i] = ReadValue<Item>(items[i], reader);
        }
    }
    static Value Write(const List& field) {
        Table table;
        for (const auto& item : field) table.items.push_back(ToValue<Item>(item));
        return table;
    }
    static void Remap(List& field, const CloneMap& clones) {
        if constexpr (!std::is_scalar_v<Item>) {
            for (Item& item : field) RemapReferences(item, clones);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, size_t Size>
struct Codec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {};

/// Keyed by text or by the names of an enum.
template <class Key, class T>
struct Codec<std::map<Key, T>> {
    static void Read(std::map<Key, T>& out, const Value& value, Reader& reader) {
        if (!reader.Expect(value.IsTable() && value.Items().empty(), "a table of names", value)) return;
        out.clear();
        for (const auto& [name, item] : value.AsTable().entries) {
            const Reader::Step step(reader, name);
            ReadValue(out[ReadValue<Key>(name, reader)], item, reader);
        }
    }
    static Value Write(const std::map<Key, T>& field) {
        Table table;
        for (const auto& [key, item] : field) table.entries.push_back({ToValue(key).Text(), ToValue(item)});
        return table;
    }
    static void Remap(std::map<Key, T>& field, const CloneMap& clones) {
        for (auto& [key, item] : field) RemapReferences(item, clones);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& out, const Value& value, Reader& reader) {
        out = ReadValue<T>(value, reader);
    }
    static Value Write(const std::optional<T>& field) { return field ? ToValue(*field) : Value(); }
    static void Remap(std::optional<T>& field, const CloneMap& clones) {
        if (field) RemapReferences(*field, clones);
    }
};

}  // namespace engine
