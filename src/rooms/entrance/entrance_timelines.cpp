/*
 * Writes Pelora's scenes at the entrance as timelines, built whole in advance and played later. A
 * Script keeps a clock with her last place and heading: walks, waits and performances move the
 * clock on, while cues and turns are pinned to it and leave it alone. Her path gathers as keys and
 * becomes one clip in Finish, when the total length is known. Cues refer to the scene's objects
 * and not to the stage, so the stage may go before the timeline does.
 */
#include "rooms/entrance/entrance_timelines.h"

#include "engine/assets/model.h"
#include "frame/audio_manager.h"
#include "widgets/particles.h"

namespace pelora {
namespace {

/// Writes a timeline step by step, keeping track of the time and of where Pelora stands.
class Script {
 public:
  Script(const EntranceStage& stage, std::string_view startMarker) : stage(stage) {
    places.push_back({0, Marker(startMarker)});
    headings.push_back({0, Vec3(0)});
  }

  Vec3 Marker(std::string_view name) const { return stage.set.Require(name).Position(); }
  void Wait(float seconds) { now += seconds; }

  // These take no time.
  void Cue(Action action, float delay = 0) { timeline.At(now + delay, std::move(action)); }
  void Sound(SoundID sound, float delay = 0) {
    Cue([sound] { AudioManager::PlaySound(sound); }, delay);
  }
  // Keeps only the pointer to the name until the cue fires, so the text must outlive the timeline,
  // as a literal does.
  void Start(Animator& animator, const char* state) {
    Cue([&animator, state] { animator.Play(state); });
  }
  /// From facing the viewer, towards the left of the screen.
  void Turn(float degrees) {
    // Holds the old heading up to now, so that the change takes 0.3 seconds and not all the time
    // since the last turn. Turns closer together than that would put the keys out of time order.
    headings.push_back({now, headings.back().value});
    headings.push_back({now + 0.3f, {0, degrees, 0}});
  }

  void Perform(const char* state) {
    Start(stage.pelora.anim, state);
    // A clip that the model lacks takes no time.
    if (const ClipPtr clip = LoadModel("pelora")->FindClip(state)) Wait(clip->duration);
  }
  void Move(Vec3 to, float unitsPerSecond) {
    const Vec3 from = places.back().value;
    // Without this key she would drift during any wait before the move. At 18 units per second, a
    // way of 36 takes 2 seconds.
    places.push_back({now, from});
    Wait(glm::distance(from, to) / unitsPerSecond);
    places.push_back({now, to, Ease::Linear});
  }
  void WalkTo(Vec3 to, float unitsPerSecond) {
    const Vec3 way = to - places.back().value;
    // Heading 0 looks along negative z: a way of (-5, 0, -5) gives atan2(5, 5), which is 45
    // degrees.
    Turn(glm::degrees(std::atan2(-way.x, -way.z)));
    Move(to, unitsPerSecond);
  }

  // Moves the timeline out, so this must be the last call on a script.
  TimelinePtr Finish() {
    timeline.Add(0, stage.pelora.object, Clip("Path", now).Position("", places).Angles("", headings));
    return std::make_shared<const Timeline>(std::move(timeline));
  }

  const EntranceStage& stage;

 private:
  Timeline timeline;
  float now = 0;
  std::vector<Key<Vec3>> places, headings;
};

void OpenDoor(Script& script) {
  script.Cue([&outside = script.stage.set.Require("Outside")] { outside.SetActive(true); });
  script.Start(script.stage.door, "Door_Open");
  script.Sound(SoundID::DOOR_OPEN);
}

void ComeInAndWave(Script& script) {
  constexpr float kPace = 18;
  const EntranceStage& stage = script.stage;
  script.Start(stage.pelora.anim, "Armature_walk transform");
  script.WalkTo(script.Marker("PeloraInside"), kPace);
  script.WalkTo({-3, 0, 13}, kPace);  // Round the box.
  script.WalkTo(script.Marker("Pelora"), kPace);

  script.Turn(0);
  script.Start(stage.door, "Door_Close");
  script.Sound(SoundID::DOOR_CLOSE, 0.4f);
  script.Cue([&outside = stage.set.Require("Outside")] { outside.SetActive(false); }, 0.8f);
  script.Cue([&hearts = stage.hearts] { hearts.Play(); }, 0.5f);
  script.Perform("Armature_hello");
}

}  // namespace

EntranceStage::EntranceStage(Object& set, const PeloraModel& pelora)
    : set(set),
      pelora(pelora),
      door(set.Add<Animator>().AddState(Clip("Shut"))),
      hearts(AddEffect(pelora.object, "Hearts", Effect::Hearts, 1.3f / kCanvasUnitsPerRoomUnit)) {
  for (const char* clip : {"Door_Knock", "Door_Open", "Door_Close"}) {
    door.AddState(LoadModel("rooms/entrance")->FindClip(clip));
  }
  set.Require("Outside").Hidden();
  hearts.object.At({0, 28, -6});
  hearts.settings.area.x = 18;
}

// In seconds: the knock starts at 0.6 and sounds at 0.65 and 0.9, the door opens at 1.3, and she
// sets off at 1.8.
TimelinePtr EntranceStage::Greeting() const {
  Script script(*this, "PeloraOutside");
  script.Wait(0.6f);
  script.Start(door, "Door_Knock");
  script.Sound(SoundID::KNOCK, 0.05f);
  script.Sound(SoundID::KNOCK, 0.3f);
  script.Wait(0.7f);
  OpenDoor(script);
  script.Wait(0.5f);
  ComeInAndWave(script);
  return script.Finish();
}

TimelinePtr EntranceStage::FirstMeeting() const {
  Script script(*this, "PeloraOutside");
  OpenDoor(script);
  script.Perform("Armature_hello 2");
  ComeInAndWave(script);
  return script.Finish();
}

TimelinePtr EntranceStage::BoxTrip(std::initializer_list<const char*> cheers) const {
  auto& box = set.Require("MisteryBox").Require<Animator>();
  Script script(*this, "Pelora");
  script.Start(pelora.anim, "Armature_go to box");
  script.Turn(75);
  // Move keeps the heading just set, where WalkTo would turn her along the way.
  script.Move(script.Marker("PeloraAtBox"), 5);

  script.Start(box, "Box_Open");
  script.Sound(SoundID::MISTERY_BOX_OPEN, 0.8f);
  script.Perform("Armature_open box");

  script.Start(pelora.anim, "Armature_walk transform");
  script.Turn(0);
  script.Move(script.Marker("Pelora"), 7);
  // The lengths of these clips add up to the time the box stays open after her return.
  for (const char* cheer : cheers) script.Perform(cheer);

  script.Start(box, "Box_Close");
  script.Sound(SoundID::MISTERY_BOX_CLOSE, 0.2f);
  script.Wait(0.7f);
  return script.Finish();
}

}  // namespace pelora
