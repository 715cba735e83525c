#include "engine/assets/assets.h"

#include <fstream>
#include <map>

#include <malloc.h>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/platform.h"

namespace pelora::Assets {
namespace {

using Shelf = std::map<std::string, std::shared_ptr<void>, std::less<>>;
RunStatic<std::map<std::type_index, Shelf>> shelves;

}  // namespace

std::filesystem::path PathOf(std::string_view file) { return GetPlatform().assetFolder / file; }

bool Exists(std::string_view file) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathOf(file), ignored);
}

std::string Read(std::string_view file) {
  std::ifstream stream(PathOf(file), std::ios::binary | std::ios::ate);
  std::string bytes(stream && Exists(file) ? size_t(stream.tellg()) : 0, '\0');
  if (!stream.seekg(0).read(bytes.data(), std::streamsize(bytes.size()))) {
    throw std::runtime_error(fmt::format("{} cannot be read", file));
  }
  return bytes;
}

std::shared_ptr<void> Cached(std::type_index type, std::string_view name,
                             const std::function<std::shared_ptr<void>()>& load) {
  Shelf& shelf = (*shelves)[type];
  if (const auto found = shelf.find(name); found != shelf.end()) return found->second;
  std::shared_ptr<void> asset;
  try {
    asset = load();
  } catch (const std::exception& error) {
    EngineLog::Error("The asset {} is missing or damaged: {}", name, error.what());
  }
  // A failure is remembered too, so that it is logged once.
  return shelf.emplace(name, asset).first->second;
}

void ReleaseUnused() {
  // Letting go of a model frees its textures for the next round.
  for (size_t released = 1; released > 0;) {
    released = 0;
    for (auto& [type, shelf] : *shelves) {
      released += std::erase_if(shelf, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
  }
  // Pictures are decoded on short-lived threads, each with its own heap; hand what they freed back.
  malloc_trim(0);
}

}  // namespace pelora::Assets
