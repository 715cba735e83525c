/*
 * Starts child programs, waits for them and reads what they leave in files. A Process made from a
 * command forks like any other and then replaces its copy by the program. VirtualDisplay rests on
 * this: it learns its display number from the server's output file and its picture from the
 * server's frame buffer file. A Process whose id is 0 has no child left to signal or wait for.
 */
#include "drive/machine.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelora {
namespace {

// Runs in the child and does not return. The command is taken by value because execvp wants
// pointers to writable characters.
void Execute(std::vector<std::string> command, const std::string& stem) {
  const int input = open((stem + ".in").c_str(), O_RDONLY);
  dup2(input >= 0 ? input : open("/dev/null", O_RDONLY), STDIN_FILENO);
  dup2(creat((stem + ".out").c_str(), 0600), STDOUT_FILENO);
  dup2(creat((stem + ".err").c_str(), 0600), STDERR_FILENO);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  // Reached only when execvp fails; 127 is the shell's status for a command that is not found.
  _exit(127);
}

}  // namespace

// The condition is tested before the clock, so it is tried at least once, even with a limit of 0.
bool Eventually(const std::function<bool()>& condition, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::string ReadFile(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

std::string BuiltProgram(std::string_view name) {
  return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
}

Process::Process(const std::function<void()>& work) : id(fork()) {
  if (id < 0) throw std::runtime_error("no process can be started");
  if (id > 0) return;
  // Set before the work begins, since the setting also carries over to an ordinary program started
  // by exec.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // An exception must not carry this copy back into the test.
  [&]() noexcept { work(); }();
  _exit(0);
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& stem)
    : Process([&] { Execute(command, stem); }) {}

Process::~Process() {
  if (id == 0) return;
  Signal(SIGTERM);
  // With WNOHANG, waitpid answers 0 while the child still runs. Only a child that ignores SIGTERM
  // for the whole limit is killed.
  if (Eventually([&] { return waitpid(id, nullptr, WNOHANG) != 0; })) return;
  Signal(SIGKILL);
  Wait();
}

void Process::Signal(int signal) const {
  if (id > 0) kill(id, signal);
}

int Process::Wait() {
  int status = 0;
  // The id is cleared first, so that the destructor does not signal a number that the system may
  // have given to another process. Exit status 3 is answered as 3, an end by SIGKILL as -9.
  waitpid(std::exchange(id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

VirtualDisplay::VirtualDisplay(Int2 size, std::filesystem::path folder)
    : size(size),
      folder(folder),
      server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-nolisten",
              "tcp", "-noreset", "-br", "-fbdir", folder},
             folder / "display") {
  const auto number = [&] { return ReadFile(folder / "display.out"); };
  // The newline comes last, so a number that is only half written is not taken.
  if (!Eventually([&] { return number().ends_with('\n'); })) throw std::runtime_error("Xvfb does not start");
  // Must come before setenv, as it removes DISPLAY too.
  HideOthers();
  setenv("DISPLAY", fmt::format(":{}", std::stoi(number())).c_str(), 1);
}

void VirtualDisplay::HideOthers() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
    unsetenv(name);
}

// The server's file ends with the pixels, blue first and the top row first.
Bitmap VirtualDisplay::Picture() const {
  const std::string file = ReadFile(folder / "Xvfb_screen0");
  Bitmap picture(size.x, size.y);
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data() + file.size()) - 4 * picture.pixels.size();
  // The bitmap counts rows from the bottom. In a picture of 4 by 3, pixel 0 goes to (0, 2) and
  // pixel 5 to (1, 1).
  for (int i = 0; i < size.x * size.y; ++i, bytes += 4)
    picture.At(i % size.x, size.y - 1 - i / size.x) = {bytes[2], bytes[1], bytes[0], 255};
  return picture;
}

}  // namespace pelora
