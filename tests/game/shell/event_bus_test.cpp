/*
 * Drives the one shared GameEventMgr with listeners that record the keys they hear. Subscriptions,
 * sends and removals name an event and a layer, and the tests pin how the two combine into one
 * key. An Ear can also run a reaction in the middle of a send, which changes the list under the
 * sender.
 */
#include "game/shell/events/game_event_mgr.h"
#include "support/world_test.h"

namespace game {
namespace {

constexpr auto kKernel = TEventLayer::KERNEL_EVT;
constexpr auto kUi = TEventLayer::UI_EVT;

struct Ear : Entity {
    void Hear(int key, EventParams) {
        keys.push_back(key);
        if (react) react();
    }
    OnEvent Callback() { return OnEvent::Of<&Ear::Hear>(*this); }

    std::vector<int> keys;
    std::function<void()> react;
};

struct EventBus : WorldTest {
    GameEventMgr& bus = GameEventMgr::Instance();
    Ear a, b, c;
};

TEST_F(EventBus, ListenersHearTheirOwnEventAndLayerOnce) {
    EXPECT_TRUE(bus.Subscribe(TGlobalEvents::APP_ISFOCUS, a.Callback(), kUi));
    EXPECT_FALSE(bus.Subscribe(TGlobalEvents::APP_ISFOCUS, a.Callback(), kUi));
    EXPECT_TRUE(Logged("Already Register Same Event:APP_ISFOCUS"));
    EXPECT_FALSE(bus.Send(TGlobalEvents::APP_ISFOCUS, kKernel));
    EXPECT_TRUE(bus.Send(TGlobalEvents::APP_ISFOCUS, kUi));
    bus.Unsubscribe(TGlobalEvents::APP_ISFOCUS, a.Callback(), kUi);
    // Still true with no listener left, so the result does not tell that someone heard.
    EXPECT_TRUE(bus.Send(TGlobalEvents::APP_ISFOCUS, kUi));
    EXPECT_EQ(a.keys, std::vector{65536 + 1003});
}

TEST_F(EventBus, NoEventSpillsIntoTheNextLayer) {
    bus.Subscribe(0, a.Callback(), kUi);
    EXPECT_TRUE(bus.Subscribe(65535, b.Callback(), kKernel));
    // A layer spans 65536 keys: kernel event 65536 would land on UI event 0, and UI event -1 on
    // kernel event 65535.
    EXPECT_FALSE(bus.Send(65536, kKernel));
    EXPECT_FALSE(bus.Subscribe(-1, c.Callback(), kUi));
    EXPECT_TRUE(Logged("键值超出TEventLayer的极限范围:65536"));
    bus.Unsubscribe(65536, a.Callback(), kKernel);
    bus.CleanUp(kKernel);

    EXPECT_FALSE(bus.Send(65535, kKernel));
    bus.Send(0, kUi);
    EXPECT_EQ(a.keys.size(), 1u);
}

TEST_F(EventBus, AListenerMayChangeTheListDuringASend) {
    bus.Subscribe(1, a.Callback(), kUi);
    bus.Subscribe(1, b.Callback(), kUi);
    a.react = [&] {
        bus.Unsubscribe(1, a.Callback(), kUi);
        bus.Unsubscribe(1, b.Callback(), kUi);
        bus.Subscribe(1, c.Callback(), kUi);
        bus.CleanUpAll();
    };
    // b is removed before its turn and hears nothing; c, added during the send, hears it despite
    // the CleanUpAll.
    bus.Send(1, kUi);
    EXPECT_EQ(std::vector({a.keys.size(), b.keys.size(), c.keys.size()}), (std::vector<size_t>{1, 0, 1}));
}

}  // namespace
}  // namespace game
