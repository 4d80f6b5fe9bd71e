#pragma once

#include "engine/ui/widgets/button.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// A menu entry that keys, pad, mouse and touch all work in the same way.
class SelectableButton : public Behaviour, public PointerHandler {
public:
    static void Describe(Fields<SelectableButton>& f);

    void Select();
    void Deselect();
    /// Called each frame while this is the current button.
    virtual void UpdateInput();
    bool OnPointer(PointerAction action, const PointerEvent& event) override;

    Event<> ChoosedEvent;
    bool IsPointerIn = false;
    // Steps through the manager's list; 0 stays.
    int nextUp = -1;
    int nextDown = 1;
    int nextLeft = 0;
    int nextRight = 0;

private:
    Ref<Object> selectedMark;
    Ref<UIButton> _button;
};

using SelectableButtons = std::vector<Ref<SelectableButton>>;

/// Keeps the one list of buttons that can be reached, and the current one among them.
class SelectableButtonManager : public SceneSingleton<SelectableButtonManager> {
public:
    static void Describe(Fields<SelectableButtonManager>& f);

    static int CurrentButtonIndex() { return Instance()->currentButtonIndex; }
    static void SetCurrentButtonIndex(int index) { Instance()->currentButtonIndex = index; }
    static bool ExistButtons();
    /// Appends the buttons and selects the first of them.
    static void SetupButton(const SelectableButtons& list);
    static void RemoveButtons(const SelectableButtons& list);
    /// Steps through the list, wrapping at its ends, past buttons that are not showing.
    static void Change(int next);

    Ref<SelectableButton> CurrentSelectedButton() const;
    void Change(SelectableButton& button);

    SelectableButtons SelectableButtonList;

private:
    void Update() override;
    bool IndexIsInside() const;
    void MoveTo(int index);
    /// A marked button that has gone from the screen, its page turned, hands the mark to the first shown.
    void KeepMarkInSight();
    void Step(int SelectableButton::*direction) const;

    int currentButtonIndex = 0;
};

}  // namespace game
