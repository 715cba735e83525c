// A text file in the data folder that grows by lines and forgets its oldest ones when it reaches its limit.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelora {

struct BoundedFile {
  std::string_view name;
  size_t maxBytes;

  std::filesystem::path Path() const;
  /// A line break within `line` becomes a space. A full or read-only disk is logged once a run.
  void Append(std::string_view line) const;
  /// Empty when there is no file.
  std::string Read() const;
};

}  // namespace pelora
