/*
 * Loads the table of texts from JSON, files them by identifier, and writes the one asked for into
 * a label in the system's language. `Load` fills two parallel lists, `SetUp` moves them into a
 * map, and both `GetTraduction` overloads search that map through the shared instance. A failed
 * lookup is logged, and the label keeps what it had.
 */
#include "frame/translator.h"

#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/data.h"
#include "frame/log_manager.h"

namespace pelora {
namespace {

using Column = std::string Traduction::*;

constexpr std::pair<std::string_view, Column> kColumns[] = {
    {"en", &Traduction::en}, {"es", &Traduction::es}, {"de", &Traduction::de}, {"fr", &Traduction::fr},
    {"it", &Traduction::it}, {"pt", &Traduction::pt}, {"ru", &Traduction::ru}, {"ch", &Traduction::ch},
    {"ko", &Traduction::ko}, {"jp", &Traduction::jp},
};
// Counts from the front of `kColumns`, so the order there decides what can be shown: "pt", the
// sixth, is found, while "ru", the seventh, falls back to English.
constexpr size_t kShownColumns = 6;

/// None for a language that the game does not speak.
Column SystemColumn() {
  const std::string language = Application::SystemLanguage();
  for (const auto& [code, column] : std::span(kColumns).first(kShownColumns)) {
    if (code == language) return column;
  }
  return nullptr;
}

const std::string& Words(const Traduction& traduction) {
  const Column column = SystemColumn();
  return column ? traduction.*column : traduction.en;
}

bool HasLabel(Ref<Text> text) {
  if (!text) LogManager::Log("Text in GetTraduction is null", LogType::ERROR);
  return bool(text);
}

void Write(Text& text, std::string words, Font font) {
  text.text = std::move(words);
  text.font = font;
  // Ink letters in an ink outline would run together.
  if (text.color.WithAlpha(1) == text.outlineColor) text.outlineColor = kWhite;
  text.object.SetActive(false);
  // The label's object ends up active even if it was inactive before.
  text.object.SetActive(true);
}

}  // namespace

ScriptableTraductions ScriptableTraductions::Load() {
  ScriptableTraductions table;
  Guard("loading the texts", [&] {
    const std::string file = "texts/texts.json";
    for (const Data& row : Data::Parse(Assets::Read(file), file)["allTraductions"].Items()) {
      Traduction traduction{row["id"].String()};
      for (const auto& [code, column] : kColumns) traduction.*column = row.StringOr(code, "");
      // Both lists grow together, so that one index means the same text in each. An unknown id is
      // logged, but a row with an empty one is dropped silently.
      if (const auto id = MemberNamed<TraductionID>(traduction.id)) {
        table.traductionsID.push_back(*id);
        table.traductions.push_back(std::move(traduction));
      } else if (!traduction.id.empty()) {
        EngineLog::Warning("{}: no text is called {}", file, traduction.id);
      }
    }
  });
  return table;
}

void Translator::SetUp() {
  auto [texts, ids] = std::exchange(traductionsScriptable, {});
  // When an id occurs twice, `emplace` keeps the first text.
  for (size_t i = 0; i < std::min(texts.size(), ids.size()); ++i)
    traductions.emplace(ids[i], std::move(texts[i]));
}

const Traduction* Translator::Find(TraductionID id) const {
  if (const auto found = traductions.find(id); found != traductions.end()) return &found->second;
  LogManager::Log(fmt::format("Traduction not found: {}", NameOf(id)), LogType::ERROR);
  return nullptr;
}

void Translator::GetTraduction(Ref<Text> text, TraductionID id) {
  if (!InOffice() || !HasLabel(text)) return;
  const Traduction* traduction = instance->Find(id);
  if (!traduction) return;
  // White counts at any opacity. Without a system column the words are the English ones, which
  // take the outlined font whatever their colour.
  const bool outlined = !SystemColumn() || text->color.WithAlpha(1) == kWhite;
  Write(*text, Words(*traduction), outlined ? instance->normalFont : instance->normalWithoutOutline);
}

void Translator::GetTraduction(Ref<Text> text, TraductionID first, TraductionID second) {
  if (!InOffice() || !HasLabel(text)) return;
  const Traduction* above = instance->Find(first);
  const Traduction* below = instance->Find(second);
  if (above && below) Write(*text, Words(*above) + "\n" + Words(*below), instance->normalFont);
}

}  // namespace pelora
