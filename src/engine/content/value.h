#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

struct Table;

/// A piece of a description, free of Lua: nothing, a flag, a number, a text, a table or an entity.
/// Tables are shared and never change. Asking for the wrong kind gives an empty or zero answer.
class Value {
public:
    enum class Kind { Nil, Flag, Number, Text, Table, Entity };

    Value() noexcept : number(0) {}
    Value(bool flag) : kind(Kind::Flag), number(flag) {}
    Value(double value) : kind(Kind::Number), number(value) {}
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();
    Value(int value) : Value(static_cast<double>(value)) {}
    Value(std::string text);
    Value(const char* text) : Value(std::string(text)) {}
    Value(Table table);
    /// An empty handle gives nil.
    Value(Handle entity);

    Kind GetKind() const { return kind; }
    bool IsNil() const { return kind == Kind::Nil; }
    bool IsFlag() const { return kind == Kind::Flag; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsTable() const { return kind == Kind::Table; }

    bool Flag() const { return IsFlag() && number != 0; }
    double Number() const { return IsNumber() ? number : 0; }
    const std::string& Text() const;
    const Table& AsTable() const;
    Entity* AsEntity() const;
    /// A table's list part.
    const std::vector<Value>& Items() const;
    /// A table's named entry, or nil.
    const Value& operator[](std::string_view name) const;

    /// A few words on what this is, for error messages.
    std::string Summary() const;

private:
    /// Texts, tables and entities are shared; the rest are held in place.
    bool Shares() const { return kind == Kind::Text || kind == Kind::Table || kind == Kind::Entity; }
    void Share(std::shared_ptr<const void> shared);
    void Reset() noexcept;

    // A description holds millions of these, most of them numbers: a number and a shared part take the same
    // room.
    Kind kind = Kind::Nil;
    union {
        double number;
        std::shared_ptr<const void> payload;
    };
};

struct Table {
    struct Entry {
        std::string name;
        Value value;
    };

    std::vector<Value> items{};
    std::vector<Entry> entries{};  // sorted by name when they come from Lua
    /// What the prelude's constructors put in `__kind` and `__name`: for `object "Hamster" {}` these are
    /// "object" and "Hamster". Empty for a plain table.
    std::string kind{};
    std::string name{};
};

}  // namespace engine
