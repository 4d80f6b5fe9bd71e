/*
 * Checks in which order, and from when on, UpdateManager calls the behaviours registered with it.
 * Each ticker appends its owner's name to one shared trace, small letters for the frame call and
 * capitals for the late one, so a single string shows who was called and in what order. NextPass
 * runs a frame and takes the trace away. A newcomer misses the frame pass after it joins, so most
 * tests spend one pass before they look.
 */
#include "game/shell/scheduling/update_manager.h"

#include <cctype>

#include "support/world_test.h"

namespace game {
namespace {

struct Ticker : UpdateFromEx {
    void UpdateMe() override {
        *trace += Owner().Name();
        // Runs after the name is written, inside the pass, so a hook can change the list while it
        // is being walked.
        if (onUpdate) onUpdate();
    }

    std::string* trace = nullptr;
    std::function<void()> onUpdate;
};

// Takes only the late call, and writes its name in capitals.
struct LateTicker : UpdateFromEx {
    void LateUpdateMe() override { *trace += static_cast<char>(std::toupper(Owner().Name()[0])); }

    std::string* trace = nullptr;
};

struct Scheduler : WorldTest {
    void SetUp() override { Spawn("object 'Scheduler' { UpdateManager {} }"); }

    Ticker& Add(const char* name, int order) {
        return Object::Create(name).AddComponent<Ticker>([&](Ticker& ticker) {
            ticker.SetUpdateOrder(order);
            ticker.trace = &trace;
        });
    }
    LateTicker& AddLate(const char* name, int order) {
        return Object::Create(name).AddComponent<LateTicker>([&](LateTicker& ticker) {
            ticker.SetUpdateOrder(order);
            ticker.trace = &trace;
        });
    }
    std::string NextPass() {
        Frames();
        // Hands out the trace and empties it in one step, so each pass is judged alone.
        return std::exchange(trace, "");
    }

    std::string trace;
};

// Order counts first: a has 0, b and c share 2 and follow their arrival, d has 3. Neither x with
// order 4 nor the disabled y is called in this pass.
TEST_F(Scheduler, CallsByOrderThenByArrivalFromThePassAfterJoining) {
    for (const auto& [name, order] : {std::pair{"d", 3}, {"b", 2}, {"c", 2}, {"x", 4}, {"a", 0}})
        Add(name, order);
    Add("y", 0).SetEnabled(false);
    EXPECT_EQ(NextPass(), "");
    EXPECT_EQ(NextPass(), "abcd");
}

TEST_F(Scheduler, ChangesDuringAPassNeverShiftIt) {
    Ticker& a = Add("a", 2);
    Ticker& b = Add("b", 2);
    Add("c", 2);
    Ticker& d = Add("d", 2);
    NextPass();
    // While b is being called, a leaves and comes back and d leaves. The pass still reaches c
    // exactly once and skips d, giving "abc". Having rejoined, a stands last in the next one:
    // "bca".
    b.onUpdate = [&] {
        a.SetEnabled(false);
        a.SetEnabled(true);
        d.SetEnabled(false);
    };
    EXPECT_EQ(NextPass(), "abc");
    b.onUpdate = {};
    EXPECT_EQ(NextPass(), "bca");
}

TEST_F(Scheduler, EachPassKeepsItsOrderAsThoseThatSkipItComeAndGo) {
    Ticker& a = Add("a", 2);
    LateTicker& c = AddLate("c", 2);
    Add("b", 2);
    AddLate("d", 2);
    NextPass();
    EXPECT_EQ(NextPass(), "abCD");
    // The casts give the list one common pointer type. C leaves and returns before a.
    for (UpdateFromEx* ticker : {static_cast<UpdateFromEx*>(&c), static_cast<UpdateFromEx*>(&a)}) {
        ticker->SetEnabled(false);
        ticker->SetEnabled(true);
    }
    // Those that come back join after the frame pass, at the ends of both.
    EXPECT_EQ(NextPass(), "bDC");
    EXPECT_EQ(NextPass(), "baDC");
}

TEST_F(Scheduler, TheHolesThatLeaversLeaveKeepNoneFromItsTurn) {
    std::vector<Ticker*> tickers;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) tickers.push_back(&Add(name, 2));
    NextPass();
    // Leaving and returning puts a ticker at the end. First c goes there, then f, then c again, so
    // the order becomes a b d e g h f c.
    for (const int leaving : {2, 5, 2}) {
        tickers[leaving]->SetEnabled(false);
        NextPass();
        tickers[leaving]->SetEnabled(true);
    }
    // C has only just come back and misses this pass.
    EXPECT_EQ(NextPass(), "abdeghf");
    Destroy(tickers[0]->Owner());
    EXPECT_EQ(NextPass(), "bdeghfc");
}

TEST_F(Scheduler, ClearingInTheMiddleOfAPassKeepsOnlyTheRunWideOnes) {
    // The list is cleared during a's own call. B has the same order and is not reached any more, d
    // is dropped too, and only c with order 1 goes on.
    Add("a", 0).onUpdate = [] { UpdateManager::Instance()->ClearList(); };
    Add("b", 0);
    Add("c", 1);
    Add("d", 2);
    NextPass();
    EXPECT_EQ(NextPass(), "ac");
    EXPECT_EQ(NextPass(), "c");
}

TEST_F(Scheduler, ADestroyedBehaviourIsNeverCalledEvenIfItRegisteredTwice) {
    Ticker& a = Add("a", 2);
    // The ticker has already registered by being enabled, so this is a second entry and it is
    // called twice per pass. Destroying it must remove both, or the manager would call a dead
    // object.
    UpdateManager::AddUpdatable(a);
    NextPass();
    EXPECT_EQ(NextPass(), "aa");
    Destroy(a.Owner());
    EXPECT_EQ(NextPass() + NextPass(), "");
}

TEST_F(Scheduler, AnOrderOutOfRangeIsAnError) {
    // These lie just outside the orders 0 to 4 that the first test uses. Such a ticker is reported
    // and not called.
    for (const int order : {-1, 5}) {
        Ticker& ticker = Add("a", order);
        EXPECT_EQ(NextPass() + NextPass(), "");
        ExpectError("is not an update order");
        ticker.SetEnabled(false);
    }
}

}  // namespace
}  // namespace game
