#pragma once

#include <any>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/shell/singletons/created_singletons.h"

namespace game {

NAMED_ENUM(TGlobalEvents, PAUSE_GAME = 1000, LIVE_GAME, APP_ISBACKGROUND, APP_ISFOCUS, UI_LOCALIZE,
           RECORD_PURCHASE_REQUEST = 6000, RECORD_PURCHASE_PURCHASE_SUCCESS, RECORD_PURCHASE_PURCHASE_FAIL,
           RECORD_PURCHASE_PURCHASE_SUCCESSONLY);

struct TEventLayer {
    enum LayerEnum { KERNEL_EVT, UI_EVT, AUDIO_EVT, GAMEPLAY_EVT, TIDEWELL_INTERNAL };

    /// How many event ids a layer has.
    static constexpr int maxEventCount = 0x10000;
};

struct TGameEventMgrSettings {};

using EventParams = std::span<const std::any>;

/// A listener's method: `OnEvent::Of<&Watcher::OnFocus>(*this)`. Two are equal when both the listener
/// and the method are the same. It falls silent once its listener is destroyed.
struct OnEvent {
    template <auto Method, class Listener>
    static OnEvent Of(Listener& listener) {
        return {listener.GetHandle(), [](Entity& target, int key, EventParams paramList) {
                    (static_cast<Listener&>(target).*Method)(key, paramList);
                }};
    }

    bool operator==(const OnEvent&) const = default;

    Handle target;
    void (*method)(Entity&, int key, EventParams paramList) = nullptr;
};

/// An event given as a number or as any named enum.
struct EventId {
    EventId(int number) : number(number), name(std::to_string(number)) {}
    template <NamedEnum E>
    EventId(E event) : number(static_cast<int>(event)), name(EnumName(event)) {}

    int number;
    std::string name;
};

/// The publisher framework's event bus. A send calls the event's listeners on that layer in the order
/// they subscribed; they may subscribe and unsubscribe anyone meanwhile.
class GameEventMgr : public Singleton<GameEventMgr> {
public:
    bool Subscribe(const EventId& event, OnEvent fun, TEventLayer::LayerEnum layer);
    void Unsubscribe(const EventId& event, OnEvent fun, TEventLayer::LayerEnum layer);
    /// False when nobody has ever subscribed to the event.
    bool Send(const EventId& event, TEventLayer::LayerEnum layer, EventParams param = {});
    void CleanUp(TEventLayer::LayerEnum layer);
    void CleanUpAll() { mAllListenerMap.clear(); }
    void InitModule() {}

private:
    friend class SingletonCreator;

    struct ListenerWrap {
        std::vector<OnEvent> mEventList;  // unsubscribing blanks an entry, so that a send keeps its place
    };

    GameEventMgr() = default;

    std::unordered_map<int, std::shared_ptr<ListenerWrap>> mAllListenerMap;
};

}  // namespace game
