/*
 * Reads the table that ties named buttons, axes and looking around to keys, mouse and pad, and
 * looks names up in it. Key names become SDL scancodes while loading, so the lookups afterwards
 * deal in numbers.
 */
#include "engine/input/bindings.h"

#include <SDL.h>

#include "engine/content/describe.h"

namespace engine {
namespace {

// Null for an unknown name. The pointer leads into the table, so it lasts only as long as the
// entry does. The map compares whole strings, hence the copy.
template <class Binding>
const Binding* FindIn(const std::map<std::string, Binding>& table, std::string_view name) {
    const auto found = table.find(std::string(name));
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

Scancode Scancode::Named(std::string_view name) {
    // SDL gives 0 for a name it does not know, which is also our "no key". The copy ends the text
    // with the zero that SDL needs.
    return {SDL_GetScancodeFromName(std::string(name).c_str())};
}

std::string Scancode::Label() const {
    const auto scancode = static_cast<SDL_Scancode>(code);
    const std::string printed = SDL_GetKeyName(SDL_GetKeyFromScancode(scancode));
    // Keys that the layout gives no name go by their position instead.
    return printed.empty() ? SDL_GetScancodeName(scancode) : printed;
}

void Codec<Scancode>::Read(Scancode& out, const Value& value, Reader& reader) {
    out = Scancode::Named(value.Text());
    reader.Expect(out.code != 0, "the name of a key", value);
}

void ButtonBinding::Describe(Fields<ButtonBinding>& f) {
    f.Field("keys", &ButtonBinding::keys);
    f.Field("mouse", &ButtonBinding::mouse);
    f.Field("control", &ButtonBinding::control);
    f.Field("prompt", &ButtonBinding::prompt);
}

void AxisBinding::Describe(Fields<AxisBinding>& f) {
    f.Required("source", &AxisBinding::source);
    f.Field("scale", &AxisBinding::scale);
    f.Field("negative", &AxisBinding::negative);
    f.Field("positive", &AxisBinding::positive);
}

void LookBinding::Describe(Fields<LookBinding>& f) {
    f.Field("left", &LookBinding::left);
    f.Field("right", &LookBinding::right);
    f.Field("up", &LookBinding::up);
    f.Field("down", &LookBinding::down);
    f.Field("keyStrength", &LookBinding::keyStrength);
    f.Field("mouse", &LookBinding::mouse);
    f.Field("mouseDrag", &LookBinding::mouseDrag);
    f.Field("fingerDrag", &LookBinding::fingerDrag);
}

void Bindings::Describe(Fields<Bindings>& f) {
    f.Field("buttons", &Bindings::buttons);
    f.Field("axes", &Bindings::axes);
    f.Field("look", &Bindings::look);
}

Bindings Bindings::Load() {
    const auto table = LoadAsset<Bindings>("tables/input");
    // Without the table nothing is bound, and every lookup by name finds null.
    return table ? *table : Bindings{};
}

const ButtonBinding* Bindings::FindButton(std::string_view name) const {
    return FindIn(buttons, name);
}

const AxisBinding* Bindings::FindAxis(std::string_view name) const {
    return FindIn(axes, name);
}

}  // namespace engine
