// Another program that opens the saved game with SQLite, as a backup tool or a curious parent might.
#pragma once

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelora {

/// A process of its own that opens the file at the first batch of statements that it is given.
class OtherProgram {
 public:
  explicit OtherProgram(const std::filesystem::path& file) {
    int requests[2], answers[2];
    EXPECT_EQ(pipe(requests) | pipe(answers), 0);
    std::fflush(stdout);
    child = fork();
    if (child == 0) {
      close(requests[1]);
      close(answers[0]);
      sqlite3* database = nullptr;
      for (std::string sql(1 << 16, 0);;) {
        const ssize_t size = read(requests[0], sql.data(), sql.size() - 1);
        if (size <= 0) _exit(0);
        sql[size] = 0;
        // Only now, for the file may not be there before.
        if (!database) sqlite3_open(file.c_str(), &database);
        const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
        if (write(answers[1], &result, sizeof result) < 0) _exit(1);
      }
    }
    close(requests[0]);
    close(answers[1]);
    toChild = requests[1];
    fromChild = answers[0];
  }
  ~OtherProgram() {
    close(toChild);
    close(fromChild);
    waitpid(child, nullptr, 0);
  }

  /// Answers SQLite's result code.
  int Run(std::string_view sql) {
    int result = -1;
    if (write(toChild, sql.data(), sql.size()) < 0 || read(fromChild, &result, sizeof result) <= 0) return -1;
    return result;
  }
  /// In the middle of whatever it was doing.
  void Crash() { kill(child, SIGKILL); }

 private:
  pid_t child = -1;
  int toChild = -1, fromChild = -1;
};

}  // namespace pelora
