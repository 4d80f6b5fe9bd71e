#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"

namespace engine {

/// One line of typed text. A click gives it the keys, until Return, Escape or a click elsewhere.
class UITextField : public UIControl, public UIArranger {
public:
    static void Describe(Fields<UITextField>& f);

    const std::string& Text() const { return text; }
    /// Raises `onValueChanged` when that is a change.
    void SetText(std::string value);
    bool IsEditing() const { return editing; }
    /// Takes the keys, as a click does.
    void BeginEdit() { OnClick(); }
    void Arrange() override;

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

private:
    void OnClick() override;
    void OnDisable() override;
    void ReadKeys();
    void EndEdit();

    std::string text;
    Ref<UIText> label;
    int characterLimit = 32;
    bool digitsOnly = false;
    bool editing = false;
};

}  // namespace engine
