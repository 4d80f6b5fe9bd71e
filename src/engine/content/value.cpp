/*
 * Manages the storage behind Value, where the kind tells which union member is alive: the number
 * or the shared pointer. Copies of a text, table or entity share one payload, while flags and
 * numbers are copied in place. Share brings the pointer to life and Reset ends it, so the kind and
 * the live member must change together.
 */
#include "engine/content/value.h"

#include <fmt/core.h>

namespace engine {

Value::Value(std::string text) : kind(Kind::Text) {
    Share(std::make_shared<std::string>(std::move(text)));
}

Value::Value(Table table) : kind(Kind::Table) {
    Share(std::make_shared<Table>(std::move(table)));
}

Value::Value(Handle entity) {
    if (!entity.Get()) return;
    kind = Kind::Entity;
    Share(std::make_shared<Handle>(entity));
}

Value::Value(const Value& other) : kind(other.kind) {
    if (Shares()) {
        Share(other.payload);
    } else {
        number = other.number;
    }
}

Value::Value(Value&& other) noexcept : kind(other.kind) {
    if (!Shares()) {
        number = other.number;
        return;
    }
    Share(std::move(other.payload));
    // A moved-from text, table or entity becomes nil, whereas a moved-from flag or number keeps
    // its value.
    other.Reset();
}

// Through a copy, since `other` may lie inside what this one holds.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    // The contents are taken out before Reset, which may free the table that `other` lies in.
    Value taken(std::move(other));
    Reset();
    new (this) Value(std::move(taken));
    return *this;
}

Value::~Value() {
    Reset();
}

void Value::Share(std::shared_ptr<const void> shared) {
    // Constructs in raw storage without ending what was there, so no payload may be alive at this
    // point.
    new (&payload) std::shared_ptr<const void>(std::move(shared));
}

void Value::Reset() noexcept {
    // The kind must still describe the old contents here, or the payload would never be released.
    if (Shares()) payload.~shared_ptr();
    kind = Kind::Nil;
    number = 0;
}

const std::string& Value::Text() const {
    static const std::string kEmpty;
    return IsText() ? *static_cast<const std::string*>(payload.get()) : kEmpty;
}

const Table& Value::AsTable() const {
    static const Table kEmpty;
    return IsTable() ? *static_cast<const Table*>(payload.get()) : kEmpty;
}

Entity* Value::AsEntity() const {
    return kind == Kind::Entity ? static_cast<const Handle*>(payload.get())->Get() : nullptr;
}

const std::vector<Value>& Value::Items() const {
    return AsTable().items;
}

// The first entry of that name wins. A missing name, or a value that is not a table, gives nil, so
// look-ups can be chained: in `v["a"]["b"]` a missing "a" simply ends in nil.
const Value& Value::operator[](std::string_view name) const {
    static const Value kNil;
    for (const Table::Entry& entry : AsTable().entries) {
        if (entry.name == name) return entry.value;
    }
    return kNil;
}

std::string Value::Summary() const {
    switch (kind) {
        case Kind::Nil: return "nothing";
        case Kind::Flag: return Flag() ? "true" : "false";
        case Kind::Number: return fmt::format("{}", number);
        case Kind::Text: return fmt::format("\"{}\"", Text());
        case Kind::Entity: return "an object or component";
        case Kind::Table: break;
    }
    const Table& table = AsTable();
    return table.kind.empty() ? "a table" : fmt::format("{} \"{}\"", table.kind, table.name);
}

}  // namespace engine
