#pragma once

#include "game/shell/events/game_event_mgr.h"

namespace game {

/// Turns the application's trips to the background and back into bus events and named actions.
class TWAppState : public AutoSingleton<TWAppState> {
public:
    using Action = std::function<void()>;

    /// Reaching the instance is what starts the watch.
    void Initialize() {}

    // An action replaces the one of the same name.
    void BindEvent_OnGameIsFocused(Action action, const std::string& eventName);
    void BindEvent_OnGameInBackgroud(Action action, const std::string& eventName);
    void UnBindEvent(const std::string& eventName);

private:
    using Actions = std::vector<std::pair<std::string, Action>>;  // in the order they were bound

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void OnGameIsFocused(int key, EventParams params);
    void OnGameInBackgroud(int key, EventParams params);
    static void Bind(Actions& actions, Action action, const std::string& eventName);
    /// Takes a copy, since an action may bind and unbind.
    static void InvokeAll(Actions actions);

    bool isPause = false;
    bool isFocus = false;
    Actions OnGameInBackgroudEvents;
    Actions OnGameIsFocusedEvents;
};

}  // namespace game
