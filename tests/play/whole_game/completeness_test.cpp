// Nothing is missing: no way, no text, no letter and no picture. The driver itself reports a sound that a
// scene's set leaves out, in every play test.
#include <limits>

#include <gmock/gmock.h>

#include "drive/guide.h"
#include "drive/romp.h"
#include "engine/assets/assets.h"
#include "engine/assets/data.h"
#include "frame/audio_manager.h"
#include "frame/translator.h"
#include "support/play.h"

namespace pelora {
namespace {

using WholeGame = PlayTest;

TEST_F(WholeGame, EverySceneIsReachedByPointerFromAFirstStartAndLeftAgain) {
  const std::vector<std::string> scenes = PlayableScenes();
  std::set<std::string, std::less<>> unseen(scenes.begin(), scenes.end());
  Start();
  Guide guide(*game);
  guide.onScene = [&](std::string_view scene) { unseen.erase(std::string(scene)); };
  guide.GoHome();
  for (const std::string& scene : scenes) {
    if (Guide::KnowsTheWayTo(scene)) guide.Visit(scene);
  }
  guide.GoHome();
  TakeError("Device has not cameras");
  EXPECT_THAT(unseen, testing::ElementsAre("BedroomTutorial", "NailSalon"));

  for (const std::string& scene : unseen) {
    Start(scene);
    Guide(*game).GoHome();
  }
}

TEST_F(WholeGame, ASoundThatTheScenesSetLeavesOutIsReported) {
  Start("Garden");
  AudioManager::PlaySound(SoundID::DISH_FOAM);
  EXPECT_TRUE(TakeError("Garden asks for the sound DISH_FOAM"));
}

std::u32string LettersOf(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end())).u32string();
}

TEST_F(WholeGame, EveryTextIsThereInSixLanguagesAndTheFontHasItsLetters) {
  StartWith([](Object&) {});
  std::set<std::string_view> missing(NamesOf<TraductionID>().begin(), NamesOf<TraductionID>().end());
  std::map<char32_t, std::string> letters;
  for (const Traduction& row : ScriptableTraductions::Load().traductions) {
    missing.erase(row.id);
    for (const std::string& text : {row.en, row.es, row.de, row.fr, row.it, row.pt}) {
      EXPECT_NE(text, "") << row.id;
      for (const char32_t letter : LettersOf(text)) letters.emplace(letter, text);
    }
  }
  EXPECT_THAT(missing, testing::ElementsAre("", "MAX_VALUES"));
  letters.erase('\n');
  for (const auto& [letter, text] : letters) {
    EXPECT_TRUE(GetPlatform().typeface->Draw(letter)) << fmt::format("U+{:04X} in {}", int(letter), text);
  }
}

/// What a child tells the item by: the bytes of its icon, or else its shape and the bytes of its pattern.
std::string LookOf(const Data& item) {
  const auto bytes = [](const Data& sprite) { return Assets::Read(PictureFileOf(sprite.String())); };
  for (const char* field : {"icon", "sprite"}) {
    if (item.Has(field)) return bytes(item[field]);
  }
  const bool hasPattern = item.Has("mat") && item["mat"].Has("texture");
  return item.StringOr("mesh", "") + (hasPattern ? bytes(item["mat"]["texture"]) : "");
}

/// Every list of things that the child can get, by the name of its data.
std::vector<std::string> ItemLists() {
  std::vector<std::string> lists = {"foods", "gardening/seeds"};
  for (const std::string folder : {"furniture", "outfits", "cake", "photo"}) {
    for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("data/" + folder)))
      lists.push_back(folder / file.path().stem());
  }
  return lists;
}

std::vector<Data> ItemsOf(const std::string& list) {
  const Data data = Data::Load(list);
  return data[data.Keys().front()].Items();
}

TEST_F(WholeGame, EveryItemHasAPictureOfItsOwn) {
  StartWith([](Object&) {});
  for (const std::string& list : ItemLists()) {
    std::set<std::string> looks = {""};
    for (int index = 0; const Data& item : ItemsOf(list)) {
      EXPECT_TRUE(looks.insert(LookOf(item)).second) << list << ", item " << index;
      ++index;
    }
  }
}

// A first game pays 100 coins: each list has something for half of that, nothing costs more than five games,
// and videos stay the exception.
TEST_F(WholeGame, EveryListHasSomethingForOneGameAndFewVideos) {
  StartWith([](Object&) {});
  std::vector<std::string> lists = ItemLists();
  lists.push_back("gardening/slots");
  for (const std::string& list : lists) {
    int videos = 0, cheapest = std::numeric_limits<int>::max();
    const std::vector<Data> items = ItemsOf(list);
    for (const Data& item : items) {
      const bool video = std::ranges::any_of(std::array{"buyWithAds", "videoReward", "rewardVideo"},
                                             [&](const char* flag) { return item.BoolOr(flag, false); });
      const int price = item.IntOr("price", 0);
      videos += video;
      if (!video && price > 0) cheapest = std::min(cheapest, price);
      EXPECT_LE(price, 500) << list;
    }
    EXPECT_LE(videos * 5, int(items.size())) << list;
    // Cake boxes come with the cake and are never sold.
    if (cheapest == std::numeric_limits<int>::max()) continue;
    EXPECT_THAT(cheapest, testing::AllOf(testing::Ge(20), testing::Le(50))) << list;
  }
}

}  // namespace
}  // namespace pelora
