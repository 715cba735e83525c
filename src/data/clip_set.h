// Which clip each sound or piece of music is: the sets in data/Audio Scriptable Objects.
#pragma once

#include <map>
#include <optional>

#include "data/audio_ids.h"
#include "engine/audio/audio_clip.h"

namespace pelora {

template <class Id>
struct ClipSet {
  std::map<Id, AudioClipPtr> clips;

  /// None when there is no such asset. Whatever is wrong with an entry is logged, and the rest is kept.
  static std::optional<ClipSet> Load(std::string_view path);

  AudioClipPtr Find(Id id) const {
    const auto found = clips.find(id);
    return found == clips.end() ? nullptr : found->second;
  }
};

using ScriptableSounds = ClipSet<SoundID>;
using ScriptableMusic = ClipSet<MusicID>;

}  // namespace pelora
