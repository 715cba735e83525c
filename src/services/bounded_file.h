// A text file that only grows by lines and forgets its oldest ones when it reaches its limit.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelora {

class BoundedFile {
 public:
  BoundedFile(std::filesystem::path path, size_t maxBytes);

  // A line break within `line` becomes a space. A full or read-only disk is logged once.
  void Append(std::string_view line);

  std::vector<std::string> Lines() const;

  // Replaces the whole content in one step, so that a killed process leaves the old or the new.
  void Replace(const std::vector<std::string>& lines);

 private:
  void KeepNewest(size_t bytes);
  void ReportFailure();

  std::filesystem::path path;
  size_t maxBytes;
  bool failureReported = false;
};

}  // namespace pelora
