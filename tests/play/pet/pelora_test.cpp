/*
 * Plays the garden scene and checks how the pet answers taps and neglect, that her clips, voices
 * and eyes agree, and that saved outfits are put on. The fixture's helpers look the player and
 * animator up at every call, so a test holds no reference to them across scenes. Reaches and
 * IgnoreHer let game time run until her state changes, and the tests then assert on the state she
 * is left in. Start has to come first, because the helpers find her in the running scene.
 */
#include <set>

#include "engine/assets/model.h"
#include "pet/animations_sounds.h"
#include "pet/face_controller.h"
#include "pet/pelora_model.h"
#include "pet/player.h"
#include "pet/shop.h"
#include "support/play.h"

namespace pelora {
namespace {

using State = Player::State;

class PeloraTest : public PlayTest {
 protected:
  static Player& Pet() { return The<Player>(); }
  static Animator& Anim() { return Pet().object.Child(0).Require<Animator>(); }
  [[nodiscard]] bool Reaches(State state, float seconds = 60) {
    return WaitUntil([=] { return Pet().GetState() == state; }, seconds);
  }

  /// Lets her be until she has called `most` times or walks out; answers the calls.
  int IgnoreHer(int most = 100) {
    // Each round waits for her to be idle and then to leave idleness. With `most` at 3 the loop
    // ends while the third call is still going on, so a caller who wants her idle must wait for
    // that.
    int calls = 0;
    while (calls < most && Reaches(State::IDLE)) {
      EXPECT_TRUE(WaitUntil([] { return Pet().GetState() != State::IDLE; }, 60));
      // Whatever she does other than calling ends the loop uncounted and stays her state, so a
      // caller can check for GO_OUT right afterwards.
      if (Pet().GetState() != State::ATTENTION) break;
      ++calls;
    }
    return calls;
  }
};

TEST_F(PeloraTest, CallsTenTimesWalksOutAndComesBackAtATap) {
  Start("Garden");
  ASSERT_EQ(IgnoreHer(3), 3);
  ASSERT_TRUE(Reaches(State::IDLE));
  Tap("Player");
  EXPECT_EQ(Pet().GetState(), State::ACTIONS);
  // Three calls came before the tap. Had they still counted, she would walk out after seven more.
  EXPECT_EQ(IgnoreHer(), 10) << "a tap starts the count afresh";
  ASSERT_EQ(Pet().GetState(), State::GO_OUT);

  const Vec2 lawn(150, 760);
  game->Step(1);
  EXPECT_FALSE(Sees("LoadKitchen"));
  game->TapAt(lawn);
  // Long enough for the walk to end. A tap that had merely been put off would have brought her
  // back by now.
  game->Step(20);
  EXPECT_EQ(Pet().GetState(), State::GO_OUT) << "a tap during the walk does not count";
  EXPECT_GT(Pet().object.Require("Head").Position().x, 40);

  game->TapAt(lawn);
  EXPECT_EQ(Pet().GetState(), State::GO_IN);
  ASSERT_TRUE(Reaches(State::IDLE, 5));
  EXPECT_NEAR(Pet().object.Require("Head").Position().x, 0, 1);
  EXPECT_TRUE(Sees("LoadKitchen"));
  EXPECT_TRUE(Heard("OTHER_GO_OUT_SCENE") && Heard("OTHER_GO_INTO_SCENE"));
}

TEST_F(PeloraTest, HiddenOnHerWayOutSheStillAnswersTapsAfterwards) {
  Start("Garden");
  game->Step(1);
  Pet().ChangeState(State::GO_OUT);
  // The mode changes when her walk has barely begun, so she is hidden in the middle of GO_OUT.
  Tap("GoToDecorationMode");
  game->Step(1.2f);
  Tap("GoToGeneralMode");
  game->Step(1.2f);
  Tap("Player");
  EXPECT_EQ(Pet().GetState(), State::ACTIONS);
  EXPECT_TRUE(Sees("LoadKitchen"));
}

TEST_F(PeloraTest, EveryAnimationHasItsOwnClipAndEveryEventAnAnswer) {
  Start("Garden");
  // A set drops repeated names, so two animations sharing one clip would leave it smaller than the
  // enum.
  std::set<std::string> names;
  for (const auto& [id, name] : Pet().animations.animationInfo) {
    EXPECT_TRUE(Anim().HasState(name)) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), NamesOf<AnimationID>().size());

  const auto operations = AnimationsSounds::Operations();
  for (const ClipPtr& clip : LoadModel("pelora")->clips) {
    for (const ClipEvent& event : clip->events) {
      // This one is answered by FaceController, so it is not among the operations.
      if (event.name == "SetEyeAnimations") continue;
      EXPECT_EQ(std::ranges::count(operations, event.name, &AnimationsSounds::Operation::name), 1)
          << clip->name << " calls " << event.name;
    }
  }
}

TEST_F(PeloraTest, AClipBringsItsVoiceAndEyesButIsSilentUnderTheShop) {
  Start("Garden");
  Anim().SetTrigger("Armature_sad");
  ASSERT_TRUE(WaitUntil([] { return Anim().IsIn("Eyes_Sad", FaceController::kEyeLayer); }, 2));
  game->Step(0.5f);
  const float shown = Anim().NormalizedTime(FaceController::kEyeLayer);
  The<FaceController>().SetEyeAnimations(EyeAnimations::SAD);
  // Asking for the eyes already showing must not restart them. No frame runs between the two
  // readings, so the times have to be exactly equal.
  EXPECT_EQ(Anim().NormalizedTime(FaceController::kEyeLayer), shown);
  ASSERT_TRUE(WaitUntil([] { return Anim().IsIn("Armature_idle"); }));
  game->Step(0.1f);
  EXPECT_TRUE(Heard("ACTION_SAD"));
  EXPECT_TRUE(Anim().IsIn("Eyes_Normal", FaceController::kEyeLayer));

  Tap("OpenShop");
  ASSERT_TRUE(Shop::IsOpen());
  Anim().SetTrigger("Armature_sad");
  game->Step(3);
  EXPECT_FALSE(Heard("ACTION_SAD"));
}

TEST_F(PeloraTest, AnUnnamedAnimationIsLoggedAndSkipped) {
  Start("Garden");
  std::erase_if(Pet().animations.animationInfo,
                [](const auto& info) { return info.animationID != AnimationID::IDLE_BASIC; });
  // The states are built again after the list is cut down, so that they meet actions whose
  // animation has no name.
  Pet().InitStates();
  Pet().ChangeState(State::ACTIONS);
  EXPECT_TRUE(TakeError("has no name"));
  EXPECT_TRUE(Reaches(State::IDLE, 3.2f));
}

TEST_F(PeloraTest, WearsTheSavedOutfitAndTheFirstChoiceForABadIndex) {
  // 99 lies past the end of the ribbons and falls back to entry 0, while 4 and 10 are taken as
  // they are.
  Start("Garden", {"PLAYER_RIBBON_INDEX=99", "PLAYER_SUP_PART_INDEX=4", "PLAYER_INF_PART_INDEX=10"});
  const OutfitWearer& outfit = The<OutfitWearer>();
  const auto worn = [&](std::string_view node) {
    return outfit.object.Require(node).Require<MeshRenderer>().materials;
  };
  const MaterialPtr top = outfit.supPartInfo.info[4].mat, skirt = outfit.infPartInfo.info[10].mat;
  EXPECT_EQ(worn("Ribbon"), std::vector{outfit.ribbonInfo.info[0].mat});
  // The upper part has two material slots, and the second wears the skirt, so one saved index
  // dresses both meshes.
  EXPECT_EQ(worn("SupPart"), (std::vector{top, skirt}));
  EXPECT_EQ(worn("InfPart"), std::vector{skirt});
}

}  // namespace
}  // namespace pelora
