/*
 * Makes clips from Ogg Vorbis files or from samples. A file is not decoded here: the first page
 * gives the rate, the last page the number of samples, and the two give the length. `Describe`
 * throws for a file it cannot make sense of, and `LoadAudioClip` runs it through the asset cache.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace pelora {
namespace {

// An Ogg file is a row of pages. The first describes the stream; the last says how many samples it holds.
constexpr std::string_view kPageStart{"OggS\0", 5}, kVorbisStart = "\1vorbis";
constexpr size_t kFlagsAt = 5, kSampleCountAt = 6, kPageHeaderSize = 27, kVorbisAt = 28, kRateAt = 40;
// A page is largest with 27 bytes of header, 255 segment sizes and 255 segments of 255 bytes: 27 +
// 255 + 65025 = 65307.
constexpr size_t kFirstPageSize = 58, kLargestPage = 65307;
constexpr char kLastPageFlag = 4;

// The bytes 44 ac 00 00 give 0xac44, which is 44100.
uint64_t LittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | uint8_t(bytes[i]);
  return value;
}

std::string ReadPart(std::istream& stream, size_t first, size_t size) {
  std::string bytes(size, '\0');
  if (!stream.seekg(std::streamoff(first)).read(bytes.data(), std::streamsize(size))) {
    throw std::runtime_error("the file cannot be read");
  }
  return bytes;
}

uint64_t SampleCount(std::string_view tail) {
  // Starts where a whole header still fits, so `tail` must hold at least 27 bytes; `Describe` has
  // by then read 58 from the file.
  for (size_t at = tail.size() - kPageHeaderSize; (at = tail.rfind(kPageStart, at)) != tail.npos; --at) {
    if (tail[at + kFlagsAt] & kLastPageFlag) return LittleEndian(tail.substr(at + kSampleCountAt, 8));
    // Stepping back from 0 would wrap round to `npos` and search the whole tail again.
    if (at == 0) break;
  }
  throw std::runtime_error("the file is cut short");
}

std::shared_ptr<AudioClip> Describe(std::string_view name) {
  const std::filesystem::path file = Assets::PathOf(fmt::format("audio/{}.ogg", name));
  std::ifstream stream(file, std::ios::binary);
  const std::string head = ReadPart(stream, 0, kFirstPageSize);
  const int rate = int(LittleEndian(head.substr(kRateAt, 4)));
  if (!head.starts_with(kPageStart) || !head.substr(kVorbisAt).starts_with(kVorbisStart) || rate <= 0) {
    throw std::runtime_error("the file is not Ogg Vorbis");
  }
  const size_t size = std::filesystem::file_size(file), tailSize = std::min(size, kLargestPage);
  const uint64_t samples = SampleCount(ReadPart(stream, size - tailSize, tailSize));
  return std::make_shared<AudioClip>(std::string(name), float(samples) / float(rate), rate, file);
}

}  // namespace

AudioClipPtr LoadAudioClip(std::string_view name) {
  return Assets::Cached<AudioClip>(name, [&] { return Describe(name); });
}

AudioClipPtr MakeAudioClip(std::string name, std::vector<float> samples, int rate) {
  if (rate <= 0) throw std::invalid_argument(fmt::format("The clip {} has a rate of {}", name, rate));
  // Taken before `samples` is moved from.
  const float seconds = float(samples.size()) / float(rate);
  return std::make_shared<AudioClip>(AudioClip{std::move(name), seconds, rate, {}, std::move(samples)});
}

}  // namespace pelora
