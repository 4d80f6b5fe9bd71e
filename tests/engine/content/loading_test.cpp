/*
 * Writes small Lua descriptions as files, loads them as values, prefabs or scenes, and checks the
 * objects that result or the error that is logged. The component types declared first give the
 * loader one field of each kind to fill, and their Describe functions are what ties a name in Lua
 * to a member. Later tests build on the same path: references and overrides are resolved while
 * nested prefabs are made, clones redirect what pointed inside the original, and scenes replace or
 * join each other over several frames.
 */
#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "engine/content/scenes.h"
#include "engine/core/find.h"
#include "engine/core/service.h"
#include "support/world_test.h"

namespace engine {
namespace {

// Values count on from the last one given, so Wild is 6.
NAMED_ENUM(Mood, Calm, Cross = 5, Wild);

struct Stop {
    // The order of these calls matters as well as the names: values written without a name fill
    // the fields in this order, as in { "Park", ref "." }.
    static void Describe(Fields<Stop>& f) {
        f.Required("name", &Stop::name);
        f.Field("place", &Stop::place);
    }
    std::string name;
    Ref<Object> place;
};

struct Counter : Behaviour {
    static void Describe(Fields<Counter>& f) {
        f.Field("count", &Counter::count);
        // Makes the method callable from an event in a description, as "Counter.Add". A type
        // derived from this one offers it under its own name too, as "Gadget.Add".
        f.Action("Add", &Counter::Add);
    }
    void Add(int amount) { count += amount; }
    int count = 0;
};
REGISTER_TYPE(Counter);

struct Gadget : Counter {
    // Only the fields added here are listed, and count still comes from Counter. A bare first
    // value goes to mood, not to the inherited count, so moving mood down would change what "Wild"
    // means in the first test.
    static void Describe(Fields<Gadget>& f) {
        f.Field("mood", &Gadget::mood);
        f.Field("tint", &Gadget::tint);
        f.Field("fade", &Gadget::fade);
        f.Field("mask", &Gadget::mask);
        f.Field("offsets", &Gadget::offsets);
        f.Field("stops", &Gadget::stops);
        f.Field("timetable", &Gadget::timetable);
        f.Field("counter", &Gadget::counter);
        f.Field("spare", &Gadget::spare);
        f.Field("extra", &Gadget::extra);
        f.Field("rung", &Gadget::rung);
    }
    // Keeps what the reference led to at the moment of waking, so a test can tell that references
    // and overrides were in place before Awake ran. It is -1 if there was no counter.
    void Awake() override { countSeenOnWaking = counter ? counter->count : -1; }

    Mood mood = Mood::Calm;
    Color tint;
    Curve fade;
    LayerMask mask;
    std::map<Mood, Vec3> offsets;
    std::vector<Stop> stops;
    Asset<Stop> timetable;
    Ref<Counter> counter;
    Prefab spare;
    Recipe<Counter> extra;
    Event<int> rung;
    int countSeenOnWaking = 0;
};
REGISTER_TYPE(Gadget);

struct Leash : Behaviour {
    static void Describe(Fields<Leash>& f) { f.Required("pet", &Leash::pet); }
    Ref<Object> pet;
};
REGISTER_TYPE(Leash);

using Loading = WorldTest;

TEST_F(Loading, ReadsEveryKindOfField) {
    AddFile("stop", R"(return { name = "Pier" })");
    const auto gadget = Spawn(R"(object "G" { Gadget {
        "Wild", tint = "#FF000080", fade = { {0, 1}, {2, 0} }, mask = { except = { "Ground" } }, count = 4,
        offsets = { Cross = { 1, 2, 3 } }, stops = { { "Park", ref "." } }, timetable = "stop",
        spare = object "Spare" {}, extra = Counter { count = 9 }, enabled = false } })")
                            .GetComponent<Gadget>();
    EXPECT_EQ(static_cast<int>(gadget->mood), 6);
    EXPECT_EQ(gadget->tint, (Color{1, 0, 0, 128 / 255.0f}));
    // Between the keys (0, 1) and (2, 0) the curve is straight, so a quarter of the way along it
    // gives 0.75.
    EXPECT_EQ(gadget->fade.Evaluate(0.5f), 0.75f);
    EXPECT_EQ(gadget->mask, ~LayerMask::Of({29}));
    EXPECT_EQ(gadget->count, 4);
    EXPECT_EQ(gadget->offsets.at(Mood::Cross), Vec3(1, 2, 3));
    EXPECT_EQ(gadget->stops.at(0).place, gadget->Owner());
    // An asset named by its path is the same one that loading the path directly gives, not a
    // second copy.
    EXPECT_EQ(gadget->timetable, LoadAsset<Stop>("stop"));
    EXPECT_EQ(Instantiate(gadget->spare).Name(), "Spare");
    EXPECT_EQ(gadget->extra.Make()->count, 9);
    // The description sets enabled = false, a field that Gadget doesn't describe itself.
    EXPECT_FALSE(gadget->IsLive());
}

TEST_F(Loading, NestedPrefabsKeepTheirOwnReferencesAndTakeOverrides) {
    // Inside the wheel, "/Hub" starts from the wheel's own root, so each wheel finds its own Hub
    // even when both are nested in one cart. The "//Axle" given by the cart is instead found
    // further out, under Frame.
    AddFile("wheel", R"(return object "Wheel" {
        Gadget { mood = "Cross", counter = ref "/Hub" }, object "Hub" { Counter { count = 1 } } })");
    Object& cart = Spawn(R"(object "Cart" {
        prefab "wheel" { name = "Left", override "Hub" { Counter { count = 2 } } },
        prefab "wheel" { name = "Right", at = { 1, 0, 0 }, Gadget { counter = ref "//Axle" } },
        object "Frame" { object "Axle" { Counter { count = 3 } } } })");
    const auto left = cart.Find("Left")->GetComponent<Gadget>();
    const auto right = cart.Find("Right")->GetComponent<Gadget>();
    // The override changes the Hub's count from 1 to 2 before the Gadget wakes, so 2 is what it
    // sees.
    EXPECT_EQ(left->countSeenOnWaking, 2);
    EXPECT_EQ(right->countSeenOnWaking, 3);
    EXPECT_EQ(right->mood, Mood::Cross);
    // Naming Gadget again where the prefab is used changes the component it already has: mood
    // stays Cross, and no second Gadget is added.
    EXPECT_EQ(right->Owner().Components().size(), 1u);
}

TEST_F(Loading, AClonesInnerReferencesAndEventsPointIntoTheClone) {
    // The first call has no argument of its own and passes on the event's, while the second always
    // passes 100. References to "Inside" lie within the box and must move with a clone;
    // "../Outside" lies beyond it and must not.
    Object& room = Spawn(R"(object "Room" { object "Outside" { Counter {} }, object "Box" {
        Gadget { counter = ref "Inside", stops = { { "a", ref "Inside" }, { "b", ref "../Outside" } }, rung = {
            call("Inside", "Counter.Add"), call("../Outside", "Counter.Add", 100), call("Inside", "SetActive", false) } },
        object "Inside" { Counter {} } } })");
    const Ref<Object> box = room.Find("Box");
    box->GetComponent<Gadget>()->rung.Add(room,
                                          [](int) { FAIL() << "code's listeners stay with the original"; });

    Object& clone = Instantiate(*box);
    const auto gadget = clone.GetComponent<Gadget>();
    gadget->rung.Invoke(7);

    EXPECT_EQ(gadget->counter->Owner().Parent(), clone);
    // Invoke(7) reaches the clone's Inside with 7, and the shared Outside with its fixed 100.
    EXPECT_EQ(gadget->counter->count, 7);
    EXPECT_EQ(gadget->stops[0].place, clone.Find("Inside"));
    EXPECT_EQ(gadget->stops[1].place->GetComponent<Counter>()->count, 100);
    EXPECT_FALSE(clone.Find("Inside")->IsActive());
    EXPECT_TRUE(box->Find("Inside")->IsActive());
}

TEST_F(Loading, EachMistakeIsOneLineWithFileObjectAndName) {
    // Each body goes inside object B within object A, which is why messages begin with A/B. The
    // list position in "stops[1]" counts from one, as Lua does, and ".." leads to A, which has no
    // Counter.
    const std::pair<const char*, const char*> cases[] = {
        {"Gadgit {}", "unknown component \"Gadgit\""},
        {"Gadget { mod = 1 }", "Gadget: unknown field \"mod\""},
        {"Gadget { mood = 'Clam' }", "Gadget.mood: unknown Mood \"Clam\""},
        {"Gadget { count = 1.5 }", "Gadget.count: expected a whole number, got 1.5"},
        {"Gadget { counter = ref 'Nobody' }", "Gadget.counter: unknown reference \"Nobody\""},
        {"Gadget { counter = ref '..' }", "Gadget.counter: ref \"..\" has no Counter"},
        {"Leash { ref 'X' }, object 'X' {}, object 'X' {}", "Leash.pet: ambiguous reference \"X\""},
        {"Leash {}", "Leash: \"pet\" is required"},
        {"Gadget { stops = { {} } }", "Gadget.stops[1]: \"name\" is required"},
        {"Gadget { rung = call('.', 'Gadget.Ad') }", "Gadget.rung: unknown action \"Gadget.Ad\" on \"B\""},
        {"Gadget { rung = call('.', 'Gadget.Add', 'x') }", "Gadget.rung: expected a whole number, got \"x\""},
        {"Gadget { spare = 'nowhere' }", "Gadget.spare: unknown resource \"nowhere\""},
        {"Gadget { extra = Leash {} }", "Gadget.extra: unknown class \"Leash\" for this place"},
        {"layer = 'Grund'", "unknown layer \"Grund\""},
        {"override 'Nobody' {}", "unknown override \"Nobody\""},
    };
    for (const auto& [body, message] : cases) {
        // A restart lets every case write its own "bad" file. The prefab is then made twice,
        // though only one message is expected.
        Restart();
        AddFile("bad", fmt::format("return object 'A' {{ object 'B' {{ {} }} }}", body));
        Instantiate(Prefab::Load("bad"));
        Instantiate(Prefab::Load("bad"));
        ExpectError(fmt::format("bad.lua: A/B: {}", message));
    }
}

TEST_F(Loading, DescriptionsCannotReachOutside) {
    // Each attempt is followed by "return true", so one that got through would load as true
    // instead of nil. Assigning an undeclared global counts as reaching outside, and the last
    // entry is the signature that begins precompiled Lua.
    const char* attempts[] = {"io.open('x')",  "os.exit()",          "load('return 1')()", "dofile('x')",
                              "math.random()", "require '../index'", "leak = 1",           "\x1bLua"};
    for (const char* attempt : attempts) {
        Restart();
        AddFile("escape", std::string(attempt) + " return true");
        EXPECT_TRUE(Service<Content>().Load("escape").IsNil()) << attempt;
        ExpectError("escape.lua");
    }
}

TEST_F(Loading, ADescriptionThatNeverEndsFailsWithItsFileNamed) {
    // The endless loop stands on the second line, which the message must give, and it must name
    // this file even when another one requires it.
    AddFile("spin", "local n = 0\nwhile true do n = n + 1 end\nreturn true");
    AddFile("calls_spin", "return require 'spin'");
    AddFile("fine", "local n = 0 for i = 1, 1e6 do n = n + i end return n");
    for (const char* path : {"spin", "calls_spin"}) {
        EXPECT_TRUE(Service<Content>().Load(path).IsNil());
        ExpectError("spin.lua:2: runs past 200 million steps, and may never end");
    }
    // A long loop that does end stays within the limit: 1000000 * 1000001 / 2 = 500000500000.
    EXPECT_EQ(Service<Content>().Load("fine").Number(), 500000500000.0);
}

// Poses bake into channels that Lua reads and changes as lists, which load as lists of numbers.
TEST_F(Loading, ABakedChannelIsAListToLuaAndToTheLoad) {
    // Two steps give three keys, at phases 0, 0.5 and 1, with four numbers each, hence 12.
    // table.move overwrites numbers 5 to 8, the middle key. Reading past the end gives nil, but
    // writing there raises an error, so the list can't grow.
    AddFile("nod", R"(
        local rig = { bones = { { name = "Root", at = { 0, 0, 0 } }, { name = "Head", at = { 0, 1, 0 } } },
                      parent = { Head = "Root" }, legs = {}, leg = 1 }
        local tracks = bake_poses(rig, 2, function(phase) return { Head = { 90 * phase, 0, 0 } } end)
        local turns = tracks[1].rotation
        table.move({ 1, 2, 3, 4 }, 1, 4, 5, turns)
        return { tracks = tracks, length = #turns, width = turns.width, past = turns[13], last = turns[12],
                 firstFour = { table.unpack(turns, 1, 4) }, lengthened = pcall(function() turns[13] = 0 end) })");
    const Value baked = Service<Content>().Load("nod");
    EXPECT_EQ(baked["length"].Number(), 12);
    EXPECT_EQ(baked["width"].Number(), 4);
    EXPECT_TRUE(baked["past"].IsNil());
    EXPECT_FALSE(baked["lengthened"].Flag());
    const Value& track = baked["tracks"].Items().at(0);
    EXPECT_EQ(track.Items().at(0).Text(), "Head");
    const Value& turns = track["rotation"];
    EXPECT_EQ(turns["width"].Number(), 4);
    std::vector<double> numbers;
    for (const Value& number : turns.Items()) numbers.push_back(number.Number());
    // The last key is a turn of 90 degrees about x, stored as a quaternion: the sine and cosine of
    // 45 degrees are both sqrt(0.5).
    const double half = std::sqrt(0.5);
    EXPECT_THAT(numbers, testing::Pointwise(testing::DoubleNear(1e-12),
                                            std::vector<double>{0, 0, 0, 1, 1, 2, 3, 4, half, 0, 0, half}));
    EXPECT_EQ(baked["last"].Number(), numbers.back());
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(baked["firstFour"].Items().at(i).Number(), numbers[i]);
}

TEST_F(Loading, APrefabThatContainsItselfIsAnError) {
    AddFile("loop", "return object 'A' { prefab 'loop' {} }");
    Instantiate(Prefab::Load("loop"));
    ExpectError("loop.lua: contains itself");
}

TEST_F(Loading, ScenesLoadSingleAdditiveAndAsynchronously) {
    for (const std::string name : {"One", "Two", "Three"}) {
        AddFile(name, fmt::format("return {{ object '{}' {{ Leash {{ ref '/Pet' }} }}, object 'Pet' {{}} }}",
                                  name));
        Service<Content>().AddScene(name, name);
    }
    Scenes::Start("One");
    Object& keeper = Object::Create("Keeper");
    // The listener below belongs to this object, so it has to outlive the load of "Three", which
    // clears away the earlier scenes.
    KeepAcrossScenes(keeper);
    std::string loaded;
    Scenes::Loaded().Add(keeper, [&](const std::string& name, LoadMode) { loaded += name; });

    Scenes::Load("Two", LoadMode::Additive);
    Frames();
    EXPECT_EQ(Scenes::ActiveName(), "One");
    // Both scenes have a root called Pet, yet '/Pet' isn't ambiguous, since each Leash looks in
    // its own scene's description.
    EXPECT_EQ(FindObjectsOfType<Leash>().size(), 2u);

    const SceneLoad load = Scenes::LoadAsync("Three");
    Frames();
    EXPECT_FALSE(load.IsDone());
    Frames(2);
    EXPECT_TRUE(load.IsDone());
    // "One" is missing because it started before the listener was added.
    EXPECT_EQ(loaded, "TwoThree");
    EXPECT_EQ(FindObjectOfType<Leash>()->Owner().Name(), "Three");
    EXPECT_TRUE(FindObject("Keeper"));

    Scenes::Load("Four");
    ExpectError("there is no scene \"Four\"");
}

}  // namespace
}  // namespace engine
