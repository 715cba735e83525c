/*
 * Plays a timeline's shots and cues on one clock. Play binds the tracks of the shots, and Animate
 * then moves the clock, writes the poses and runs the cues just passed. Play and SetTimeline both
 * go through Stop, which changes `runs`, so Animate can tell that something it called has ended
 * its run.
 */
#include "engine/animation/timeline.h"

#include "engine/core/time.h"

namespace pelora {

Timeline& Timeline::Add(float start, Object& root, Clip clip) {
  duration = std::max(duration, start + clip.duration);
  shots.insert(std::ranges::upper_bound(shots, start, {}, &Shot::start),
               {start, root, std::make_shared<const Clip>(std::move(clip))});
  return *this;
}

Timeline& Timeline::At(float time, Action action) {
  duration = std::max(duration, time);
  cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(action)});
  return *this;
}

void TimelinePlayer::SetTimeline(TimelinePtr newTimeline) {
  Stop();
  timeline = std::move(newTimeline);
}

void TimelinePlayer::Play() {
  Stop();
  if (!timeline) return;
  playing = true;
  bindings.clear();
  for (const Timeline::Shot& shot : timeline->shots) {
    // A shot without a root still gets an empty list, so that bindings[i] belongs to shots[i].
    auto& ofShot = bindings.emplace_back();
    if (!shot.root) continue;
    for (const Track& track : shot.clip->tracks) ofShot.emplace_back(*shot.root, track);
  }
}

void TimelinePlayer::Stop() {
  playing = false;
  time = 0;
  ++runs;
}

void TimelinePlayer::Animate() {
  if (!playing) return;
  // This copy keeps the shots and cues alive if a cue sets another timeline.
  const TimelinePtr current = timeline;
  const int run = runs;
  const float from = time, to = from + Time::Delta();
  time = std::min(to, current->duration);
  // Settled before any cue runs, so that a cue's own Play or Stop is not overwritten.
  playing = to < current->duration;

  for (size_t i = 0; i < current->shots.size() && runs == run; ++i) {
    const Timeline::Shot& shot = current->shots[i];
    // The frame that crosses a shot's end still writes, so the last pose is reached: a shot from 1
    // to 1.5 is sampled at 0.51 by a frame from 1.49 to 1.51.
    if (to < shot.start || from > shot.start + shot.clip->duration) continue;
    for (size_t track = 0; runs == run && track < bindings[i].size(); ++track) {
      bindings[i][track].Write(Binding::Sample(shot.clip->tracks[track], to - shot.start));
    }
  }
  for (const Timeline::Cue& cue : current->cues) {
    // The end of the frame is left out, so a cue on the border of two frames runs once. The last
    // frame has no successor and takes cues at the very end too.
    const bool passed = cue.time >= from && (cue.time < to || to >= current->duration);
    if (passed && runs == run) Guard("a timeline's cue", cue.action);
  }
}

}  // namespace pelora
