// A sound: a cooked file, which only the output ever decodes, or samples made at run time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelora {

struct AudioClip {
  std::string name;
  float seconds = 0;
  int rate = 0;
  /// Empty for a clip made at run time.
  std::filesystem::path file;
  /// Of a clip made at run time: one channel, from -1 to 1.
  std::vector<float> samples;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// The asset "audio/NAME.ogg". Cheap: it reads no more than the file's two ends.
AudioClipPtr LoadAudioClip(std::string_view name);
AudioClipPtr MakeAudioClip(std::string name, std::vector<float> samples, int rate);

}  // namespace pelora
