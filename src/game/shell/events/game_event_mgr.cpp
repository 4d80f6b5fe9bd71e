/*
 * Keeps one listener list for each pair of layer and event, all in a single map, and walks that
 * list on a send. Listeners may change the list during the walk, so entries must not shift under
 * it. Unsubscribe therefore blanks in place, and Subscribe clears dead entries out only when no
 * send holds the list.
 */
#include "game/shell/events/game_event_mgr.h"

#include <algorithm>

namespace game {
namespace {

bool InRange(const EventId& event) {
    return event.number >= 0 && event.number < TEventLayer::maxEventCount;
}

bool InRangeOrWarn(const EventId& event) {
    if (!InRange(event)) LogWarning("键值超出TEventLayer的极限范围:{}", event.name);
    return InRange(event);
}

// Layers cannot share keys while the number is in range: UI_EVT (1) with 1000 gives 1 * 65536 +
// 1000 = 66536, and CleanUp gets the layer back as 66536 / 65536 = 1.
int CombinedKey(const EventId& event, TEventLayer::LayerEnum layer) {
    return layer * TEventLayer::maxEventCount + event.number;
}

}  // namespace

bool GameEventMgr::Subscribe(const EventId& event, OnEvent fun, TEventLayer::LayerEnum layer) {
    if (!InRangeOrWarn(event)) return false;
    std::shared_ptr<ListenerWrap>& wrap = mAllListenerMap[CombinedKey(event, layer)];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    if (std::ranges::count(wrap->mEventList, fun) > 0) {
        LogWarning("Already Register Same Event:{}", event.name);
        return false;
    }
    // The map owns one reference and each running Send another, so a count above 1 means that
    // erasing here would shift entries under that loop's index.
    const bool beingSent = wrap.use_count() > 1;
    if (!beingSent) std::erase_if(wrap->mEventList, [](const OnEvent& old) { return !old.target.Get(); });
    wrap->mEventList.push_back(fun);
    return true;
}

void GameEventMgr::Unsubscribe(const EventId& event, OnEvent fun, TEventLayer::LayerEnum layer) {
    if (!InRange(event)) return;
    const auto entry = mAllListenerMap.find(CombinedKey(event, layer));
    if (entry != mAllListenerMap.end()) std::ranges::replace(entry->second->mEventList, fun, OnEvent{});
}

bool GameEventMgr::Send(const EventId& event, TEventLayer::LayerEnum layer, EventParams param) {
    if (!InRangeOrWarn(event)) return false;
    const int key = CombinedKey(event, layer);
    const auto entry = mAllListenerMap.find(key);
    if (entry == mAllListenerMap.end()) return false;

    const std::shared_ptr<ListenerWrap> wrap = entry->second;  // a listener may clean the layer up
    // The size is read afresh each round, so a listener added during the send is still called in
    // it. The entry is copied because such an addition can reallocate the vector.
    for (size_t i = 0; i < wrap->mEventList.size(); ++i) {
        const OnEvent listener = wrap->mEventList[i];
        if (Entity* target = listener.target.Get()) listener.method(*target, key, param);
    }
    return true;
}

void GameEventMgr::CleanUp(TEventLayer::LayerEnum layer) {
    std::erase_if(mAllListenerMap,
                  [layer](const auto& entry) { return entry.first / TEventLayer::maxEventCount == layer; });
}

}  // namespace game
