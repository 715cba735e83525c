#include "drive/nonsense.h"

#include <climits>

#include "data/save_keys.h"
#include "engine/core/random.h"

namespace pelora {
namespace {

using Value = Preferences::Value;

// clang-format off
const Value kNonsense[] = {
    int64_t(-7), INT64_MAX, "nonsense", -1e300,
    INT64_MIN, int64_t(INT_MAX - 1), int64_t(-1), int64_t(5), int64_t(11), int64_t(1000), 2.5, 1e30, 1e300, ""};
const Value kTexts[] = {
    "0", "1", "2", "3", "4", "9", "-1", "99999999999999999999", "1e39", "-1e39", "nan", "inf", "1,5", "\xff\xfe",
    "0000-00-00 00:00:00", "9999-12-31 23:59:59", "2026-03-07 09:00:00"};
// clang-format on

/// Saved without the `SaveManager`.
constexpr std::string_view kOtherKeys[] = {"TidyUpTutorialShown", "TimesWon", "CurrentLevelMilestoneIndex",
                                           "PrivacyPolicy"};

}  // namespace

PreferenceStore::Entries NonsenseSave(uint64_t seed) {
  RandomStream random(seed);
  const auto pick = [&](std::span<const Value> values) { return values[random.Next() % values.size()]; };
  PreferenceStore::Entries entries;
  const auto fill = [&](std::span<const std::string_view> keys, std::span<const Value> plausible) {
    for (const std::string_view key : keys) {
      if (key.empty() || key == "MAX") continue;
      entries[std::string(key)] = seed < kUniformNonsenseSeeds ? kNonsense[seed]
                                  : random.Value() < 0.25f     ? pick(kNonsense)
                                                               : pick(plausible);
    }
  };
  fill(NamesOf<INT_Data>(), kNonsense);
  fill(NamesOf<FLOAT_Data>(), kNonsense);
  fill(kOtherKeys, kNonsense);
  fill(NamesOf<STRING_Data>(), kTexts);
  fill(NamesOf<BOOL_Data>(), std::array{Value(int64_t(1))});
  return entries;
}

}  // namespace pelora
