// The fixture of tests that use the machine without a game: a folder of their own, and the log.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "drive/machine.h"
#include "drive/temporary_folder.h"
#include "engine/core/log.h"
#include "platform/platform.h"

namespace pelora {

class MachineTest : public testing::Test {
 protected:
  MachineTest() {
    EngineLog::SetSink([this](LogLevel, std::string_view line) {
      // Lines may come from another thread while a test counts them.
      const std::scoped_lock lock(mutex);
      log.emplace_back(line);
    });
  }
  // The sink points to this object, so it is removed before the log and its mutex are gone.
  ~MachineTest() override { EngineLog::SetSink({}); }

  // Empty `words` are found in each line, so LinesWith("") counts the whole log.
  int LinesWith(std::string_view words) {
    const std::scoped_lock lock(mutex);
    return int(
        std::ranges::count_if(log, [&](const std::string& line) { return line.find(words) != line.npos; }));
  }

  void ForgetLog() {
    const std::scoped_lock lock(mutex);
    log.clear();
  }

  static void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    // The stream is a temporary and closes at the end of the statement, so the file can be read on
    // return.
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // Declared before `folder`, which takes its path from it.
  const TemporaryFolder temporary;
  std::filesystem::path folder = temporary.path;

 private:
  std::mutex mutex;
  std::vector<std::string> log;
};

}  // namespace pelora
