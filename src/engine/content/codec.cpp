/*
 * Turns content values into engine fields and back for the plain types, and holds the readers that
 * other codecs share for layers, enums, references and lists. PlainCodec passes a field to the
 * Decode or Encode overload for its type, and misfits are reported through the Reader. Encode
 * writes a form that the matching Decode reads, so the two have to change together.
 */
#include "engine/content/codec.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/type_name.h"

namespace engine {
namespace {

constexpr const char* kAxes[] = {"x", "y", "z", "w"};
constexpr const char* kChannels[] = {"r", "g", "b", "a"};

bool IsFiniteNumber(const Value& value) {
    return value.IsNumber() && std::isfinite(value.Number());
}

/// Reads `count` numbers, given in order or by `names`.
bool ReadNumbers(const Value& value, const char* const* names, int count, float* out) {
    const Table& table = value.AsTable();
    // Positional and named numbers may be mixed but must add up to `count`: {1, 2, z = 3} passes
    // for three axes, its third number looked up as "z". A wrong count returns before `out` is
    // touched; a bad number further on leaves the earlier ones written.
    if (std::ssize(table.items) + std::ssize(table.entries) != count) return false;
    for (int i = 0; i < count; ++i) {
        const Value& number = i < std::ssize(table.items) ? table.items[i] : value[names[i]];
        if (!IsFiniteNumber(number)) return false;
        out[i] = static_cast<float>(number.Number());
    }
    return true;
}

Value WriteNumbers(Vec4 numbers, const char* const* names, int count) {
    Table table;
    for (int i = 0; i < count; ++i) table.entries.push_back({names[i], numbers[i]});
    return table;
}

void Decode(bool& out, const Value& value, Reader& reader) {
    if (reader.Expect(value.IsFlag(), "true or false", value)) out = value.Flag();
}

void Decode(int& out, const Value& value, Reader& reader) {
    const double number = value.Number();
    // Infinity equals its own floor, so the bound is what refuses it, and it also keeps the cast
    // in range. NaN fails the floor test; 2.0 passes and 2.5 does not.
    const bool whole = value.IsNumber() && number == std::floor(number) && std::abs(number) <= INT_MAX;
    if (reader.Expect(whole, "a whole number", value)) out = static_cast<int>(number);
}

template <std::floating_point T>
void Decode(T& out, const Value& value, Reader& reader) {
    const bool sound = value.IsNumber() && !std::isnan(value.Number());
    if (reader.Expect(sound, "a number", value)) out = static_cast<T>(value.Number());
}

void Decode(std::string& out, const Value& value, Reader& reader) {
    if (reader.Expect(value.IsText(), "a text", value)) out = value.Text();
}

void Decode(Value& out, const Value& value, Reader&) {
    out = value;
}

template <int Count, class Scalar>
void Decode(glm::vec<Count, Scalar>& out, const Value& value, Reader& reader) {
    // One number fills all four slots first, so 2 gives (2, 2, 2) for a Vec3; a table overwrites
    // the first `Count` slots.
    Vec4 numbers(static_cast<float>(value.Number()));
    if (IsFiniteNumber(value) || ReadNumbers(value, kAxes, Count, &numbers.x)) {
        out = glm::vec<Count, Scalar>(numbers);
    } else {
        reader.Error("expected {} numbers, got {}", Count, value.Summary());
    }
}

void Decode(Quat& out, const Value& value, Reader& reader) {
    // The table test comes first because a lone number would read as a Vec3 with three equal
    // angles.
    if (reader.Expect(value.IsTable(), "three angles", value)) out = Euler(ReadValue<Vec3>(value, reader));
}

void Decode(Color& out, const Value& value, Reader& reader) {
    std::optional<Color> color = Color::Parse(value.Text());
    Vec4 numbers(1);
    // The count decides which attempt fits. With three channels the fourth stays at the 1 set
    // above, so {1, 0, 0} is opaque red.
    if (ReadNumbers(value, kChannels, 4, &numbers.x) || ReadNumbers(value, kChannels, 3, &numbers.x)) {
        color = Color{numbers.x, numbers.y, numbers.z, numbers.w};
    }
    if (reader.Expect(color.has_value(), "a colour", value)) out = *color;
}

void Decode(Curve& out, const Value& value, Reader& reader) {
    out = {};
    if (value.IsNumber()) return out.keys.push_back({0, ReadValue<float>(value, reader)});
    if (!reader.Expect(value.IsTable(), "a curve", value)) return;
    for (const auto& [name, entry] : value.AsTable().entries) {
        name == "smooth" ? Decode(out.smooth, entry, reader) : reader.Error("unknown field \"{}\"", name);
    }
    for (const Value& item : value.Items()) {
        // A bare number would pass as a Vec2 with time and value alike, so each key must be a
        // table.
        if (!reader.Expect(item.IsTable(), "a time and a value", item)) return;
        const auto key = ReadValue<Vec2>(item, reader);
        out.keys.push_back({key.x, key.y});
    }
    // Equal times are allowed: 0, 1, 1 passes and 0, 2, 1 does not.
    if (!std::ranges::is_sorted(out.keys, {}, &Curve::Key::time)) reader.Error("the keys go back in time");
}

void Decode(LayerMask& out, const Value& value, Reader& reader) {
    const Value& except = value["except"];
    // `{except = {...}}` names the layers to leave out: they are gathered like any list and the
    // mask is inverted at the end. The inner list is the one checked, since ExpectList refuses
    // named entries.
    const Value& layers = except.IsNil() ? value : except;
    if (!ExpectList(layers, reader)) return;
    out = {};
    for (const Value& layer : layers.Items()) out = out | LayerMask::Of({ReadLayer(layer, reader)});
    if (!except.IsNil()) out = ~out;
}

Value Encode(const Value& plain) {
    return plain;
}

template <int Count, class Scalar>
Value Encode(glm::vec<Count, Scalar> vector) {
    Vec4 numbers;
    for (int i = 0; i < Count; ++i) numbers[i] = static_cast<float>(vector[i]);
    return WriteNumbers(numbers, kAxes, Count);
}

Value Encode(Quat rotation) {
    return Encode(ToEuler(rotation));
}

Value Encode(Color color) {
    return WriteNumbers(color.ToVec4(), kChannels, 4);
}

Value Encode(const Curve& curve) {
    Table table{.entries = {{"smooth", curve.smooth}}};
    for (const Curve::Key& key : curve.keys) table.items.emplace_back(Table{{key.time, key.value}});
    return table;
}

Value Encode(LayerMask mask) {
    Table table;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (mask.Has(layer)) table.items.emplace_back(layer);
    }
    return table;
}

}  // namespace

// The overloads sit in an unnamed namespace, which argument-dependent lookup does not search, so
// they must be declared above this template to be found.
template <class T>
void PlainCodec<T>::Read(T& out, const Value& value, Reader& reader) {
    Decode(out, value, reader);
}

template <class T>
Value PlainCodec<T>::Write(const T& field) {
    return Encode(field);
}

// The members are defined in this file alone, so each type in PlainField needs its line here, or
// its users fail to link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Vec2Int>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;
template struct PlainCodec<Curve>;
template struct PlainCodec<LayerMask>;
template struct PlainCodec<Value>;

int ReadLayer(const Value& value, Reader& reader) {
    const int layer = value.IsNumber() ? ReadValue<int>(value, reader) : LayerNamed(value.Text());
    if (layer >= 0 && layer < kLayerCount) return layer;
    reader.Error("unknown layer {}", value.Summary());
    return 0;
}

std::optional<int> ReadEnum(const EnumNames& names, const Value& value, Reader& reader) {
    const std::optional<int> number = names.ValueOf(value.Text());
    if (!number) reader.Error("unknown {} {}", names.TypeName(), value.Summary());
    return number;
}

Entity* ReadReference(const Value& value, Reader& reader, Object::TypeTest test, const std::type_info& type) {
    if (value.IsNil() || (value.IsFlag() && !value.Flag())) return nullptr;
    const bool isPath = value.AsTable().kind == "ref";
    if (!reader.Expect(isPath || value.GetKind() == Value::Kind::Entity, "a ref", value)) return nullptr;
    Entity* target = isPath ? reader.Follow(value) : value.AsEntity();
    auto* component = dynamic_cast<Component*>(target);
    // A component that passes the test is taken as it is; otherwise its owner is searched, so a
    // reference to one component can reach another on the same object. Ref's codec casts the
    // result unchecked, so a non-null one must have passed `test`.
    if (component && test && test(*component)) return component;
    Object* object = component ? &component->Owner() : dynamic_cast<Object*>(target);
    if (!object || !test) return object;
    component = object->FindHere(test);
    if (!component) reader.Error("{} has no {}", value.Summary(), TypeName(type));
    return component;
}

bool ExpectList(const Value& value, Reader& reader) {
    const Table& table = value.AsTable();
    // A `ref` is a table with a kind, so the kind test keeps it from passing as a list. An empty
    // table passes.
    return reader.Expect(value.IsTable() && table.entries.empty() && table.kind.empty(), "a list", value);
}

}  // namespace engine
