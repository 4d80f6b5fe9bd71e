/*
 * Brings sets of menu buttons into and out of the reach of keys and pad by handing a set's button
 * list to SelectableButtonManager. Setup fills the list when needed and registers it, and
 * ClearButtons takes the same list out again. One kind of set also shows and hides its own panel,
 * while the other only tracks whether it is open. FocusOnShow drives a panel from its enable
 * event, clearing first and registering after an optional wait.
 */
#include "game/shell/ui/selectable_panels.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace game {
namespace {

/// The rows that the settings panel adds by itself, and which so do not count as a designer's list.
constexpr size_t kBuiltRows = 2;

}  // namespace

REGISTER_TYPE(SelectableButtonSet);
REGISTER_TYPE(SelectableButtonParent);
REGISTER_TYPE(SelectableButtonGroup);
REGISTER_TYPE(FocusOnShow);

void SelectableButtonSet::Describe(Fields<SelectableButtonSet>& f) {
    f.Field("SelectableButtonList", &SelectableButtonSet::SelectableButtonList);
    f.Field("acitvateWhenStart", &SelectableButtonSet::acitvateWhenStart);
    f.Watch("IsOpen", &SelectableButtonSet::IsOpen);
    f.Action("Open", &SelectableButtonSet::Open);
    f.Action("Close", &SelectableButtonSet::Close);
    f.Action("ClearButtons", &SelectableButtonSet::ClearButtons);
}

void SelectableButtonParent::Describe(Fields<SelectableButtonParent>& f) {
    f.Action("Setup", &SelectableButtonParent::Setup);
}

// Looked up on first use and then kept. The cache is mutable because the const IsOpen comes
// through here too.
CanvasGroup& SelectableButtonParent::Group() const {
    if (!_CanvasGroup) _CanvasGroup = GetComponent<CanvasGroup>();
    return *_CanvasGroup;
}

void SelectableButtonParent::SetActive(bool open) {
    Owner().SetActive(open);
    Group().SetShown(open);
    open ? Setup() : ClearButtons();
}

// The search runs only while the list is empty, so buttons added below the panel after the first
// Setup are not picked up.
void SelectableButtonParent::Setup() {
    if (SelectableButtonList.empty())
        SelectableButtonList = Owner().GetComponentsInChildren<SelectableButton>();
    SelectableButtonManager::SetupButton(SelectableButtonList);
}

// The panel must carry a SelectableButtonParent, since the result is used unchecked.
void FocusButtonsOf(const Object& panel) {
    const auto buttons = panel.GetComponent<SelectableButtonParent>();
    buttons->ClearButtons();  // in case it was showing already
    buttons->Setup();
}

void FocusOnShow::Describe(Fields<FocusOnShow>& f) {
    f.Field("after", &FocusOnShow::after);
}

void FocusOnShow::OnEnable() {
    if (after <= 0) return FocusButtonsOf(Owner());
    // Cleared at once, not just when the wait ends: with `after` at 0.5, buttons already
    // registered would otherwise stay in reach for that half second.
    GetComponent<SelectableButtonParent>()->ClearButtons();  // in case it was showing already
    AfterReal(after, [this] { FocusButtonsOf(Owner()); });
}

// Leaves the object's own active state alone, so isOpen is the only record of being open.
void SelectableButtonGroup::SetActive(bool open) {
    open ? Setup() : ClearButtons();
    isOpen = open;
}

void SelectableButtonGroup::Setup() {
    SelectableButtons& list = SelectableButtonList;
    // A list of exactly kBuiltRows entries still gets the child buttons, appended behind those
    // two. Any other non-empty list is used as it stands.
    if (list.empty() || list.size() == kBuiltRows) {
        std::ranges::copy(Owner().GetComponentsInChildren<SelectableButton>(), std::back_inserter(list));
    }
    const auto language =
        std::ranges::find(list, "Language", [](const auto& row) { return row->Owner().Name(); });
    // Hidden and also erased, so that the selection cannot land on a row that is not on screen.
    if (language != list.end()) {
        (*language)->Owner().SetActive(false);
        list.erase(language);
    }
    SelectableButtonManager::SetupButton(list);
}

}  // namespace game
