/*
 * Plays the dish washing minigame with a simulated finger and checks its states, sounds, coins and
 * scene objects. The helpers build on one another: WashDish soaps the dish through SoapDish, then
 * holds the shower until the state is NONE. A dish runs through TAKE_SOAP, PUT_SOAP, SHOWER and
 * NONE, and the next begins at TAKE_SOAP. A finger that Grab puts down stays down until Up, so
 * tests can delay or leave out the lift.
 */
#include "data/scriptable_furniture.h"
#include "engine/render/camera.h"
#include "frame/scene_manager.h"
#include "minigames/activities/dish_washing/dish_washing_controller.h"
#include "minigames/activities/dish_washing/shower_controller.h"
#include "pet/coin_label.h"
#include "support/play.h"

namespace pelora {
namespace {

using enum DishWashingController::DishWashingGameState;

class DishWashing : public PlayTest {
 protected:
  static DishWashingController& Sink() { return The<DishWashingController>(); }
  // Projects through the main camera and flips the result into the coordinates that the finger's
  // calls take.
  static Vec2 OnScreen(const Object& object) {
    return Driver::Flipped(Camera::Main()->WorldToScreenPoint(object.Position()));
  }
  static float StainAlpha() { return Scenes::Root().Require("Stains").Require<SpriteRenderer>().color.a; }

  void Enter(std::vector<std::string> preferences = {}) {
    Start("Minigame_Dishwashing", std::move(preferences));
  }
  void Await(DishWashingController::DishWashingGameState state) {
    // A failed assertion leaves this helper but not the calling test, whose later steps still run.
    ASSERT_TRUE(WaitUntil([&] { return Sink().State() == state; }));
  }
  void Grab(std::string_view name) { game->Down(game->See(name).value().rect.Center()); }
  void TakeSoap() {
    Await(TAKE_SOAP);
    Grab("Soap");
  }
  // Leads the finger around the dish at a radius of 70 pixels and 9 radians a second, about 0.7
  // seconds a turn. It ends early once the state leaves PUT_SOAP, so the default 10 seconds are a
  // limit. It doesn't lift the finger.
  void Rub(float seconds = 10) {
    const Vec2 dish = OnScreen(*Sink().dishFinalPos);
    for (float t = 0; t < seconds && Sink().State() == PUT_SOAP; t += 1.0f / 60) {
      game->Move(dish + 70.0f * Vec2(std::cos(9 * t), std::sin(9 * t)));
    }
  }
  void SoapDish() {
    TakeSoap();
    Rub();
    game->Up();
    Await(SHOWER);
  }
  void WashDish() {
    SoapDish();
    Grab("Shower");
    Await(NONE);
    game->Up();
  }
};

TEST_F(DishWashing, FromTheGamesMenuThreeDishesPayOnceAndLeadToTheKitchenWithExperience) {
  Start("Entrance");
  game->Step(1);
  Tap("OpenActivityPanel");
  game->Step(1);
  Tap("OpenDishWashing");
  ASSERT_TRUE(WaitForScene("Minigame_Dishwashing"));
  const double start = Time::Now();
  for (int dish = 0; dish < 3; ++dish) {
    WashDish();
    EXPECT_TRUE(Heard("DISH_FOAM") && Heard("TAP_WATERING"));
    EXPECT_EQ(Heard("DISH_CLEAN"), dish < 2);
  }
  game->Step(2);
  EXPECT_FALSE(Sees("Soap") || Sees("Back"));
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);
  // Payment must fall between 2 and 2.4 seconds after the last lift.
  game->Step(0.4f);
  EXPECT_EQ(Saved("PLAYER_COINS"), 100);
  EXPECT_LT(Time::Now() - start, 60);

  game->Step(4);
  EXPECT_EQ(TextOf("RewardAmount"), "100");
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0);
  game->TapAt(game->See("RewardAmount")->rect.Center());
  ASSERT_TRUE(WaitForScene("Kitchen"));
  game->Step(3);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 2);
  EXPECT_EQ(Saved("PLAYER_COINS"), 100);
}

TEST_F(DishWashing, LeavingAsTheLastDishShinesPaysNothing) {
  Enter();
  for (int dish = 0; dish < 3; ++dish) WashDish();
  // Leaves within the 2 seconds before payment; the wait in the kitchen gives a late reward time
  // to show up.
  Tap("Back");
  ASSERT_TRUE(WaitForScene("Kitchen"));
  game->Step(3);
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);
}

TEST_F(DishWashing, TheRewardWaitsForAShopOpenedAtTheLastMoment) {
  Enter();
  for (int dish = 0; dish < 3; ++dish) WashDish();
  Tap("OpenShop");
  // Longer than the 2.4 seconds that payment takes without a shop, so the shop must be what holds
  // the reward back.
  game->Step(4);
  EXPECT_FALSE(Sees("RewardAmount"));
  Tap("CloseShop");
  EXPECT_TRUE(WaitUntil([&] { return Sees("RewardAmount"); }, 1));
  EXPECT_EQ(Saved("PLAYER_COINS"), 100);
}

TEST_F(DishWashing, AFingerLiftedBehindTheShopLetsGoOfSoapAndShower) {
  const auto liftBehindShop = [&] {
    // Opened by a call, because the finger is still down on the soap or the shower.
    The<CoinLabel>().OpenShop();
    game->Step(0.2f);
    game->Up();
    Tap("CloseShop");
    game->Step(0.1f);
  };
  Enter();
  TakeSoap();
  liftBehindShop();
  EXPECT_EQ(Sink().State(), TAKE_SOAP);

  SoapDish();
  Grab("Shower");
  ASSERT_TRUE(Sink().drops->IsEmitting());
  liftBehindShop();
  EXPECT_FALSE(Sink().hose.IsHeld() || Sink().drops->IsEmitting());
}

TEST_F(DishWashing, AWayBackThatIsTurnedDownLeavesTheGameRunning) {
  Enter();
  TakeSoap();
  Rub();
  game->Up();
  // With a transition already begun, Back must be refused and the soaped dish must still go on to
  // its shower.
  SceneManager::RunTransition(TransitionType::MINIGAMES);
  Sink().Back();
  Await(SHOWER);
}

TEST_F(DishWashing, OnlySoapThatMovesOnTheDishCleansAndProgressOutlastsALift) {
  Enter();
  Await(TAKE_SOAP);
  const Vec2 home = OnScreen(*Sink().soap), dish = OnScreen(*Sink().dishFinalPos);
  // First a finger without soap crosses the dish, then the soap moves away from it; neither may
  // fade the stains.
  game->Drag(dish, dish + 60.0f, 1);
  game->Drag(home, home - Vec2(200, 0), 1);
  EXPECT_EQ(StainAlpha(), 1);

  TakeSoap();
  Rub(Sink().soapingTime / 2);
  game->Step(0.1f);
  const float alpha = StainAlpha();
  const int blobs = Sink().foam->AppliedCount();
  EXPECT_NEAR(alpha, 0.5f, 0.03f);
  EXPECT_GT(blobs, 5);
  // The soap rests on the dish under a still finger, which must change neither stains nor foam.
  game->Step(10);
  game->Up();
  EXPECT_EQ(StainAlpha(), alpha);
  EXPECT_EQ(Sink().foam->AppliedCount(), blobs);
  EXPECT_LT(glm::distance(OnScreen(*Sink().soap), home), 1);

  TakeSoap();
  Rub(Sink().soapingTime / 2 + 0.1f);
  EXPECT_EQ(StainAlpha(), 0);
  EXPECT_FALSE(Sees("Soap"));
}

TEST_F(DishWashing, EachHintComesAfterHesitationAndGoesWithTheDeed) {
  // Brackets the delay by 0.3 seconds: for 4 seconds, no hand at 3.7 and the hint at 4.3. The
  // second check asks the given hint's own object, so another hint's hand can't satisfy it.
  const auto comesAfter = [&](const HesitationHint& hint, float seconds) {
    game->Step(seconds - 0.3f);
    EXPECT_FALSE(Sees("Hand"));
    game->Step(0.6f);
    EXPECT_TRUE(hint.object->IsActive());
  };
  Enter();
  TakeSoap();
  comesAfter(Sink().rubbingTutorial, 4);
  Rub(0.1f);
  EXPECT_FALSE(Sees("Hand"));
  Rub();
  game->Up();

  Await(SHOWER);
  comesAfter(Sink().washingTutorial, 4);
  Grab("Shower");
  EXPECT_FALSE(Sees("Hand"));
  Await(TAKE_SOAP);
  game->Up();

  comesAfter(Sink().soapTutorial, 4);
  TakeSoap();
  EXPECT_FALSE(Sees("Hand"));
}

TEST_F(DishWashing, TheHoseBendsSwingsIsCaughtAndComesToRest) {
  Enter();
  SoapDish();
  const Hose& hose = Sink().hose;
  const Vec2 rest = OnScreen(*hose.head);
  game->Down(rest);
  game->Move(rest + Vec2(hose.maxDisplacementInPixels / 2, 0));
  EXPECT_NEAR(hose.Bend(), hose.maxAngle / 2, 0.01f);
  game->Move(rest + Vec2(hose.maxDisplacementInPixels * 1.2f, 0));
  EXPECT_EQ(hose.Bend(), hose.maxAngle);
  EXPECT_GT(OnScreen(*hose.head).x, rest.x + 50);
  game->Up();

  const int blobs = Sink().foam->AppliedCount();
  game->Step(1);
  // A second after its release at maxAngle the hose hangs on the other side, with friction taken
  // off its swing: -(maxAngle - friction). At that loss per second it rests after maxAngle /
  // friction seconds, the wait used below.
  EXPECT_NEAR(hose.Bend(), hose.friction - hose.maxAngle, 0.05f);
  EXPECT_EQ(Sink().foam->AppliedCount(), blobs);
  const float bend = hose.Bend();
  Grab("Shower");
  game->Step(0.3f);
  EXPECT_EQ(hose.Bend(), bend);
  game->Up();

  game->Step(hose.maxAngle / hose.friction);
  EXPECT_LT(glm::distance(OnScreen(*hose.head), rest), 0.1f);
}

TEST_F(DishWashing, AFingerLeftDownAfterRubbingDoesNotHoldTheNextShower) {
  Enter();
  WashDish();
  TakeSoap();
  Rub();
  // Rub has left the finger down, and six seconds of that must not count as holding the shower.
  game->Step(6);
  EXPECT_EQ(Sink().State(), SHOWER);
}

TEST_F(DishWashing, ShowsTheChosenWallAndCurtainsWhateverIsStored) {
  Enter({"KITCHEN_CURTAINS=1", "KITCHEN_WALL=99"});
  const auto textureOf = [](INT_Data category, int variant) {
    return ScriptableFurniture::Load(category).furnitureInfoList[variant].mat->texture;
  };
  EXPECT_EQ(Sink().curtainsMeshRenderer->materials[0]->texture, textureOf(INT_Data::KITCHEN_CURTAINS, 1));
  EXPECT_EQ(Sink().wallMeshRenderer->materials[0]->texture, textureOf(INT_Data::KITCHEN_WALL, 4));
}

TEST_F(DishWashing, AHoseOnItsOwnIsTakenByAnyColliderAndSpraysWhileHeld) {
  // Builds a scene without a DishWashingController, so the shower has to work with just a camera,
  // three pieces of cable and a head with a collider.
  StartWith([](Object& scene) {
    AddMainCamera(scene).object.At({0, 0, -kShowerDepth});
    Hose& hose = scene.AddChild("Hose").Add<ShowerController>().hose;
    for (int i = 0; i < 3; ++i)
      hose.cable.emplace_back(scene.AddChild("Cable").Add<SpriteRenderer>("dish_washing/hose"));
    hose.head = scene.AddChild("Head").Add<ParticleSystem>(ParticleSettings{.rate = 1, .loop = true}).object;
    hose.head->Add<BoxCollider2D>();
  });
  const Object& head = *The<ShowerController>().hose.head;
  const Vec2 grip = OnScreen(head);
  game->Down(grip);
  game->Move(grip + Vec2(0.8f * grip.x, 0));
  EXPECT_NEAR(EulerAngles(head.Rotation()).z, 5, 0.01f);
  EXPECT_TRUE(The<ParticleSystem>().IsEmitting());
  game->Up();
  EXPECT_FALSE(The<ParticleSystem>().IsEmitting());
}

}  // namespace
}  // namespace pelora
