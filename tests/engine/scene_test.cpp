/*
 * Checks the life of objects and scenes: the order in which components wake, start, update and
 * end, how scenes load and replace one another, and what a new game resets. A tracer component
 * writes the callbacks it gets into a list owned by the fixture, which tests compare and empty
 * between steps. Other tests look at references, time, input or world positions after running
 * frames.
 */
#include <gmock/gmock.h>

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "support/play.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Holds the list by reference, so the list has to outlive the component.
struct Tracer : Component {
  explicit Tracer(Trace& trace) : trace(trace) {}

  void Note(const std::string& what) { trace.push_back(object.name + " " + what); }
  // Tells whether the partner was already set on waking, which shows that waking comes after the
  // scene is built.
  void Awake() override { Note(partner ? "wakes wired" : "wakes"); }
  void Start() override { Note("starts"); }
  void Update() override {
    // Only the first update is noted, to keep the list short, while onUpdate runs in every one.
    if (++updates == 1) Note("updates");
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override { Note("ends"); }
  void OnPause(bool paused) override { Note(paused ? "pauses" : "resumes"); }
  void OnFocus(bool focused) override { Note(focused ? "gains focus" : "loses focus"); }

  Trace& trace;
  Ref<Tracer> partner;
  Action onUpdate;
  int updates = 0;
};

struct SceneTest : PlayTest {
  // The trace is destroyed before the base class, and ending components still write to it, so the
  // game has to end here.
  ~SceneTest() override { Quit(); }
  Tracer& AddTracer(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Tracer>(trace);
  }
  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
};

TEST_F(SceneTest, AllWakeWiredBeforeAnyStartsAndHiddenOnesWait) {
  Ref<Tracer> hidden;
  StartWith([&](Object& scene) {
    Tracer& a = AddTracer(scene, "A");
    // A gets its partner after it was added, so it would wake unwired if Add woke it at once.
    a.partner = AddTracer(scene, "B");
    hidden = AddTracer(scene, "C");
    hidden->object.SetActive(false);
  });
  EXPECT_THAT(Take(),
              ElementsAre("A wakes wired", "B wakes", "A starts", "B starts", "A updates", "B updates"));

  // Switching on wakes C immediately, but its start waits for the next frame, together with that
  // of the copy.
  hidden->object.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("C wakes"));
  Instantiate(
      [&](Object& parent) -> Object& {
        Tracer& copy = AddTracer(parent, "Copy");
        copy.partner = hidden;
        return copy.object;
      },
      Scenes::Active());
  game->Frame();
  EXPECT_THAT(Take(),
              ElementsAre("Copy wakes wired", "C starts", "Copy starts", "C updates", "Copy updates"));
}

// After Destroy the listener still hears the event once, and the reference stays valid until the
// frame ends. From then on the event reaches nobody.
TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndSilencesListeners) {
  Ref<Tracer> child;
  StartWith([&](Object& scene) { child = AddTracer(scene.AddChild("Parent"), "Child"); });
  Event<> event;
  int calls = 0;
  event.Add(*child, [&] { ++calls; });

  child->object.Parent()->Destroy();
  event();
  EXPECT_TRUE(child);
  game->Frame();
  event();
  // A new object may take the place of the old one in memory, and the old reference must not come
  // to life again with it.
  AddTracer(Scenes::Active(), "Successor in the same slot");
  EXPECT_FALSE(child);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(trace, testing::Contains("Child ends"));
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  StartWith([&](Object& scene) {
    // Following an empty reference throws. B, which comes after A, must still get its update.
    AddTracer(scene, "A").onUpdate = [] { Ref<Object>()->Destroy(); };
    AddTracer(scene, "B");
  });
  EXPECT_THAT(trace, testing::Contains("B updates"));
  EXPECT_TRUE(TakeError("Exception in Update of A (Tracer): missing reference to Object"));
}

TEST_F(SceneTest, LoadsAreHeldBackAddedUnloadedAndSurvivedByPersistentObjects) {
  Ref<Object> kept, lost;
  StartWith([&](Object& scene) {
    kept = scene.AddChild("Kept");
    lost = scene.AddChild("Lost");
  });
  Scenes::Register("Next", [](Object& scene) { scene.AddChild("New"); });
  kept->MakePersistent();

  Scenes::Load("Next", LoadSceneMode::Additive);
  game->Frame();
  EXPECT_TRUE(lost && Scenes::Find("New"));
  // Removes the New of the added scene, so that finding New again would mean the held load had
  // gone ahead.
  Scenes::Unload("Next");
  const auto load = Scenes::Load("Next");
  load->allowActivation = false;
  game->Step(1);
  EXPECT_TRUE(lost && !Scenes::Find("New") && !load->isDone);
  // A load that may not activate stops at 0.9, and the old scene stays until activation is
  // allowed.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);

  load->allowActivation = true;
  game->Frame();
  EXPECT_TRUE(kept && !lost && load->isDone);
  EXPECT_EQ(Scenes::Active().name, "Next");
}

TEST_F(SceneTest, ASceneThatCannotBeLoadedLeavesTheOldOne) {
  StartWith([](Object&) {});
  // Fails halfway, after a tracer was added. The empty trace at the end shows that this half-built
  // object never woke.
  Scenes::Register("Broken", [&](Object& scene) { AddTracer(scene, "Half").object.Require("Nothing"); });
  for (const char* name : {"Broken", "Unknown"}) {
    const auto load = Scenes::Load(name);
    game->Frame();
    EXPECT_TRUE(load->failed && TakeError(name));
    EXPECT_EQ(Scenes::Active().name, "Test");
  }
  EXPECT_TRUE(trace.empty());
}

TEST_F(SceneTest, TimeIsScaledCappedAndStillInTheBackground) {
  StartWith([&](Object& scene) { AddTracer(scene, "A"); });
  Take();
  const double before = Time::Now();
  Time::SetScale(0.5f);
  game->Frame(30);
  game->SetInBackground(true);
  game->Step(5);
  game->SetInBackground(false);
  // The frame of 30 s is cut to the longest allowed and halved by the scale. The 5 s in the
  // background add nothing.
  EXPECT_NEAR(Time::Now() - before, Time::kLongestFrame / 2, 1e-6);
  EXPECT_THAT(trace, ElementsAre("A loses focus", "A pauses", "A resumes", "A gains focus"));
}

TEST_F(SceneTest, TapsWithinOneFrameAreAllSeen) {
  std::string seen;
  StartWith([&](Object& scene) {
    AddTracer(scene, "A").onUpdate = [&] { seen += Input::Pressed() ? "P" : Input::Released() ? "R" : ""; };
  });
  // Six events are queued before any frame runs. An update adds at most one letter, so they have
  // to be spread over six frames, of which 0.2 s has twelve.
  for (const int finger : {0, 0, 7}) {
    Input::Queue({InputEvent::Kind::Down, finger});
    Input::Queue({InputEvent::Kind::Up, finger});
  }
  game->Step(0.2f);
  EXPECT_EQ(seen, "PRPRPR");
}

TEST_F(SceneTest, ReparentingCanKeepThePlaceInTheWorld) {
  StartWith([](Object&) {});
  Object& turned = Scenes::Active().AddChild("Turned").At({5, 0, 0}).Scaled(2).Turned(90);
  Object& thing = turned.AddChild("Thing").At({1, 0, 0});
  // The local offset of 1 is doubled by the parent's scale and turned by 90 degrees into (0, 2),
  // which added to (5, 0) gives (5, 2).
  EXPECT_LT(glm::distance(thing.Position(), Vec3(5, 2, 0)), 1e-5f);

  Object& panel = Scenes::Active().AddChild("Panel").Sized({100, 40}).Scaled(4);
  thing.layout.anchorMin = thing.layout.anchorMax = Anchor::kTopRight;
  // The new parent has another scale and a size to anchor to, yet place, turn and scale in the
  // world must stay: a world scale of 2 under a parent of 4.
  thing.SetParent(panel, true);
  EXPECT_LT(glm::distance(thing.Position(), Vec3(5, 2, 0)), 1e-4f);
  EXPECT_NEAR(EulerAngles(thing.Rotation()).z, 90, 1e-3);
  EXPECT_FLOAT_EQ(thing.WorldScale().x, 2);
}

RunStatic<int> visits{3};

// The first game leaves 9 in the static and a time scale of 0. The second must find 3 and 1 again.
TEST_F(SceneTest, ANewGameStartsWithFreshStatics) {
  StartWith([](Object&) { visits = 9; });
  Time::SetScale(0);
  StartWith([](Object&) {});
  EXPECT_EQ(*visits, 3);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace pelora
