// The fixture of the house's play tests.
#pragma once

#include <fstream>
#include <set>

#include <fmt/ranges.h>

#include "engine/render/mesh_renderer.h"
#include "frame/custom_input_manager.h"
#include "frame/scene_manager.h"
#include "support/play.h"

namespace pelora {

class HouseTest : public PlayTest {
 protected:
  HouseTest() { options.preferences = {"ANALYTICS_ALLOWED=1"}; }

  /// Starts in a room, and waits until the child may play there.
  void Enter(const std::string& scene, std::vector<std::string> preferences = {}) {
    Start(scene, std::move(preferences));
    Settle();
  }
  void Settle() {
    ASSERT_TRUE(WaitUntil([] { return bool(CustomInputManager::inputAllowed); }, 15));
    game->Step(0.6f);
  }
  /// For a button that starts a change of mode or a slide.
  void TapAndSettle(std::string_view name) {
    Tap(name);
    Settle();
  }

  /// How many analytics events hold all of these words.
  int Reported(std::initializer_list<std::string_view> words) const {
    std::ifstream lines(options.dataDir / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
      count +=
          std::ranges::all_of(words, [&](std::string_view word) { return line.find(word) != line.npos; });
    }
    return count;
  }

  /// How far the highlight has swept over a node of the room.
  static float Highlight(std::string_view node) {
    return Scenes::Find(node)->Require<MeshRenderer>().materials[0]->GetFloat("_LerpValue");
  }
  /// Those of the nodes that flash within the next period.
  std::string Flashing(std::initializer_list<const char*> nodes) {
    std::set<std::string> names;
    for (int frame = 0; frame < 9 * 60; ++frame, game->Frame()) {
      for (const char* node : nodes) {
        if (Highlight(node) > 0 && Highlight(node) < 1) names.insert(node);
      }
    }
    return fmt::format("{}", fmt::join(names, " "));
  }

  /// The name of the element that the first-run hand points at; empty without a hand.
  std::string HandTarget() {
    const std::optional<Sighting> hand = game->See("Hand");
    return hand ? hand->object->Parent()->Parent()->name : "";
  }
};

}  // namespace pelora
