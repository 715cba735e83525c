// The default microphone, reached by `GetPlatform().microphone`. The device is open only while it records.
#pragma once

#include <cstddef>
#include <vector>

namespace pelora {

class Microphone {
 public:
  virtual ~Microphone() = default;
  virtual bool IsPresent() = 0;
  /// The highest sample rate worth asking for.
  virtual int MaxRate() = 0;

  /// Forgets the last recording and begins one that grows up to `maxSeconds`. False, with a log line, when
  /// the device cannot be opened.
  virtual bool Start(int rate, float maxSeconds) = 0;
  /// Keeps what was recorded. Going to the background stops a recording too.
  virtual void Stop() = 0;
  virtual bool IsRecording() = 0;

  /// How many samples have been recorded.
  virtual size_t Position() = 0;
  /// One channel, from -1 to 1, at the rate asked for: ready for `MakeAudioClip`.
  virtual std::vector<float> Samples() = 0;
};

}  // namespace pelora
