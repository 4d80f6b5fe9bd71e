/*
 * Edits one line of UTF-8 text while the field is selected. Each layout first ends the edit if the
 * selection has moved, then reads the keys, then refreshes the label. The editing flag and the
 * input's typing mode are switched off together in EndEdit.
 */
#include "engine/ui/widgets/text_field.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) {
    // Continuation bytes have the top bits 10. In "é", C3 A9, only C3 starts a character, so
    // erasing takes both bytes.
    return (byte & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

REGISTER_TYPE(UITextField);

void UITextField::Describe(Fields<UITextField>& f) {
    f.Field("text", &UITextField::text);
    f.Required("label", &UITextField::label);
    f.Field("characterLimit", &UITextField::characterLimit);
    f.Field("digitsOnly", &UITextField::digitsOnly);
    f.Field("onValueChanged", &UITextField::onValueChanged);
    f.Field("onEndEdit", &UITextField::onEndEdit);
    f.Watch("editing", &UITextField::editing);
}

void UITextField::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    onValueChanged.Invoke(text);
}

void UITextField::OnClick() {
    // Selection comes first, since Arrange ends the edit of a field that is not selected.
    Select();
    editing = true;
}

void UITextField::OnDisable() {
    UIControl::OnDisable();
    EndEdit();
}

void UITextField::EndEdit() {
    // Arrange calls this on every layout without selection; clearing the flag first makes the
    // event fire once per edit.
    if (!std::exchange(editing, false)) return;
    Input::SetTyping(false);
    onEndEdit.Invoke(text);
}

void UITextField::ReadKeys() {
    Input::SetTyping(true);
    std::string typed = text;
    for (const char byte : Input::TypedText()) {
        if (!digitsOnly || (byte >= '0' && byte <= '9')) typed += byte;
    }
    const auto backspace = Input::Key("Backspace");
    if (backspace.pressed || backspace.repeated) DropLastCharacter(typed);
    // Counts characters, not bytes, and also trims text that was already too long when editing
    // began.
    while (!typed.empty() && std::ranges::count_if(typed, StartsCharacter) > characterLimit)
        DropLastCharacter(typed);
    // The text is stored before the edit can end, so onEndEdit carries the last keys. Escape keeps
    // the text just as Return does.
    SetText(std::move(typed));
    if (Input::Key("Return").pressed || Input::Key("Escape").pressed) EndEdit();
}

void UITextField::Arrange() {
    if (UIEvents::Selected() != Ref<Object>(Owner())) EndEdit();
    if (editing) ReadKeys();
    const bool showsCaret = editing && Repeat(Time::RealNow(), 1) < 0.6f;
    label->SetText(showsCaret ? text + "|" : text);
}

}  // namespace engine
