/*
 * Checks the game's texts at three points: labels filled by id in the player's language, the
 * shipped table of translations, and the converter that makes such a table's JSON from CSV. Labels
 * and table need a running game. The converter turns text into text or throws, so its tests do
 * without the fixture.
 */
#include "frame/translator.h"
#include "frame/translator_csv_to_json.h"
#include "frame_fixture.h"
#include "widgets/labels.h"

namespace pelora {
namespace {

using TranslatorTest = FrameTest;

TEST_F(TranslatorTest, PicksTheColumnByLanguageAndTheFontByColour) {
  struct Case {
    const char *language, *words;
    Font fontWhenDark;
  };
  // The Russian column is empty, as a later test demands, so the English word is shown. Its dark
  // label is outlined, unlike the German and Portuguese ones, while white text is outlined in all
  // three.
  for (const Case& c : {Case{"de", "Wählen", Font::Plain},
                        {"pt", "Escolher", Font::Plain},
                        {"ru", "Select", Font::Outlined}}) {
    options.language = c.language;
    Enter();
    Text& dark = AddLabel(Scenes::Active(), "Dark", "");
    Text& white = AddText(Scenes::Active(), "White", "", 40);
    Translator::GetTraduction(dark, TraductionID::SELECT);
    Translator::GetTraduction(white, TraductionID::SELECT);
    EXPECT_EQ(dark.text, c.words);
    EXPECT_EQ(dark.font, c.fontWhenDark);
    EXPECT_EQ(white.font, Font::Outlined);
  }
}

TEST_F(TranslatorTest, JoinsTwoTextsAndLeavesTheLabelWhenOneIsMissing) {
  Enter();
  Text& label = AddLabel(Scenes::Active(), "Label", "");
  Translator::GetTraduction(label, TraductionID::PLAY, TraductionID::EAT);
  // One missing half voids the whole call: the label keeps "Play\nEat" from the call before and
  // does not show the games alone.
  Translator::GetTraduction(label, TraductionID::GAMES, TraductionID::MAX_VALUES);
  EXPECT_EQ(label.text, "Play\nEat");
  EXPECT_TRUE(TakeError("Traduction not found: MAX_VALUES"));
}

TEST_F(TranslatorTest, EveryShippedRowIsKnownUniqueAndInSixLanguages) {
  StartWith([](Object&) {});
  std::set<std::string> ids;
  for (const Traduction& row : ScriptableTraductions::Load().traductions) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    EXPECT_THAT((std::array{row.en, row.es, row.de, row.fr, row.it, row.pt}), Each(Not(IsEmpty()))) << row.id;
    // A comma outside quotes splits a text in two and pushes the rest of the row along, until
    // something lands in this column.
    EXPECT_EQ(row.ru, "") << row.id << " has a comma outside quotes";
  }
  EXPECT_TRUE(ids.contains("RETRY"));
  EXPECT_FALSE(Logged("no text is called"));
}

TEST(TranslatorCsvToJsonTest, ConvertsPlainAndQuotedFields) {
  // Columns run id, es, en, and those a row does not reach are left out, so an empty line gives
  // just an empty id. In quotes, a doubled quote stands for one, and a newline belongs to the
  // text.
  const std::pair<std::string_view, std::string> cases[] = {
      {"", ""},
      {"A,sí, yes\r\n\nB,,\n", R"({"id":"A","es":"sí","en":" yes"},{"id":""},{"id":"B","es":"","en":""})"},
      {"\"a,\"\"b\"\"\nc\",d\\\"e", R"({"id":"a,\"b\"\nc","es":"d\\\"e"})"},
  };
  for (const auto& [csv, rows] : cases)
    EXPECT_EQ(TranslatorCsvToJson::Convert(csv), R"({"allTraductions":[)" + rows + "]}");
}

TEST(TranslatorCsvToJsonTest, NamesTheLineThatIsBad) {
  for (const std::string bad : {",,,,,,,,,,,", "B,\"open", "B,\"shut\"x", "B,\xff"}) {
    EXPECT_THAT([&] { TranslatorCsvToJson::Convert("A,\"two\nlines\"\n" + bad); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 3: ")));
  }
}

}  // namespace
}  // namespace pelora
