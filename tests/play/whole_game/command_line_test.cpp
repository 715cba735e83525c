// The programs as a script sees them.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drive/machine.h"
#include "drive/temporary_folder.h"
#include "engine/assets/data.h"
#include "platform/platform.h"

namespace pelora {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// Runs the built programs as child processes and keeps what they print for the test. Settings and
// saved games go to a temporary folder, because the children inherit the environment set here.
class CommandLine : public testing::Test {
 protected:
  CommandLine() {
    VirtualDisplay::HideOthers();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) setenv(name, folder.path.c_str(), 1);
  }

  /// Answers the exit status.
  int Run(const char* program, Words arguments, std::string_view input = {}) {
    // The name run in the folder stands for three files: input in run.in, output in run.out,
    // complaints in run.err. The fields hold the texts of the last run only.
    folder.Write("run.in", input);
    arguments.insert(arguments.begin(), BuiltProgram(program));
    // Inserted after the program and so ahead of it: setpriv, its options, --, then the program
    // and its arguments.
    arguments.insert(arguments.begin(), launcher.begin(), launcher.end());
    const int status = Process(arguments, folder.path / "run").Wait();
    output = ReadFile(folder.path / "run.out");
    complaints = ReadFile(folder.path / "run.err");
    return status;
  }

  void ExpectRefusal(const char* program, const Words& arguments, const std::string& culprit) {
    EXPECT_EQ(Run(program, arguments), 2) << program << ": " << culprit;
    // The pattern has to match the whole text, and its parts cannot cross a line end, so a second
    // line of complaint fails. The culprit is part of the pattern, where a dot matches any
    // character.
    EXPECT_THAT(complaints, testing::MatchesRegex("pelora: [^\n]*" + culprit + "[^\n]*\n")) << program;
    EXPECT_EQ(output, "");
  }

  TemporaryFolder folder;
  std::string output, complaints;
  /// Runs the program, as `setpriv` can.
  Words launcher;
};

TEST_F(CommandLine, AMistakeGivesOneLineThatNamesItAndStatusTwo) {
  // Opening a pipe waits for someone to write to it.
  const std::filesystem::path pipe = folder.path / "pipe.json";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Among the files are one that never ends, /dev/zero, and one with 1 << 20 letters, that is
  // 1,048,576, in a single string; both have to be refused.
  const std::pair<Words, std::string> mistakes[] = {
      {{"--colour"}, "--colour"},
      {{"--size", "big"}, "--size"},
      {{"--lang", "zz"}, "--lang"},
      {{"--scene"}, "--scene"},
      {{"--scene", "Attic"}, "Attic"},
      {{"--settings", folder.path / "absent.json"}, "absent.json"},
      {{"--settings", folder.Write("torn.json", "{\n\"camera\": ")}, "torn.json"},
      {{"--settings", folder.Write("list.json", "[]")}, "list.json"},
      {{"--settings", folder.Write("number.json", R"({"camera": 3})")}, "camera"},
      {{"--settings", "/dev/zero"}, "/dev/zero"},
      {{"--settings", folder.path}, folder.path.filename()},
      {{"--settings", pipe}, "pipe.json"},
      {{"--settings", folder.Write("long.json", R"({"camera": ")" + std::string(1 << 20, 'a') + "\"}")},
       "long.json"},
      {{"--data-dir", ""}, "--data-dir"},
  };
  for (const char* program : {"pelora", "pelora-drive"}) {
    for (const auto& [arguments, culprit] : mistakes) ExpectRefusal(program, arguments, culprit);
  }
  ExpectRefusal("pelora-drive", {"--now", "noon"}, "--now");
  ExpectRefusal("pelora-drive", {"--set", "PLAYER_COINS"}, "--set");
  EXPECT_FALSE(exists(folder.path / "pelora")) << "a refused start leaves nothing behind";
}

TEST_F(CommandLine, SettingsInTheirUsualPlaceThatCannotBeReadLeaveTheDefaultsAfterALine) {
  // Points the next child at this configuration folder and answers its path, so it serves both to
  // prepare a case and to choose it.
  const auto usual = [&](const std::string& name) {
    const std::filesystem::path config = folder.path / name;
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    return config;
  };
  create_directories(usual("pipe") / "pelora");
  ASSERT_EQ(mkfifo((usual("pipe") / "pelora/settings.json").c_str(), 0600), 0);
  // A folder stands where the file should be, and file/below leads through a plain file, so
  // neither path can be read as settings.
  create_directories(usual("folder") / "pelora/settings.json");
  folder.Write("file", "");
  usual("file/below");
  // Permission bits do not stop root, so the program then runs as nobody.
  create_directories(usual("locked") / "pelora");
  folder.Write("locked/pelora/settings.json", R"({"camera": 3})");
  permissions(folder.path / "locked", std::filesystem::perms::none);
  // Execute permission lets others pass through the folder to their data without listing it.
  permissions(folder.path, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
  for (const std::string name : {"pipe", "folder", "file/below", "locked"}) {
    usual(name);
    // A folder of its own for each run, which nobody may write too, and no saved game of root's in it.
    const std::filesystem::path data = folder.path / "data" / std::filesystem::path(name).filename();
    create_directories(data);
    permissions(data, std::filesystem::perms::all);
    // The launcher stays set from here on, so locked has to come last in the list.
    if (name == "locked" && geteuid() == 0)
      launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    // Unlike a file named with --settings, which ends the program with status 2, a bad file in the
    // usual place costs one line and quit is still answered.
    EXPECT_EQ(Run("pelora-drive", {"--data-dir", data}, "quit\n"), 0) << name << ": " << complaints;
    EXPECT_EQ(output, "{}\n") << name;
    EXPECT_THAT(complaints,
                testing::MatchesRegex("[^\n]*" + name + "/pelora/settings.json[^\n]*the defaults stand\n"))
        << name;
  }
  // An ordinary owner cannot empty a folder without permissions, so they come back before the
  // temporary folder goes.
  permissions(folder.path / "locked", std::filesystem::perms::owner_all);
}

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay) {
  EXPECT_EQ(Run("pelora", {"--version"}), 0);
  EXPECT_EQ(output, "pelora " PELORA_VERSION "\n");
  EXPECT_EQ(Run("pelora", {"--help"}), 0);
  EXPECT_THAT(output, HasSubstr("--fullscreen"));
}

TEST_F(CommandLine, ATableThatCannotBeConvertedNamesItsLineAndLeavesTheOldTexts) {
  const std::string texts = folder.Write("texts.json", "old");
  EXPECT_EQ(Run("pelora-texts", {folder.Write("torn.csv", "A,a\nB,\"open\n"), texts}), 1);
  EXPECT_THAT(complaints, testing::MatchesRegex("[^\n]*torn.csv: line 2: [^\n]*\n"));
  EXPECT_EQ(ReadFile(texts), "old");

  EXPECT_EQ(Run("pelora-texts", {folder.Write("good.csv", "A,a,b\n"), texts}), 0);
  // The columns are the key, then Spanish, then English.
  EXPECT_EQ(ReadFile(texts), R"({"allTraductions":[{"id":"A","es":"a","en":"b"}]})");
  EXPECT_EQ(Run("pelora-texts", {}), 2);
}

TEST_F(CommandLine, TheDriverAnswersEachCommandWithOneLine) {
  const std::string shot = folder.path / "a shot.png";
  // clang-format off
  const std::pair<std::string, std::string> talk[] = {
      {"step 2", R"({"frame_ms":{"max":)"},
      {"look", R"("scene":"Garden","transition":false)"},
      {"get PLAYER_COINS", R"({"value":70})"},
      {"get NOTHING", R"({"value":null})"},
      {"heard", R"({"sounds":[)"},
      {"tap OpenShop", "{}"},
      {"step 0.1 draw", "median"},
      {"heard", "UI_CLICK"},
      {"look", R"("input_allowed":false)"},
      {"shot " + shot, "{}"},
      {"down 20 400 1", "{}"}, {"move 30 410 1", "{}"}, {"up 1", "{}"}, {"key Escape", "{}"},
      {"step 1", "p99"},
      {"pause", "{}"}, {"resume", "{}"},
      {"look", R"("text":"Laden")"},
      {"tap Unicorn", R"({"error":"nothing named Unicorn)"},
      {"down here", "error"}, {"step -1", "error"}, {"shot /dev/null/x.png", "error"}, {"dance", "error"},
      {"quit", "{}"},
  };
  // clang-format on
  std::string script;
  for (const auto& [command, answer] : talk) script += command + "\n";
  // A look follows quit; the later check that no further line comes shows that it goes unanswered.
  ASSERT_EQ(Run("pelora-drive",
                {"--scene", "Garden", "--size", "270x480", "--lang", "de", "--seed", "4", "--grant", "--set",
                 "PLAYER_COINS=70"},
                script + "look\n"),
            0)
      << complaints;

  std::istringstream answers(output);
  std::string line;
  for (const auto& [command, answer] : talk) {
    ASSERT_TRUE(std::getline(answers, line)) << command;
    EXPECT_NO_THROW(Data::Parse(line, command));
    EXPECT_THAT(line, HasSubstr(answer)) << command;
  }
  EXPECT_FALSE(std::getline(answers, line));
  EXPECT_THAT(complaints, testing::Not(HasSubstr("[E]")));
  EXPECT_EQ(MakeImageCodec()->Decode(ReadFile(shot)).value().width, 270);

  // The command has no line end and is still obeyed. The 70 comes from the save of the run before,
  // as this one gets no --set.
  EXPECT_EQ(Run("pelora-drive", {}, "get PLAYER_COINS"), 0);
  EXPECT_EQ(output, "{\"value\":70}\n");
  EXPECT_TRUE(exists(folder.path / "pelora/progress.db"));
}

}  // namespace
}  // namespace pelora
