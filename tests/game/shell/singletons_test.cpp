/*
 * Checks when each kind of singleton comes into being, how often it is set up and what becomes of
 * a second one. Mayor has to be placed in a scene, Janitor and Courier are made by the first call
 * of Instance, and Fussy cannot be made at all. The last test covers Selectable, a value that
 * reports its changes.
 */
#include "engine/core/scene_graph.h"
#include "game/shell/singletons/created_singletons.h"
#include "game/shell/singletons/selectable.h"
#include "support/world_test.h"

namespace game {
namespace {

struct Mayor : SerializedSceneSingleton<Mayor> {
    void Init() override { ++inits; }
    int inits = 0;
};

struct Lobbyist : Behaviour {
    void Awake() override { met = Mayor::Instance(); }
    Ref<Mayor> met;
};

struct Janitor : AutoSingleton<Janitor> {
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};

struct Courier : SpawnedSingleton<Courier> {};

// Without a default constructor there is no way to create one on demand, so Instance throws.
struct Fussy : Singleton<Fussy> {
    explicit Fussy(int) {}
};

using Singletons = WorldTest;

TEST_F(Singletons, ASceneManagerIsFoundBeforeItWakesAndItsDuplicateGoes) {
    EXPECT_FALSE(Mayor::Instance());
    Object& hall = Object::Create("Hall");
    // An inactive hall holds back Awake until both components are there. Lobbyist was added first
    // and asks for the Mayor before that one has woken.
    hall.SetActive(false);
    const Lobbyist& lobbyist = hall.AddComponent<Lobbyist>();
    Mayor& mayor = hall.AddComponent<Mayor>();
    hall.SetActive(true);
    // Held by a Ref because the duplicate is destroyed; a plain reference would dangle by the time
    // of the check.
    const Ref<Mayor> rival = Object::Create("Rival").AddComponent<Mayor>();
    Frames();

    EXPECT_EQ(lobbyist.met, mayor);
    EXPECT_EQ(Mayor::Instance(), mayor);
    EXPECT_EQ(mayor.inits, 1);
    EXPECT_FALSE(rival);
    EXPECT_TRUE(Logged("Mayor is duplicated"));
}

TEST_F(Singletons, CreatedOnesAreMadeOnceAndSurviveSceneChanges) {
    const Ref<Janitor> janitor = Janitor::Instance();
    const Ref<Courier> courier = Courier::Instance();
    Service<SceneGraph>().ReplaceScenes("Next");
    EXPECT_EQ(Janitor::Instance()->inits, 1);
    // The refs from before the scene change must still reach their owners. The two kinds also name
    // those owners differently.
    EXPECT_EQ(janitor->Owner().Name(), "[Singleton]Janitor");
    EXPECT_EQ(courier->Owner().Name(), "Courier");
    EXPECT_THROW(Fussy::Instance(), std::runtime_error);
}

TEST_F(Singletons, AnObservableValueReportsAsEachSetterPromises) {
    Selectable<int> value(1);
    std::string heard;
    // Reads the value itself and not the argument, which shows that the new value is stored before
    // listeners hear of it.
    value.mChanged.Add(Object::Create("Ear"), [&](int) { heard += std::to_string(value.Value()); });
    // SetValue reports even an equal value, giving "1". The next two calls stay silent, and the
    // last compares 3 with the silently stored 2 and reports "3".
    value.SetValue(1);
    value.SetValueIfNotEqual(1);
    value.SetValueWithoutCallback(2);
    value.SetValueIfNotEqual(3);
    EXPECT_EQ(heard, "13");
}

}  // namespace
}  // namespace game
