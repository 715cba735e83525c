/*
 * Makes up a whole save from a seed. The keys come from the lists of names by type and from
 * kOtherKeys, and `fill` chooses a value for each. Low seeds give one value to all keys, while
 * higher seeds draw each value from a random stream started with the seed.
 */
#include "drive/nonsense.h"

#include <climits>

#include "data/save_keys.h"
#include "engine/core/random.h"
#include "services/permissions.h"

namespace pelora {
namespace {

using Value = Preferences::Value;

// clang-format off
const Value kNonsense[] = {
    int64_t(-7), INT64_MAX, "nonsense", -1e300,
    INT64_MIN, int64_t(INT_MAX - 1), int64_t(-1), int64_t(5), int64_t(11), int64_t(1000), 2.5, 1e30, 1e300, ""};
const Value kNumbersAndTimes[] = {
    "0", "-1", "99999999999999999999", "1e300", "-1e39", "nan", "inf", "1,5", "\xff\xfe",
    "0000-01-01 00:00:00", "9999-12-31 23:59:59", "2026-03-07 09:00:00"};
// GROWING stands twice to be drawn in two of five cases.
const Value kSlotStates[] = {"GROWING", "GROWING", "COLLECT", "EMPTY", "CLOSED"};
const Value kSeeds[] = {"ROSE", "PUMPKIN", "NONE"};
// A single choice, so with higher seeds a flag is set unless nonsense is drawn for it.
const Value kTrue[] = {int64_t(1)};
// clang-format on

/// Saved without the `SaveManager`.
constexpr std::string_view kOtherKeys[] = {"TidyUpTutorialShown",        "TimesWon",
                                           "CurrentLevelMilestoneIndex", "PrivacyPolicy",
                                           Permissions::kCamera,         Permissions::kMicrophone};

}  // namespace

PreferenceStore::Entries NonsenseSave(uint64_t seed) {
  RandomStream random(seed);
  const auto pick = [&](std::span<const Value> values) { return values[random.Next() % values.size()]; };
  PreferenceStore::Entries entries;
  const auto fill = [&](std::span<const std::string_view> keys, std::span<const Value> plausible) {
    for (const std::string_view key : keys) {
      if (key.empty() || key == "MAX") continue;
      // A low seed is itself the index, so the first four entries of kNonsense must keep their
      // places: seed 2 stores "nonsense" under every key. Otherwise about a quarter of the draws
      // are nonsense, and all of them where kNonsense is also passed as plausible.
      entries[std::string(key)] = seed < kUniformNonsenseSeeds ? kNonsense[seed]
                                  : random.Value() < 0.25f     ? pick(kNonsense)
                                                               : pick(plausible);
    }
  };
  fill(NamesOf<INT_Data>(), kNonsense);
  fill(NamesOf<FLOAT_Data>(), kNonsense);
  fill(kOtherKeys, kNonsense);
  fill(NamesOf<BOOL_Data>(), kTrue);
  for (const std::string_view& key : NamesOf<STRING_Data>()) {
    using Values = std::span<const Value>;
    // Called with a span of one key, so that the ending of each name can pick its own plausible
    // values.
    fill({&key, 1}, key.ends_with("_STATE")  ? Values(kSlotStates)
                    : key.ends_with("_SEED") ? Values(kSeeds)
                                             : Values(kNumbersAndTimes));
  }
  return entries;
}

}  // namespace pelora
