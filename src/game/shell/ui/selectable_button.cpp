/*
 * Lets one shared list of buttons be worked by stick, confirm key and pointer, with a single mark
 * on the current one. SetupButton appends a panel's buttons and marks the first, and RemoveButtons
 * takes them out and gives the mark back to the head of the list. In each Update the manager moves
 * the mark off a hidden button, lets the current button handle confirming, then applies the
 * stick's steps. Pointer events come to the button itself, which asks the manager to make it
 * current.
 */
#include "game/shell/ui/selectable_button.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/input/stick_input_manager.h"

namespace game {
namespace {

// A button on a page of its menu that is not showing, say, is passed over.
bool IsShown(const Ref<SelectableButton>& button) {
    return button && button->Owner().IsActive();
}

}  // namespace

REGISTER_TYPE(SelectableButton);
REGISTER_TYPE(SelectableButtonManager);

void SelectableButton::Describe(Fields<SelectableButton>& f) {
    f.Field("selectedMark", &SelectableButton::selectedMark);
    f.Field("ChoosedEvent", &SelectableButton::ChoosedEvent);
    f.Field("nextUp", &SelectableButton::nextUp);
    f.Field("nextDown", &SelectableButton::nextDown);
    f.Field("nextLeft", &SelectableButton::nextLeft);
    f.Field("nextRight", &SelectableButton::nextRight);
    f.Watch("IsPointerIn", &SelectableButton::IsPointerIn);
}

void SelectableButton::Select() {
    if (selectedMark) selectedMark->SetActive(true);
    // The UIButton is looked up on first use and kept. Both it and the mark are optional.
    if (!_button) _button = GetComponent<UIButton>();
    if (_button) _button->Select();
}

void SelectableButton::Deselect() {
    if (selectedMark) selectedMark->SetActive(false);
}

void SelectableButton::UpdateInput() {
    if (!InputUtility::GetButtonDown_OK(IsPointerIn)) return;
    SoundManager::PlaySound(Sfx::MenuMove);
    ChoosedEvent.Invoke();
}

bool SelectableButton::OnPointer(PointerAction action, const PointerEvent&) {
    if (action == PointerAction::Exit) IsPointerIn = false;
    // A press counts as entering too: the menu may have reopened, or the keys moved on, under a resting
    // mouse.
    if (action != PointerAction::Enter && action != PointerAction::Down) return false;
    const auto manager = SelectableButtonManager::Instance();
    // ExistButtons is also the null check for the manager, so it must stand before the
    // dereference.
    const bool isCurrent =
        SelectableButtonManager::ExistButtons() && manager->CurrentSelectedButton().Get() == this;
    // Entering goes through Change even for the current button, which plays the sound again. A
    // press does so only if the mark has to move, so pressing a button just entered makes no
    // second sound.
    if (manager && (action == PointerAction::Enter || !isCurrent)) manager->Change(*this);
    IsPointerIn = true;
    // Only an entry is reported as taken; a press returns false even when it has moved the mark.
    return action == PointerAction::Enter;
}

void SelectableButtonManager::Describe(Fields<SelectableButtonManager>& f) {
    f.Watch("currentButtonIndex", &SelectableButtonManager::currentButtonIndex);
    f.Watch("SelectableButtonList", &SelectableButtonManager::SelectableButtonList);
    f.Watch("CurrentSelectedButton", &SelectableButtonManager::CurrentSelectedButton);
}

bool SelectableButtonManager::ExistButtons() {
    const auto manager = Instance();
    return manager && !manager->SelectableButtonList.empty();
}

bool SelectableButtonManager::IndexIsInside() const {
    // The index can be set from outside to any value and the list can shrink beneath it, so it is
    // checked before use.
    return currentButtonIndex >= 0 && currentButtonIndex < std::ssize(SelectableButtonList);
}

Ref<SelectableButton> SelectableButtonManager::CurrentSelectedButton() const {
    if (IndexIsInside()) return SelectableButtonList[currentButtonIndex];
    Log("SelectableButtonListの数がおかしい");
    return nullptr;
}

void SelectableButtonManager::SetupButton(const SelectableButtons& list) {
    const auto manager = Instance();
    if (!manager) return;
    // The manager outlives the scenes, and so may still list buttons of an earlier one.
    std::erase(manager->SelectableButtonList, nullptr);
    // A panel opened over another takes the mark, and confirming must press what is marked, not the
    // first button of the panel beneath.
    const int first = static_cast<int>(manager->SelectableButtonList.size());
    // The erase above has removed null entries, so an index inside the list leads to a button
    // here.
    if (!list.empty() && manager->IndexIsInside())
        manager->SelectableButtonList[manager->currentButtonIndex]->Deselect();
    for (const Ref<SelectableButton>& button : list) {
        manager->SelectableButtonList.push_back(button);
        button->Deselect();
    }
    // With two buttons listed and three more added, first is 2 and the new panel's first button
    // becomes current. An empty list puts the index back to 0.
    manager->currentButtonIndex = list.empty() ? 0 : first;
    if (!list.empty()) list.front()->Select();
}

void SelectableButtonManager::RemoveButtons(const SelectableButtons& list) {
    const auto manager = Instance();
    if (!manager) return;
    SelectableButtons& all = manager->SelectableButtonList;
    // The mark is cleared before anything is erased, because the index means nothing once entries
    // shift. Unlike in SetupButton, entries may be null here.
    if (manager->IndexIsInside() && all[manager->currentButtonIndex])
        all[manager->currentButtonIndex]->Deselect();
    // Index 0 matches the front button, which is selected at the end if any remain.
    manager->currentButtonIndex = 0;
    for (const Ref<SelectableButton>& button : list) {
        // The flag is cleared here because a panel that closes under the pointer may bring no Exit
        // event.
        if (button) button->IsPointerIn = false;
        // Only the first match goes, so a button listed twice stays listed once. One that is not
        // listed is passed over.
        if (const auto found = std::ranges::find(all, button); found != all.end()) all.erase(found);
    }
    // Closing one panel must not leave another, which is still open, without a mark.
    if (!all.empty() && all.front()) all.front()->Select();
}

void SelectableButtonManager::Change(int next) {
    if (next == 0 || !ExistButtons()) return;
    SelectableButtonManager& self = *Instance();
    const int count = static_cast<int>(self.SelectableButtonList.size());
    int index = self.currentButtonIndex;
    for (int step = 0; step < count; ++step) {
        // The second modulo brings negative steps back into range: from index 0 of 4 with next =
        // -1, -1 % 4 is -1, plus 4 is 3. Hidden buttons are stepped over by the same stride, and
        // count tries are enough to come round to the start, so the loop ends even if none is
        // showing.
        index = ((index + next) % count + count) % count;
        if (IsShown(self.SelectableButtonList[index])) return self.MoveTo(index);
    }
}

void SelectableButtonManager::KeepMarkInSight() {
    const auto current = CurrentSelectedButton();
    if (!current || IsShown(current)) return;
    const auto shown = std::ranges::find_if(SelectableButtonList, IsShown);
    // With nothing showing, the mark stays where it is and the search is repeated next frame.
    if (shown == SelectableButtonList.end()) return;
    // This changes the mark directly rather than through MoveTo, so no move sound plays for a
    // change the player did not make.
    current->Deselect();
    currentButtonIndex = static_cast<int>(shown - SelectableButtonList.begin());
    (*shown)->Select();
}

void SelectableButtonManager::Change(SelectableButton& button) {
    const auto found = std::ranges::find(SelectableButtonList, Ref<SelectableButton>(button));
    // A button that is not in the list, such as one whose panel was removed, is ignored.
    if (found != SelectableButtonList.end()) MoveTo(static_cast<int>(found - SelectableButtonList.begin()));
}

void SelectableButtonManager::MoveTo(int index) {
    SoundManager::PlaySound(Sfx::MenuMove);
    // The old button must be deselected before the index changes, since CurrentSelectedButton
    // reads that index.
    if (const auto previous = CurrentSelectedButton()) previous->Deselect();
    currentButtonIndex = index;
    if (const auto current = CurrentSelectedButton()) current->Select();
}

void SelectableButtonManager::Step(int SelectableButton::*direction) const {
    if (!ExistButtons()) return;
    // The member pointer picks which of the current button's four steps to use, so each button can
    // set its own layout; a step of 0 ends in Change without effect.
    if (const auto current = CurrentSelectedButton()) Change((*current).*direction);
}

void SelectableButtonManager::Update() {
    if (!ExistButtons()) return;
    // This comes before the input so that a confirm goes to a button on show whenever there is
    // one. Each Step below fetches the current button anew, because confirming may have opened or
    // closed a panel and changed the list.
    KeepMarkInSight();
    if (const auto current = CurrentSelectedButton()) current->UpdateInput();
    if (StickInputManager::IsPressed_LeftStick_Down()) Step(&SelectableButton::nextDown);
    if (StickInputManager::IsPressed_LeftStick_Up()) Step(&SelectableButton::nextUp);
    if (StickInputManager::IsPressed_LeftStick_Left()) Step(&SelectableButton::nextLeft);
    if (StickInputManager::IsPressed_LeftStick_Right()) Step(&SelectableButton::nextRight);
}

}  // namespace game
