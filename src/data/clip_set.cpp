/*
 * Builds the map from sound or music ids to audio clips out of a data file. Load checks that the
 * file exists, AddEntries walks the list and AddEntry checks and stores one clip. Each entry has
 * its own guard, so that a bad one costs only itself.
 */
#include "data/clip_set.h"

#include "engine/assets/assets.h"
#include "engine/assets/data.h"
#include "engine/core/log.h"

namespace pelora {
namespace {

/// What the list, an entry and a clip are called in the file and in the log.
struct Words {
  std::string_view list, entry, clip;
};

// The argument only selects the overload: AddEntry passes Id{} to get the words for its kind of
// id.
constexpr Words WordsFor(SoundID) { return {"sounds", "Sound", "sound"}; }
constexpr Words WordsFor(MusicID) { return {"music", "music", "music"}; }

template <class Id>
void AddEntry(ClipSet<Id>& set, const Data& entry, size_t index) {
  const Words words = WordsFor(Id{});
  if (!entry.Has("id")) return EngineLog::Error("Error: {}[{}] is null", words.entry, index);
  const Id id = entry["id"].OneOf<Id>(NamesOf<Id>());
  // The first entry for an id wins; a later one is logged and its clip is not loaded.
  if (set.clips.contains(id))
    return EngineLog::Warning("Warning: {} already in sounds Dictionary", NameOf(id));
  AudioClipPtr clip = entry.Has("clip") ? LoadAudioClip(entry["clip"].String()) : nullptr;
  if (!clip)
    return EngineLog::Error("Error: clip {} in SoundAndMusic.{}[{}] is null", words.clip, words.list, index);
  set.clips.emplace(id, std::move(clip));
}

template <class Id>
void AddEntries(ClipSet<Id>& set, const Data& asset) {
  const std::string_view list = WordsFor(Id{}).list;
  if (!asset.Has(list)) return EngineLog::Error("Error: {} in soundAndMuisc Scriptable is null", list);
  const std::vector<Data> entries = asset[list].Items();
  if (entries.empty()) EngineLog::Warning("Warning: {} in soundAndMuisc Scriptable is empty", list);
  for (size_t i = 0; i < entries.size(); ++i) Guard("a sound set", [&] { AddEntry(set, entries[i], i); });
}

}  // namespace

template <class Id>
std::optional<ClipSet<Id>> ClipSet<Id>::Load(std::string_view path) {
  if (!Assets::Exists(fmt::format("data/{}.json", path))) {
    EngineLog::Error("Error: SoundAndMusic Scriptable is null");
    return std::nullopt;
  }
  ClipSet set;
  Guard("a sound set", [&] { AddEntries(set, Data::Load(path)); });
  return set;
}

// The body of Load is visible only here, so another id type needs its own line or it will not
// link.
template struct ClipSet<SoundID>;
template struct ClipSet<MusicID>;

}  // namespace pelora
