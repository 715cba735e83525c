// The fixture of tests that use the machine without a game: a folder of their own, and the log.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/platform.h"

namespace pelora {

class MachineTest : public testing::Test {
 protected:
  MachineTest() {
    std::string name = std::filesystem::temp_directory_path() / "pelora-test-XXXXXX";
    folder = mkdtemp(name.data());
    EngineLog::SetSink([this](LogLevel, std::string_view line) {
      const std::scoped_lock lock(mutex);
      log.emplace_back(line);
    });
  }
  ~MachineTest() override {
    EngineLog::SetSink({});
    std::filesystem::remove_all(folder);
  }

  int LinesWith(std::string_view words) {
    const std::scoped_lock lock(mutex);
    return int(
        std::ranges::count_if(log, [&](const std::string& line) { return line.find(words) != line.npos; }));
  }

  /// For what another thread does. The limit only keeps a broken test from hanging.
  static bool Eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 3000; ++tries) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  static std::string ReadFile(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
  }
  static void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  std::filesystem::path folder;

 private:
  std::mutex mutex;
  std::vector<std::string> log;
};

}  // namespace pelora
