#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"

namespace engine {

/// Shows one of several texts. A click opens `list`, in which a copy of `item` stands for each of them.
class UIDropdown : public UIControl {
public:
    static void Describe(Fields<UIDropdown>& f);

    int GetValue() const { return value; }
    /// Raises `onValueChanged` when that is a change.
    void SetValue(int index);
    /// The option after the shown one, or the first after the last: a dropdown's step for keys and pad.
    void Next();
    void Show();
    void Hide();

    std::vector<std::string> options;
    Ref<UIText> caption;
    Event<int> onValueChanged;

private:
    void OnEnable() override;
    void OnClick() override;
    void ShowCaption();

    int value = 0;
    Ref<Object> list;
    Ref<Object> item;  // an inactive button with a label
    std::vector<Ref<Object>> items;
};

}  // namespace engine
