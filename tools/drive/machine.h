// For tests and tools that watch another thread or program from outside.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/bitmap.h"

namespace pelora {

/// Polls until the condition holds. The limit only keeps a broken test from hanging.
bool Eventually(const std::function<bool()>& condition, int seconds = 30);
/// Empty when there is no such file.
std::string ReadFile(const std::filesystem::path& file);
/// One that was built along with the tests.
std::string BuiltProgram(std::string_view name);

/// A child that never outlives the test.
class Process {
 public:
  /// Runs `work` in a copy of this process, which must have no other thread.
  explicit Process(const std::function<void()>& work);
  /// Its output goes to `stem`.out and `stem`.err; it reads `stem`.in, if there is one.
  Process(std::vector<std::string> command, const std::filesystem::path& stem);
  Process(const Process&) = delete;
  ~Process();

  void Signal(int signal) const;
  /// The exit status, or minus the signal that ended it.
  int Wait();

 private:
  pid_t id = 0;
};

/// An X server without a screen, black until a window opens, which `DISPLAY` names from now on. It keeps its
/// files in `folder`.
class VirtualDisplay {
 public:
  VirtualDisplay(Int2 size, std::filesystem::path folder);

  /// Leaves no way to find the developer's own display.
  static void HideOthers();
  Bitmap Picture() const;

 private:
  Int2 size;
  std::filesystem::path folder;
  Process server;
};

}  // namespace pelora
