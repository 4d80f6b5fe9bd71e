/*
 * Follows the application's pause and focus callbacks and turns them into two bus events. This
 * class listens to those events itself in order to run the named actions, so bus listeners and
 * named actions react to the same change. Awake subscribes and OnDestroy unsubscribes, which
 * bounds the time in which actions can run.
 */
#include "game/shell/framework/tw_app_state.h"

#include <algorithm>

namespace game {

using enum TGlobalEvents;
constexpr auto kLayer = TEventLayer::KERNEL_EVT;

void TWAppState::Awake() {
    GameEventMgr& bus = GameEventMgr::Instance();
    bus.Subscribe(APP_ISBACKGROUND, OnEvent::Of<&TWAppState::OnGameInBackgroud>(*this), kLayer);
    bus.Subscribe(APP_ISFOCUS, OnEvent::Of<&TWAppState::OnGameIsFocused>(*this), kLayer);
}

void TWAppState::OnDestroy() {
    // The override hides the base's version, which must still run.
    AutoSingleton::OnDestroy();
    GameEventMgr& bus = GameEventMgr::Instance();
    // OnEvent compares listener and method, so these newly built values match the ones that Awake
    // subscribed.
    bus.Unsubscribe(APP_ISBACKGROUND, OnEvent::Of<&TWAppState::OnGameInBackgroud>(*this), kLayer);
    bus.Unsubscribe(APP_ISFOCUS, OnEvent::Of<&TWAppState::OnGameIsFocused>(*this), kLayer);
    OnGameInBackgroudEvents.clear();
    OnGameIsFocusedEvents.clear();
}

void TWAppState::BindEvent_OnGameIsFocused(Action action, const std::string& eventName) {
    Bind(OnGameIsFocusedEvents, std::move(action), eventName);
}

void TWAppState::BindEvent_OnGameInBackgroud(Action action, const std::string& eventName) {
    Bind(OnGameInBackgroudEvents, std::move(action), eventName);
}

void TWAppState::UnBindEvent(const std::string& eventName) {
    const auto named = [&](const auto& entry) { return entry.first == eventName; };
    std::erase_if(OnGameInBackgroudEvents, named);
    std::erase_if(OnGameIsFocusedEvents, named);
}

void TWAppState::OnApplicationPause(bool paused) {
    isPause = paused;
    Log("[OnApplicationPause]isPause {0} isFocus {1}", isPause, isFocus);
}

void TWAppState::OnApplicationFocus(bool focused) {
    isFocus = focused;
    Log("[OnApplicationFocus]isPause {0} isFocus {1}", isPause, isFocus);
    // The event depends on the order of the callbacks: a pause followed by loss of focus sends
    // APP_ISBACKGROUND, and focus regained before the pause ends sends APP_ISFOCUS. A focus change
    // outside a pause is recorded and logged but not sent.
    if (isPause) GameEventMgr::Instance().Send(isFocus ? APP_ISFOCUS : APP_ISBACKGROUND, kLayer);
}

void TWAppState::OnGameIsFocused(int, EventParams) {
    Log("[TWAppState]应用回到了前台");
    InvokeAll(OnGameIsFocusedEvents);
}

void TWAppState::OnGameInBackgroud(int, EventParams) {
    Log("[TWAppState]应用切入到了后台");
    InvokeAll(OnGameInBackgroudEvents);
}

void TWAppState::Bind(Actions& actions, Action action, const std::string& eventName) {
    const auto bound = std::ranges::find(actions, eventName, &Actions::value_type::first);
    if (bound == actions.end()) {
        actions.emplace_back(eventName, std::move(action));
    } else {
        // Replacing in place keeps the name's turn in the calling order.
        bound->second = std::move(action);
    }
}

void TWAppState::InvokeAll(Actions actions) {  // NOLINT(performance-unnecessary-value-param): see the header
    for (const auto& [name, action] : actions) {
        // Calling an empty std::function would throw and cut off the actions after it.
        if (action) action();
    }
}

}  // namespace game
