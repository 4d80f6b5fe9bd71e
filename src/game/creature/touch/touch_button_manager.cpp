/*
 * Switches groups of on-screen buttons as the situation of play changes. Most methods write
 * straight to the buttons and remember nothing, so leaving a situation shows a fixed set of
 * buttons, not the set that was there before, and the order of overlapping calls matters. The
 * context action button is the exception: actionActive holds which uses want it, and
 * currentActionIndex holds the use whose icon was chosen last. Apart from all this, Update keeps
 * the stick in line with the player's settings.
 */
#include "game/creature/touch/touch_button_manager.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/ui/sprite.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/settings/settings_manager.h"
#include "kits/touch_controls/touch_button.h"
#include "kits/touch_controls/touch_stick.h"

namespace game {
namespace {

// In percent of the screen's height.
constexpr Vec2 kFollowingStickOffset{30, 25};
constexpr Vec2 kFixedStickOffset{35, 25};
constexpr Vec2 kStickRingSize{20, 20};

// Toggles can be listed too, since their references convert to Ref<TouchButton>.
void Show(bool shown, std::initializer_list<Ref<TouchButton>> buttons) {
    for (const Ref<TouchButton>& button : buttons) button->SetAcitive(shown);
}

}  // namespace

REGISTER_TYPE(TouchButtonManager);

void TouchButtonManager::Describe(Fields<TouchButtonManager>& f) {
    f.Required("overlay", &TouchButtonManager::overlay);
    f.Required("Stick", &TouchButtonManager::Stick);
    f.Required("Button_Jump", &TouchButtonManager::Button_Jump);
    f.Required("Button_Jump_Ragdoll", &TouchButtonManager::Button_Jump_Ragdoll);
    f.Required("Button_Action", &TouchButtonManager::Button_Action);
    f.Required("Button_ActionIcon", &TouchButtonManager::Button_ActionIcon);
    f.Required("Button_Neck_Bread", &TouchButtonManager::Button_Neck_Bread);
    f.Required("Button_Right", &TouchButtonManager::Button_Right);
    f.Required("Button_Up", &TouchButtonManager::Button_Up);
    f.Required("Button_Left", &TouchButtonManager::Button_Left);
    f.Required("Button_Fly", &TouchButtonManager::Button_Fly);
    f.Required("Button_GoUp", &TouchButtonManager::Button_GoUp);
    f.Required("Button_GoDown", &TouchButtonManager::Button_GoDown);
    f.Required("Button_Dash", &TouchButtonManager::Button_Dash);
    f.Required("Button_Attack", &TouchButtonManager::Button_Attack);
    f.Required("Button_Neck", &TouchButtonManager::Button_Neck);
    f.Required("Button_Grab", &TouchButtonManager::Button_Grab);
    f.Required("sprite_Ride_1", &TouchButtonManager::sprite_Ride_1);
    f.Required("sprite_Ride_2", &TouchButtonManager::sprite_Ride_2);
    f.Required("sprite_Gun_1", &TouchButtonManager::sprite_Gun_1);
    f.Required("sprite_Gun_2", &TouchButtonManager::sprite_Gun_2);
    f.Required("sprite_Go_1", &TouchButtonManager::sprite_Go_1);
    f.Required("sprite_Go_2", &TouchButtonManager::sprite_Go_2);
    f.Required("sprite_Bread_1", &TouchButtonManager::sprite_Bread_1);
    f.Required("sprite_Bread_2", &TouchButtonManager::sprite_Bread_2);
    f.Required("sprite_Treasure_1", &TouchButtonManager::sprite_Treasure_1);
    f.Required("sprite_Treasure_2", &TouchButtonManager::sprite_Treasure_2);
    f.Required("sprite_Key_1", &TouchButtonManager::sprite_Key_1);
    f.Required("sprite_Key_2", &TouchButtonManager::sprite_Key_2);
    f.Required("sprite_Dash_1", &TouchButtonManager::sprite_Dash_1);
    f.Required("sprite_Dash_2", &TouchButtonManager::sprite_Dash_2);
    f.Required("sprite_Dash_Robo_1", &TouchButtonManager::sprite_Dash_Robo_1);
    f.Required("sprite_Dash_Robo_2", &TouchButtonManager::sprite_Dash_Robo_2);
    f.Required("sprite_Fly_1", &TouchButtonManager::sprite_Fly_1);
    f.Required("sprite_Fly_2", &TouchButtonManager::sprite_Fly_2);
    f.Required("sprite_Attack_1", &TouchButtonManager::sprite_Attack_1);
    f.Required("sprite_Attack_2", &TouchButtonManager::sprite_Attack_2);
    f.Required("sprite_Fire_1", &TouchButtonManager::sprite_Fire_1);
    f.Required("sprite_Fire_2", &TouchButtonManager::sprite_Fire_2);
    f.Watch("currentActionIndex", &TouchButtonManager::currentActionIndex);
    f.Action("AllButtonSetActive", &TouchButtonManager::AllButtonSetActive);
    f.Action("ButtonCivilActive", &TouchButtonManager::ButtonCivilActive);
    f.Action("ButtonSetActive_Neck", &TouchButtonManager::ButtonSetActive_Neck);
    f.Action("ButtonSetActive_Neck_Bread", &TouchButtonManager::ButtonSetActive_Neck_Bread);
    f.Action("ButtonSetActive_Dragon", &TouchButtonManager::ButtonSetActive_Dragon);
    f.Action("ButtonSetActive_Car_Fly", &TouchButtonManager::ButtonSetActive_Car_Fly);
    f.Action("ButtonSetActive_Vehicle", &TouchButtonManager::ButtonSetActive_Vehicle);
    f.Action("ButtonSetActiove_Ragdoll", &TouchButtonManager::ButtonSetActiove_Ragdoll);
    f.Action("ButtonSetActive_Grab", &TouchButtonManager::ButtonSetActive_Grab);
    f.Action("ButtonSetActive_Action", &TouchButtonManager::ButtonSetActive_Action);
    f.Action("ButtonDashChengeRobo", &TouchButtonManager::ButtonDashChengeRobo);
    f.Action("Fly", &TouchButtonManager::Fly);
    f.Action("FinishAll", &TouchButtonManager::FinishAll);
}

void TouchButtonManager::Start() {
    Show(true, {Button_Jump, Button_Dash, Button_Attack});
    // Button_Action starts hidden to agree with actionActive, which starts with every flag false.
    // Button_ActionIcon is in neither list, because this class changes only its sprites.
    Show(false, {Button_Jump_Ragdoll, Button_Action, Button_Neck_Bread, Button_Neck, Button_Grab, Button_Fly,
                 Button_GoUp, Button_GoDown});
    ButtonCivilActive(false);
}

void TouchButtonManager::Update() {
    const Settings* settings = SettingsManager::Instance() ? SettingsManager::DSettings() : nullptr;
    // The stick's own flag serves as the record of the last applied setting, so the stick is
    // configured again only when the two differ. Until they first do, it keeps the offset and ring
    // size it came with.
    if (!settings || !Stick || Stick->snapToInitialTouch == settings->JoyStickFollow) return;
    Stick->snapToInitialTouch = settings->JoyStickFollow;
    Stick->offset = settings->JoyStickFollow ? kFollowingStickOffset : kFixedStickOffset;
    Stick->ringSize = kStickRingSize;
    Stick->Configure();
}

void TouchButtonManager::AllButtonSetActive(bool isEnabled) {
    overlay->SetHidden(!isEnabled);
}

void TouchButtonManager::ButtonCivilActive(bool isEnabled) {
    Show(isEnabled, {Button_Right, Button_Up, Button_Left});
}

void TouchButtonManager::ButtonSetActive_Neck(bool isEnabled) {
    const DSTATE state = BrambokManager::CurrentSTATEValue();
    // The state limits showing alone. Hiding goes through in any state, so the button can still be
    // removed once the creature has left Normal or Ragdoll. A refused call leaves the button as it
    // was.
    if (isEnabled && state != DSTATE::Normal && state != DSTATE::Ragdoll) return;
    Button_Neck->SetAcitive(isEnabled);
}

void TouchButtonManager::ButtonSetActive_Neck_Bread(bool isEnabled) {
    Button_Neck_Bread->SetAcitive(isEnabled);
}

void TouchButtonManager::ButtonSetActive_Dragon(bool isEnabled) {
    Button_Fly->SetAcitive(isEnabled);
    Show(!isEnabled, {Button_Dash, Button_Jump});
    // On the way in, GoUp and GoDown are left for Fly to show. On the way out they are hidden
    // below, because the creature may have been flying until then.
    if (isEnabled) return Button_Attack->SetSprites(sprite_Fire_1, sprite_Fire_2);
    Show(false, {Button_GoUp, Button_GoDown});
    Button_Attack->SetSprites(sprite_Attack_1, sprite_Attack_2);
}

void TouchButtonManager::ButtonSetActive_Car_Fly(bool isEnabled) {
    Button_Dash->SetAcitive(!isEnabled);
    // Fly and ButtonSetActive_Dragon switch this same pair, so a call with false hides it for them
    // as well.
    Show(isEnabled, {Button_GoUp, Button_GoDown});
}

void TouchButtonManager::ButtonSetActive_Vehicle(bool isEnabled) {
    Show(!isEnabled, {Button_Dash, Button_Jump, Button_Attack});
}

void TouchButtonManager::ButtonSetActiove_Ragdoll(bool isEnabled) {
    Button_Jump_Ragdoll->SetAcitive(isEnabled);
    Show(!isEnabled, {Button_Jump, Button_Action, Button_Attack, Button_Dash});
    // Hidden both ways. During the ragdoll neither grab nor dash may show, and afterwards the line
    // above has brought dash back, so the two never show together.
    Button_Grab->SetAcitive(false);
}

void TouchButtonManager::ButtonSetActive_Grab(bool isEnabled) {
    // The ragdoll's jump button doubles as the sign that the ragdoll layout is on, in which dash
    // and grab must both stay hidden.
    if (Button_Jump_Ragdoll->IsEnabled()) return;
    // A human gets no grab button, but one that is already showing can still be swapped back for
    // dash.
    if (isEnabled && BrambokManager::CurrentSTATEValue() == DSTATE::Human) return;
    // With both hidden, another layout has cleared their place, and a swap would put a button back
    // into it. After ButtonSetActive_Vehicle(true) has hidden dash, for instance, a request for
    // grab is ignored.
    if (!Button_Grab->IsEnabled() && !Button_Dash->IsEnabled()) return;
    Button_Grab->SetAcitive(isEnabled);
    Button_Dash->SetAcitive(!isEnabled);
}

void TouchButtonManager::ButtonDashChengeRobo(bool isRobo) {
    if (isRobo) return Button_Dash->SetSprites(sprite_Dash_Robo_1, sprite_Dash_Robo_2);
    Button_Dash->SetSprites(sprite_Dash_1, sprite_Dash_2);
}

void TouchButtonManager::Fly(bool isFlying) {
    Show(isFlying, {Button_GoUp, Button_GoDown});
    // The same picture is used for idle and pressed, so it tells whether the creature is flying
    // and not whether a finger is down.
    const Asset<Sprite>& sprite = isFlying ? sprite_Fly_2 : sprite_Fly_1;
    Button_Fly->SetSprites(sprite, sprite);
}

void TouchButtonManager::ButtonSetActive_Action(bool isEnabled, int index) {
    // An index outside 0 to 5 throws here, before anything has changed.
    actionActive.at(index) = isEnabled;
    // Set Ride and then Key, and two flags are true: clearing either one keeps the button, and
    // clearing the other hides it.
    Button_Action->SetAcitive(actionActiveCheck());
    // The index starts as Ride, so a first call for Ride sets no sprites; the icon has to carry
    // the ride pictures from the beginning.
    if (isEnabled && index != currentActionIndex) ShowAction(index);
}

void TouchButtonManager::ShowAction(int index) {
    currentActionIndex = index;
    // There is no default, so a new TouchAction needs a case here as well as its sprites, or the
    // icon keeps its last picture.
    switch (index) {
        case TouchAction::Ride: return Button_ActionIcon->SetSprites(sprite_Ride_1, sprite_Ride_2);
        case TouchAction::Gun: return Button_ActionIcon->SetSprites(sprite_Gun_1, sprite_Gun_2);
        case TouchAction::Go: return Button_ActionIcon->SetSprites(sprite_Go_1, sprite_Go_2);
        case TouchAction::Bread: return Button_ActionIcon->SetSprites(sprite_Bread_1, sprite_Bread_2);
        case TouchAction::Treasure:
            return Button_ActionIcon->SetSprites(sprite_Treasure_1, sprite_Treasure_2);
        case TouchAction::Key: return Button_ActionIcon->SetSprites(sprite_Key_1, sprite_Key_2);
    }
}

bool TouchButtonManager::actionActiveCheck() const {
    return std::ranges::any_of(actionActive, std::identity());
}

void TouchButtonManager::FinishDash() {
    Button_Dash->Finish();
}

void TouchButtonManager::FinishAttack() {
    Button_Attack->Finish();
}

void TouchButtonManager::FinishNeck() {
    Button_Neck->Finish();
}

void TouchButtonManager::FinishAll() {
    // Button_Grab is a toggle too, but is left as it is.
    FinishDash();
    FinishAttack();
    FinishNeck();
}

}  // namespace game
