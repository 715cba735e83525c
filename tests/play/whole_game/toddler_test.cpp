/*
 * Lets seeded romps loose on the playable scenes, with a test of its own for each scene and kind
 * of romp, and reports every fault together with the command that repeats it.
 */
#include <gtest/gtest.h>

#include "drive/nonsense.h"
#include "drive/romp.h"

namespace pelora {
namespace {

class EveryScene : public testing::TestWithParam<std::string> {
 protected:
  static void Survive(const Romp& romp) {
    // Printed beforehand, so that it is there after a crash too.
    fmt::print(stderr, "{}\n", romp.Command());
    for (const std::string& fault : romp.Run().faults)
      ADD_FAILURE() << fault << "\nRepeat: " << romp.Command();
  }
};

TEST_P(EveryScene, SurvivesAToddlerRichOrPoor) {
  Survive({.scene = GetParam(), .seed = 1, .events = 400});
  Survive({.scene = GetParam(), .seed = 2, .events = 1000});
}

TEST_P(EveryScene, CanBePlayedWithNonsenseInEverySavedKey) {
  // The last seed is included: if the constant were 3, seeds 0 to 3 would make four romps.
  for (uint64_t seed = 0; seed <= kUniformNonsenseSeeds; ++seed) {
    Survive({.scene = GetParam(), .seed = seed, .events = 60, .nonsense = true});
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(PlayableScenes()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace pelora
