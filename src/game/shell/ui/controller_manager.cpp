/*
 * Keeps the button hints on screen in step with one current controller family. Hints and dropdowns
 * join the manager's lists when enabled and leave when disabled, and ChangeCTRL passes a new
 * family to both lists. The family comes from a dropdown's choice or, if followsPads is set, from
 * the connected pads whenever their number changes. The manager also notes when the mouse last
 * moved, for IsMovedMouse.
 */
#include "game/shell/ui/controller_manager.h"

#include "engine/content/describe.h"
#include "engine/input/input.h"

namespace game {
namespace {

constexpr float kMouseRestsAfter = 0.1f;

// The order of the pads decides, and pads of other styles are skipped: an unknown pad followed by
// a Switch one gives Switch. With no known pad the result is KEYBOARD.
CTRLType FirstKnownFamily(const std::vector<PadInfo>& pads) {
    for (const PadInfo& pad : pads) {
        if (pad.style == PadStyle::Xbox) return CTRLType::XBOX;
        if (pad.style == PadStyle::PlayStation) return CTRLType::PS4;
        if (pad.style == PadStyle::Switch) return CTRLType::Switch;
    }
    return CTRLType::KEYBOARD;
}

// The manager keeps a list of each kind of hint on screen; one that joins shows the current family at once.
template <class Hint>
void Join(std::vector<Ref<Hint>> ControllerManager::*list, Hint& hint) {
    const auto manager = ControllerManager::Instance();
    // Without a manager the hint is not listed and keeps the look it has.
    if (!manager) return;
    ((*manager).*list).emplace_back(&hint);
    hint.ChangeCTRL(manager->CurrentCTRL);
}

template <class Hint>
void Leave(std::vector<Ref<Hint>> ControllerManager::*list, Hint& hint) {
    if (const auto manager = ControllerManager::Instance()) std::erase((*manager).*list, &hint);
}

}  // namespace

REGISTER_TYPE(ControllerTypeUGUI);
REGISTER_TYPE(ControllerDropDown);
REGISTER_TYPE(ControllerManager);

void ControllerTypeUGUI::Describe(Fields<ControllerTypeUGUI>& f) {
    f.Field("UGUIs", &ControllerTypeUGUI::UGUIs);
}

void ControllerTypeUGUI::OnEnable() {
    Join(&ControllerManager::ControllerTypeUGUIs, *this);
}

void ControllerTypeUGUI::OnDisable() {
    Leave(&ControllerManager::ControllerTypeUGUIs, *this);
}

void ControllerTypeUGUI::Start() {
    // A wrong count is only logged. ChangeCTRL stays within the list's own size, so with a short
    // list some families simply show nothing.
    if (UGUIs.size() != NamesOf(CTRLType()).Entries().size()) LogError("エラー　ControllerTypeUGUI");
}

void ControllerTypeUGUI::ChangeCTRL(CTRLType ctrl) {
    for (size_t i = 0; i < UGUIs.size(); ++i) {
        // The position in the list is the family's enum value, so the objects must follow the
        // order of CTRLType. Empty entries are allowed.
        if (UGUIs[i]) UGUIs[i]->SetActive(i == static_cast<size_t>(ctrl));
    }
}

void ControllerDropDown::Describe(Fields<ControllerDropDown>& f) {
    f.Required("CTRLTexts", &ControllerDropDown::CTRLTexts);
    f.Action("Change", &ControllerDropDown::Change);
}

void ControllerDropDown::OnEnable() {
    Join(&ControllerManager::ControllerDropDowns, *this);
}

void ControllerDropDown::OnDisable() {
    Leave(&ControllerManager::ControllerDropDowns, *this);
}

void ControllerDropDown::Change(int index) {
    ControllerManager::Instance()->ChangeCTRL(static_cast<CTRLType>(index));
}

// The wait lets the labels take on the current language first.
Routine ControllerDropDown::WaitChangeCTRL(CTRLType ctrl) {
    co_await NextFrame();
    const auto dropdown = GetComponent<UIDropdown>();
    for (size_t i = 0; i < dropdown->options.size(); ++i) {
        // Options match CTRLType by position, and Change casts the chosen index back in the same
        // way, so both orders must agree.
        dropdown->options[i] = CTRLTexts[static_cast<CTRLType>(i)]->Text();
    }
    dropdown->caption->SetText(CTRLTexts[ctrl]->Text());
    Log("ControllerDropDown {}", EnumName(ctrl));
    dropdown->SetValue(static_cast<int>(ctrl));
}

void ControllerManager::Describe(Fields<ControllerManager>& f) {
    f.Field("CurrentCTRL", &ControllerManager::CurrentCTRL);
    f.Field("followsPads", &ControllerManager::followsPads);
    f.Action("ChangeCTRL", &ControllerManager::ChangeCTRL);
}

void ControllerManager::ChangeCTRL(CTRLType ctrl) {
    // This also stops an echo: if setting a dropdown's value reports back through Change, the
    // family is already current and nothing more happens.
    if (ctrl == CurrentCTRL) return;
    Log("ChangeCTRL {}", EnumName(ctrl));
    CurrentCTRL = ctrl;
    // The loop walks a copy because switching objects on or off can enable or disable further
    // hints, whose Join and Leave alter the list itself.
    for (const auto& hints : std::vector(ControllerTypeUGUIs)) hints->ChangeCTRL(ctrl);
    for (const auto& dropdown : ControllerDropDowns) dropdown->ChangeCTRL(ctrl);
}

bool ControllerManager::IsMovedMouse() const {
    // The stored time starts at -1, so at time 0 the difference is 1 second and the mouse counts
    // as resting.
    return Time::RealNow() - lastMouseMovedTime < kMouseRestsAfter;
}

void ControllerManager::Update() {
    if (followsPads) Update_CheckGamePad();
    if (Input::MousePosition() == lastMousePosition) return;
    lastMousePosition = Input::MousePosition();
    lastMouseMovedTime = Time::RealNow();
}

void ControllerManager::Update_CheckGamePad() {
    const std::vector<PadInfo> pads = Input::Pads();
    // Only a change in number goes further, so a family picked in the dropdown lasts until a pad
    // comes or goes. The count starts at 0, so pads present at the first check are noticed too.
    if (std::ssize(pads) == lastDeviceCount) return;
    lastDeviceCount = static_cast<int>(pads.size());
    Log("デバイス数が変わった");
    ChangeCTRL(FirstKnownFamily(pads));
}

}  // namespace game
