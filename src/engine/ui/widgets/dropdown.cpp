/*
 * Keeps an index into `options` and shows that text as the caption. Opening the list builds one
 * button for each option from the template, and closing it destroys them, so changed options
 * appear at the next opening. Picks, Next and outside callers all go through SetValue.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/content/describe.h"

namespace engine {

REGISTER_TYPE(UIDropdown);

void UIDropdown::Describe(Fields<UIDropdown>& f) {
    f.Field("options", &UIDropdown::options);
    f.Field("value", &UIDropdown::value);
    f.Required("caption", &UIDropdown::caption);
    f.Required("list", &UIDropdown::list);
    f.Required("item", &UIDropdown::item);
    f.Field("onValueChanged", &UIDropdown::onValueChanged);
    f.Action("SetValue", &UIDropdown::SetValue);
    f.Action("Next", &UIDropdown::Next);
    f.Action("Hide", &UIDropdown::Hide);
}

void UIDropdown::Next() {
    // The check also avoids a remainder by zero. With three options, 2 leads to 3 % 3 = 0.
    if (!options.empty()) SetValue((value + 1) % std::ssize(options));
}

void UIDropdown::SetValue(int index) {
    if (index == value || index < 0 || index >= std::ssize(options)) return;
    value = index;
    ShowCaption();
    onValueChanged.Invoke(value);
}

void UIDropdown::ShowCaption() {
    // A loaded value may lie outside the options; the caption then stays as it was.
    if (value >= 0 && value < std::ssize(options)) caption->SetText(options[value]);
}

void UIDropdown::OnEnable() {
    Hide();
    ShowCaption();
}

void UIDropdown::OnClick() {
    list->ActiveSelf() ? Hide() : Show();
}

void UIDropdown::Show() {
    // Clears the copies of an earlier Show, or a second call would list each option twice.
    Hide();
    list->SetActive(true);
    for (int index = 0; index < std::ssize(options); ++index) {
        Object& choice = Instantiate(*item, item->Parent());
        choice.SetName(fmt::format("Option {}", index));
        choice.SetActive(true);
        choice.GetComponentInChildren<UIText>()->SetText(options[index]);
        choice.GetComponent<UIButton>()->onClick.Add(*this, [this, index] {
            // The list is closed before listeners hear of the new value.
            Hide();
            SetValue(index);
        });
        items.emplace_back(choice);
    }
}

void UIDropdown::Hide() {
    for (const Ref<Object>& choice : std::exchange(items, {})) Destroy(choice);
    list->SetActive(false);
}

}  // namespace engine
