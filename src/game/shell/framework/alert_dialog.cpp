/*
 * Shows one message at a time: Show fills the dialog that it finds or makes from the prefab,
 * enabling it turns the menu buttons off, and the OK, Cancel or Menu button destroys it, which
 * turns them on again.
 */
#include "game/shell/framework/alert_dialog.h"

#include "engine/content/describe.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/ui/selectable_button.h"

namespace game {
namespace {

void SetMenusEnabled(bool enabled) {
    // Without a manager there is nothing to switch, and the dialog works all the same.
    if (const auto menus = SelectableButtonManager::Instance()) menus->SetEnabled(enabled);
}

}  // namespace

REGISTER_TYPE(AlertDialog);

void AlertDialog::Describe(Fields<AlertDialog>& f) {
    f.Required("titleLabel", &AlertDialog::titleLabel);
    f.Required("textLabel", &AlertDialog::textLabel);
    f.Action("Dismiss", &AlertDialog::Dismiss);
}

void AlertDialog::Show(const std::string& title, const std::string& text) {
    Ref<AlertDialog> dialog = FindObjectOfType<AlertDialog>();
    if (!dialog) dialog = Instantiate(Prefab::Load("Prefabs/Alert Dialog")).GetComponent<AlertDialog>();
    dialog->titleLabel->SetText(title);
    dialog->textLabel->SetText(text);
}

void AlertDialog::OnEnable() {
    // Remembered so that Update can ignore input for the rest of this frame.
    shownInFrame = Time::FrameCount();
    SetMenusEnabled(false);
}

void AlertDialog::OnDisable() {
    SetMenusEnabled(true);
}

void AlertDialog::Update() {
    if (Time::FrameCount() == shownInFrame) return;  // that press is the one which raised it
    using namespace InputUtility;
    if (GetButtonDown_OK(false) || GetButtonDown_Cancel() || GetButtonDown("Menu")) Dismiss();
}

}  // namespace game
