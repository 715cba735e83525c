// Writes the game's fixed texts into labels, in the device's language.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/text_ids.h"
#include "engine/ui/text.h"
#include "frame/manager.h"

namespace pelora {

/// One text in every language. The last four are carried but never shown.
struct Traduction {
  std::string id, en, es, de, fr, it, pt, ru, ch, ko, jp;
};

/// The table, as two parallel lists.
struct ScriptableTraductions {
  std::vector<Traduction> traductions;
  std::vector<TraductionID> traductionsID;

  /// Reads what `TranslatorCsvToJson` made of assets/texts. What cannot be used is logged and left out.
  static ScriptableTraductions Load();
};

class Translator : public Manager<Translator> {
 public:
  using TraductionID = pelora::TraductionID;
  using Traduction = pelora::Traduction;

  Translator() { manners.toleratesCopies = true; }

  /// For white texts, and for all texts in a language that the game does not speak.
  Font normalFont = Font::Outlined;
  Font normalWithoutOutline = Font::Plain;
  ScriptableTraductions traductionsScriptable;

  static bool Exists() { return bool(instance); }
  /// Also picks the label's font, and switches its object off and on again.
  static void GetTraduction(Ref<Text> text, TraductionID id);
  /// The two texts on two lines, always in `normalFont`.
  static void GetTraduction(Ref<Text> text, TraductionID first, TraductionID second);

 protected:
  void SetUp() override;

 private:
  const Traduction* Find(TraductionID id) const;

  std::map<TraductionID, Traduction> traductions;
};

}  // namespace pelora
