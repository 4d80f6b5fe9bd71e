#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

/// How a `T` is kept in a save file. Nothing that is read is trusted: `Read` leaves `out` as it was, and
/// answers false, when the value does not fit.
template <class T>
struct Stored;

template <class T>
Value ToStored(const T& value) {
    return Stored<T>::Write(value);
}

template <class T>
T FromStored(const Value& stored, T defaultValue) {
    Stored<T>::Read(defaultValue, stored);
    return defaultValue;
}

template <>
struct Stored<bool> {
    static Value Write(bool value) { return value; }
    static bool Read(bool& out, const Value& stored) {
        if (stored.IsFlag()) out = stored.Flag();
        return stored.IsFlag();
    }
};

template <>
struct Stored<std::string> {
    static Value Write(const std::string& value) { return value; }
    static bool Read(std::string& out, const Value& stored) {
        if (stored.IsText()) out = stored.Text();
        return stored.IsText();
    }
};

template <class T>
requires std::same_as<T, int> || std::same_as<T, float>
struct Stored<T> {
    static Value Write(T value) { return static_cast<double>(value); }
    static bool Read(T& out, const Value& stored) {
        const double number = stored.Number();
        const bool fits = stored.IsNumber() && number >= std::numeric_limits<T>::lowest() &&
                          number <= std::numeric_limits<T>::max() &&
                          (std::same_as<T, float> || number == std::floor(number));
        if (fits) out = static_cast<T>(number);
        return fits;
    }
};

template <NamedEnum E>
struct Stored<E> {
    static Value Write(E value) { return EnumName(value); }
    static bool Read(E& out, const Value& stored) {
        const std::optional<int> number = NamesOf(out).ValueOf(stored.Text());
        if (number) out = static_cast<E>(*number);
        return number.has_value();
    }
};

inline bool IsStoredList(const Value& stored) {
    return stored.IsTable() && stored.AsTable().entries.empty();
}

template <class List>
Value ToStoredList(const List& list) {
    Table table;
    for (const auto& item : list) table.items.push_back(ToStored<typename List::value_type>(item));
    return table;
}

/// Items that do not fit are dropped.
template <class T>
struct Stored<std::vector<T>> {
    static Value Write(const std::vector<T>& list) { return ToStoredList(list); }
    static bool Read(std::vector<T>& out, const Value& stored) {
        if (!IsStoredList(stored)) return false;
        out.clear();
        for (const Value& item : stored.Items()) {
            if (T read{}; Stored<T>::Read(read, item)) out.push_back(std::move(read));
        }
        return true;
    }
};

/// A stored list of another length is cut, or padded from the default.
template <class T, size_t Size>
struct Stored<std::array<T, Size>> {
    static Value Write(const std::array<T, Size>& list) { return ToStoredList(list); }
    static bool Read(std::array<T, Size>& out, const Value& stored) {
        const std::vector<Value>& items = stored.Items();
        for (size_t i = 0; i < Size && i < items.size(); ++i) Stored<T>::Read(out[i], items[i]);
        return IsStoredList(stored);
    }
};

/// A list of key and value pairs, since a key may be a record. Pairs that do not fit are dropped.
template <class Key, class T>
struct Stored<std::map<Key, T>> {
    static Value Write(const std::map<Key, T>& map) {
        Table table;
        for (const auto& [key, item] : map)
            table.items.emplace_back(Table{.items = {ToStored(key), ToStored(item)}});
        return table;
    }
    static bool Read(std::map<Key, T>& out, const Value& stored) {
        if (!IsStoredList(stored)) return false;
        out.clear();
        for (const Value& pair : stored.Items()) {
            Key key{};
            T item{};
            const std::vector<Value>& halves = pair.Items();
            if (halves.size() == 2 && Stored<Key>::Read(key, halves[0]) && Stored<T>::Read(item, halves[1]))
                out[key] = item;
        }
        return true;
    }
};

template <>
struct Stored<Color> {
    static Value Write(Color color) { return ToStored(std::array{color.r, color.g, color.b, color.a}); }
    static bool Read(Color& out, const Value& stored) {
        const auto [r, g, b, a] = FromStored(stored, std::array{out.r, out.g, out.b, out.a});
        out = {r, g, b, a};
        return IsStoredList(stored);
    }
};

namespace detail {

template <class T>
struct RecordWriter {
    void Field(const char* name, auto member) { table.entries.push_back({name, ToStored(record.*member)}); }

    const T& record;
    Table table{};
};

template <class T>
struct RecordReader {
    template <class M, class Base>
    void Field(const char* name, M Base::*member) {
        if (!Stored<M>::Read(record.*member, stored[name])) whole = false;
    }

    T& record;
    const Value& stored;
    bool whole = true;
};

}  // namespace detail

/// A record lists its members: `static void SavedFields(auto& f) { f.Field("Volume", &Settings::Volume); }`.
/// It is the one kind that can be read in part: members that do not fit keep their defaults.
template <class T>
requires requires(detail::RecordWriter<T>& f) {
    T::SavedFields(f);
}
struct Stored<T> {
    static Value Write(const T& record) {
        detail::RecordWriter<T> writer{record};
        T::SavedFields(writer);
        return std::move(writer.table);
    }
    static bool Read(T& out, const Value& stored) {
        detail::RecordReader<T> reader{out, stored};
        T::SavedFields(reader);
        return reader.whole;
    }
};

}  // namespace engine
