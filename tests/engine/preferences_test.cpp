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
  ledger->writes.clear();

  Preferences::SetInt("coins", Preferences::GetInt("coins") - 30);
  Preferences::SetInt("hat", 1);
  Preferences::SetInt("same", 1);
  Preferences::Delete("old");
  game->Step(0.1f);
  const PreferenceStore::Changes purchase{{"coins", 70}, {"hat", 1}, {"old", std::nullopt}};
  EXPECT_EQ(ledger->writes, std::vector{purchase});
}

TEST_F(PreferencesTest, WhatIsSetLastIsThereAtTheNextStartAndOtherKindsReadAsTheDefault) {
  StartWith([](Object&) {});
  Preferences::SetFloat("hunger", 0.1f);
  Preferences::SetString("name", "7");
  Preferences::Set("huge", int64_t(1) << 40);
  StartWith([](Object&) {});

  EXPECT_EQ(Preferences::GetFloat("hunger"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "7");
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);
  EXPECT_EQ(Preferences::GetString("hunger", "none"), "none");
  EXPECT_EQ(Preferences::GetInt("huge"), std::numeric_limits<int>::max());
  EXPECT_FALSE(Preferences::HasKey("absent"));
}

}  // namespace
}  // namespace pelora
