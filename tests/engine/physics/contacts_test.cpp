/*
 * Checks which trigger and collision messages arrive, in what order and with what contents. An Ear
 * on one or both parties writes what it is told into a string, so that one comparison covers
 * names, order and repeats. The tests move objects in and out of reach, let a few frames pass and
 * read that string. The last one uses the Ear's `react` hook to destroy or change a party in the
 * middle of a message.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using Contacts = PhysicsTest;

// Triggers are written as + and -, collisions as < and >, each followed by the name of the other
// collider's object. Stays of both kinds are only counted, in one number.
struct Ear : Behaviour {
    void OnTriggerEnter(Collider& other) override { Hear("+", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.Owner().Name(); }
    void OnCollisionEnter(const Collision& collision) override {
        // The copy is taken before Hear, whose `react` may destroy a party. Each new impact
        // replaces it.
        first = collision;
        Hear("<", *collision.collider);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { heard += ">" + collision.Other().Name(); }

    void Hear(const char* sign, Collider& other) {
        heard += sign + other.Owner().Name();
        if (react) react(other);
    }

    std::string heard;
    int stays = 0;
    Collision first;
    std::function<void(Collider&)> react;
};

TEST_F(Contacts, TellBothSidesOfAnImpactAndNameTheCollidersOwnObject) {
    Ear& ground = Ground().AddComponent<Ear>();
    Rigidbody& body =
        Body(R"(at = { 0, 2, 0 }, Rigidbody { mass = 3, useGravity = false, velocity = { 0, -5, 0 } },
        BoxCollider {}, object "Foot" { at = { 0, -1, 0 }, SphereCollider { bounce = 0.5 } })");
    Ear& ear = body.Owner().AddComponent<Ear>();
    Seconds(1);
    EXPECT_EQ(ground.heard, "<Foot>Foot");
    EXPECT_EQ(ear.heard, "<Ground>Ground");
    EXPECT_EQ(ground.first.rigidbody.Get(), &body);
    EXPECT_TRUE(IsNear(ground.first.relativeVelocity, {0, -5, 0}));
    // The bounce of 0.5 turns 5 down into 2.5 up, a change of 7.5, and with a mass of 3 that is
    // 22.5. Without gravity the body does not come back for a second impact.
    EXPECT_TRUE(IsNear(ear.first.impulse, {0, 22.5f, 0}, 4));
    EXPECT_TRUE(IsNear(ear.first.contacts.at(0).normal, kUp));
    EXPECT_TRUE(IsNear(ear.first.contacts.at(0).point, kZero, 0.15f));
}

TEST_F(Contacts, FollowTheLayerOfEachCollider) {
    Ground().SetLayer(LayerNamed("Fragment"));
    Object& thing = Thing(R"(at = { 0, 2, 0 }, Rigidbody { freeze = { rotation = "xyz" } }, BoxCollider {},
        object "Foot" { at = { 0, -1, 0 }, layer = "Deer", BoxCollider {} })");
    Seconds(4);
    // At 0.5 the upper box carries the weight and the foot is sunk in the ground. Were the foot
    // stopped as well, this would be 1.5.
    EXPECT_NEAR(thing.Position().y, 0.5f, 0.05f);
    thing.SetLayer(LayerNamed("Deer"));
    Seconds(1);
    EXPECT_LT(thing.Position().y, -2);
}

TEST_F(Contacts, ReachTriggersFromWhateverMovesAndFromNothingThatNeverDid) {
    // The ground reaches into the zone too, but it has not moved, so its name must not turn up in
    // `heard`.
    Ground();
    Ear& zone = Thing("BoxCollider { size = 4, isTrigger = true }").AddComponent<Ear>();
    for (const char* visitor : {"Rigidbody { useGravity = false }, BoxCollider {}", "CapsuleCollider {}",
                                "Rigidbody { isKinematic = true }, SphereCollider { isTrigger = true }"}) {
        Object& object = Thing(fmt::format("at = {{ 9, 1.5, 0 }}, {}", visitor));
        Frames(3);
        // The zone ends at x = 2 and each visitor reaches 0.5 to the side, so 2.4 is just inside
        // and 2.6 just outside.
        object.SetPosition({2.4f, 1.5f, 0});
        zone.stays = 0;
        Seconds(4);
        EXPECT_EQ(zone.heard, "+Thing") << visitor;
        // 4 s are 200 steps of 0.02 s, and the first of them is the enter.
        EXPECT_NEAR(zone.stays, 199, 1) << visitor;
        object.SetPosition({2.6f, 1.5f, 0});
        Frames(3);
        EXPECT_EQ(std::exchange(zone.heard, ""), "+Thing-Thing") << visitor;
        Destroy(object);
    }
}

// The solids of one body, and of bodies of one group, come into a trigger each on its own.
TEST_F(Contacts, ReachTriggersFromEachSolidOfABodyAndOfAGroup) {
    Ear& zone = Thing("BoxCollider { size = 4, isTrigger = true }").AddComponent<Ear>();
    Object& pack = Thing(R"(at = { 9, 0, 0 },
        object "Body" { Rigidbody { isKinematic = true }, object "A" { BoxCollider {} },
            object "B" { at = { 0, 5, 0 }, BoxCollider {} }, object "C" { at = { 1, 0, 0 }, SphereCollider {} } },
        object "D" { at = { 0, 0, 1 }, Rigidbody { isKinematic = true, group = ref ".." }, BoxCollider {} },
        object "E" { at = { 0, 0, -5 }, Rigidbody { isKinematic = true, group = ref ".." }, BoxCollider {} },
        object "F" { at = { 0, 0, -1 }, Rigidbody { isKinematic = true, group = ref ".." }, CapsuleCollider {} })");
    Frames(3);
    EXPECT_EQ(zone.heard, "");
    pack.SetPosition(kZero);
    Frames(3);
    // "B" is 5 up and "E" is 5 back, so both miss the zone, which reaches 2 each way. The next
    // move, by 4.5, brings "E" to -0.5 and carries the others out.
    EXPECT_EQ(std::exchange(zone.heard, ""), "+A+C+D+F");
    pack.SetPosition({0, 0, 4.5f});
    Frames(3);
    EXPECT_EQ(zone.heard, "-A-C-D-F+E");
}

TEST_F(Contacts, AListenerAddedAfterStaysWentUnheardHearsThem) {
    struct Deaf : Behaviour {};
    Object& zone = Thing("BoxCollider { size = 4, isTrigger = true }");
    // A behaviour that handles no trigger messages, so the contact begins with nobody listening.
    zone.AddComponent<Deaf>();
    Thing("Rigidbody { isKinematic = true }, SphereCollider {}");
    Frames(5);
    Ear& ear = zone.AddComponent<Ear>();
    Frames(5);
    EXPECT_GE(ear.stays, 4);
}

TEST_F(Contacts, ComeInOrderOfCreationAndEndWhenAColliderIsSwitchedOff) {
    Ear& zone = Thing("SphereCollider { 9, isTrigger = true }").AddComponent<Ear>();
    // The places come out as 3, -2 and 1, so an order sorted along x would differ from the order
    // of creation.
    Object& group = Thing(R"(each({ "A", "B", "C" }, function(name, i)
        return object(name) { at = { i % 2 * 4 - i, 0, 0 }, Rigidbody { isKinematic = true }, BoxCollider {} } end))");
    Frames(3);
    group.Find("B")->SetActive(false);
    Frames(3);
    EXPECT_EQ(zone.heard, "+A+B+C-B");
}

TEST_F(Contacts, MayDestroyOrChangeEitherParty) {
    const std::function<void(Object&)> deeds[] = {
        [](Object& party) { Destroy(party); },
        [](Object& party) { party.SetActive(false); },
        [](Object& party) { Destroy(party.GetComponent<Collider>()); },
        [](Object& party) { Destroy(party.GetComponent<Rigidbody>()); },
        [](Object& party) {
            // The query runs inside the message, right after the shapes have shrunk to nothing.
            party.SetLocalScale(Vec3(0));
            Physics::OverlapSphere(kZero, 9);
        },
    };
    for (const auto& deed : deeds) {
        // Odd variants act on the listener itself, even ones on the other party. The first two
        // give "Box1" a trigger, the last two leave all boxes solid.
        for (const int variant : {0, 1, 2, 3}) {
            Restart();
            Object& pile =
                Thing(fmt::format(R"(each(4, function(i) return object("Box" .. i) {{ at = {{ i / 9, 0, 0 }},
                Rigidbody {{}}, BoxCollider {{ isTrigger = i == 1 and {} }}, SphereCollider {{}} }} end))",
                                  variant < 2));
            int calls = 0;
            for (Object* box : pile.Children()) {
                // `box` is captured by value because the loop variable changes, while the rest
                // outlives the frames below. The deed may destroy the very Ear that holds this
                // function, so the call is counted first.
                box->AddComponent<Ear>().react = [&, box](Collider& other) {
                    ++calls;
                    deed(variant % 2 ? *box : other.Owner());
                };
            }
            Frames(10);
            EXPECT_GT(calls, 0);
        }
    }
}

}  // namespace
}  // namespace engine
