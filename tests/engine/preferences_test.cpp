/*
 * Checks how preferences travel between the game and its store: what a frame writes, what the next
 * start finds, and how a stored value of one kind reads as another. Tests with a store of their
 * own pass it in through options.adjustPlatform, which must be set before StartWith begins the
 * game. They keep a shared pointer to it and look at what it recorded.
 */
#include "engine/preferences.h"

#include "support/play.h"

namespace pelora {
namespace {

using PreferencesTest = PlayTest;

TEST_F(PreferencesTest, AFramesChangesAreOneWriteAndAQuietFrameIsNone) {
  struct Ledger : PreferenceStore {
    Entries Load() override { return {{"coins", 100}, {"old", "x"}, {"same", 1}}; }
    void Write(const Changes& changes) override { writes.push_back(changes); }
    std::vector<Changes> writes;
  };
  const auto ledger = std::make_shared<Ledger>();
  options.adjustPlatform = [&](Platform& platform) { platform.preferences = ledger; };
  StartWith([](Object&) {});
  // Drops whatever the start itself wrote, so that only the changes below are counted.
  ledger->writes.clear();

  Preferences::SetInt("coins", Preferences::GetInt("coins") - 30);
  Preferences::SetInt("hat", 1);
  Preferences::SetInt("same", 1);
  Preferences::Delete("old");
  game->Step(0.1f);
  // One write holds all changes of the frame: 100 - 30 = 70 coins, the new hat, and an empty value
  // for the deleted key. The key "same" is missing because it was set to what it already held.
  const PreferenceStore::Changes purchase{{"coins", 70}, {"hat", 1}, {"old", std::nullopt}};
  EXPECT_EQ(ledger->writes, std::vector{purchase});
}

TEST_F(PreferencesTest, WhatIsSetLastIsThereAtTheNextStart) {
  StartWith([](Object&) {});
  Preferences::SetFloat("hunger", 0.1f);
  Preferences::SetString("name", "Pelora");
  // Two to the power of 40 does not fit an int, so GetInt returns the largest int for it.
  Preferences::Set("huge", int64_t(1) << 40);
  StartWith([](Object&) {});

  EXPECT_EQ(Preferences::GetFloat("hunger"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "Pelora");
  EXPECT_EQ(Preferences::GetInt("huge"), std::numeric_limits<int>::max());
  EXPECT_FALSE(Preferences::HasKey("absent"));
}

TEST_F(PreferencesTest, AValueOfAnotherKindReadsAsWhatItPlainlyMeansAndOneWithoutMeaningIsReported) {
  struct Case {
    Preferences::Value stored;
    std::optional<int> whole;
    std::optional<float> number;
    std::optional<std::string> text;
  };
  using std::nullopt;
  // Each row holds a stored value and its reading as int, float and string, with nullopt where the
  // caller's default is returned. Text reads as a number only if all of it is one, so a leading
  // space is refused. Numbers do not read as text, and 2.5 has no whole reading. A double too
  // large for a float becomes infinity.
  const Case cases[] = {
      {"777", 777, 777.0f, "777"},
      {777.0, 777, 777.0f, nullopt},
      {"-3.0", -3, -3.0f, "-3.0"},
      {int64_t(1), 1, 1.0f, nullopt},
      {"2.5", nullopt, 2.5f, "2.5"},
      {2.5, nullopt, 2.5f, nullopt},
      {"abc", nullopt, nullopt, "abc"},
      {"", nullopt, nullopt, ""},
      {" 7", nullopt, nullopt, " 7"},
      {"nan", nullopt, nullopt, "nan"},
      {"99999999999999999999", nullopt, 1e20f, "99999999999999999999"},
      {1e300, nullopt, std::numeric_limits<float>::infinity(), nullopt},
  };
  struct Keeper : PreferenceStore {
    Entries Load() override { return entries; }
    void Write(const Changes&) override {}
    void KeepCopyBeforeWriting() override { ++copies; }
    Entries entries;
    int copies = 0;
  };
  int row = 0;
  for (const auto& [stored, whole, number, text] : cases) {
    SCOPED_TRACE(std::visit([](const auto& value) { return fmt::format("{}", value); }, stored));
    // Keys of their own, for the log of every case is one.
    const std::string wholeKey = fmt::format("whole{}", ++row), textKey = fmt::format("text{}", row);
    const auto keeper = std::make_shared<Keeper>();
    keeper->entries = {{wholeKey, stored}, {"number", stored}, {textKey, stored}};
    options.adjustPlatform = [&](Platform& platform) { platform.preferences = keeper; };
    StartWith([](Object&) {});

    // No stored value is -1 or "none", so these defaults show plainly that a reading was refused.
    EXPECT_EQ(Preferences::GetInt(wholeKey, -1), whole.value_or(-1));
    EXPECT_EQ(Preferences::GetFloat("number", -1), number.value_or(-1));
    EXPECT_EQ(Preferences::GetString(textKey, "none"), text.value_or("none"));
    // Adds up the refused readings: 2 for "abc", 0 for "777". The store is asked for a copy once
    // for each of them, and reading the same key again asks for no more.
    const int unreadable = !whole + !number + !text;
    EXPECT_EQ(keeper->copies, unreadable);
    // Once for each key.
    Preferences::GetInt(wholeKey);
    Preferences::GetString(textKey);
    EXPECT_EQ(keeper->copies, unreadable);
    EXPECT_EQ(Logged(fmt::format("The saved {} is", wholeKey)), !whole);
    EXPECT_EQ(Logged(fmt::format("The saved {} is", textKey)), !text);
  }
}

}  // namespace
}  // namespace pelora
