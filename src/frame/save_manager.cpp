/*
 * Keeps the player's values in four typed tables and copies them to and from the preferences, one
 * entry for each named key. Static calls pass through the instance to a table: a read is answered
 * from memory, while a change goes to memory and to the preferences together. Loading fills the
 * tables first, then corrects coins and experience and grants starter items in memory only, so
 * those corrections reach the preferences when the whole table is next saved.
 */
#include "frame/save_manager.h"

#include "engine/application.h"
#include "engine/preferences.h"

namespace pelora {
namespace {

// A run of `count` neighbouring keys starting at `first`. {BISCUIT_1_PURCHASED, 3} stands for that
// key and the two after it, so the order of the keys in the enum matters here.
struct StarterGroup {
  BOOL_Data first;
  int count;
};

constexpr StarterGroup kStarterItems[] = {
    {BOOL_Data::SLOT_1_PURCHASED, 1},       {BOOL_Data::SEED_1_PURCHASED, 1},
    {BOOL_Data::BISCUIT_1_PURCHASED, 3},    {BOOL_Data::CREAM_1_PURCHASED, 3},
    {BOOL_Data::COVER_1_PURCHASED, 3},      {BOOL_Data::TOPPING_1_PURCHASED, 3},
    {BOOL_Data::DECORATION_1_PURCHASED, 3}, {BOOL_Data::SUP_PART_1_PURCHASED, 3},
    {BOOL_Data::INF_PART_1_PURCHASED, 3},   {BOOL_Data::RIBBON_1_PURCHASED, 3},
    {BOOL_Data::FOOD_1_PURCHASED, 3},       {BOOL_Data::CAMERA_BACKGROUND_1_PURCHASED, 3},
};
constexpr int kFurnitureCategories = 20, kFurnitureVariants = 5;

int Read(INT_Data key) { return Preferences::GetInt(NameOf(key)); }
// A boolean is stored as 1 or 0, and any other stored number reads as false. With no entry yet,
// the comparison supplies the default: 1 for SOUND_ENABLED, 0 for the other keys.
bool Read(BOOL_Data key) { return Preferences::GetInt(NameOf(key), key == BOOL_Data::SOUND_ENABLED) == 1; }
std::string Read(STRING_Data key) { return Preferences::GetString(NameOf(key)); }
float Read(FLOAT_Data key) { return Preferences::GetFloat(NameOf(key)); }

void Write(INT_Data key, int value) { Preferences::SetInt(NameOf(key), value); }
void Write(BOOL_Data key, bool value) { Preferences::SetInt(NameOf(key), value ? 1 : 0); }
void Write(STRING_Data key, std::string value) { Preferences::SetString(NameOf(key), std::move(value)); }
void Write(FLOAT_Data key, float value) { Preferences::SetFloat(NameOf(key), value); }

}  // namespace

template <class Key, class Value>
void SaveManager::Table<Key, Value>::Set(Key key, Value value) {
  if (!Has(key)) return;
  // Memory takes a copy first, because the next line moves the value away.
  SetInMemory(key, value);
  Write(key, std::move(value));
}

template <class Key, class Value>
void SaveManager::Table<Key, Value>::Load() {
  // MAX marks the end and is no key itself. A member without a name is skipped and keeps its
  // default value.
  for (Key key{}; key != Key::MAX; key = key + 1) {
    if (Has(key)) SetInMemory(key, Read(key));
  }
}

template <class Key, class Value>
void SaveManager::Table<Key, Value>::Save() const {
  for (Key key{}; key != Key::MAX; key = key + 1) {
    if (Has(key)) Write(key, Get(key));
  }
}

void SaveManager::SetUp() {
  LoadData();
  // Has to follow the load, which would otherwise put the stored value back.
  booleansData.SetInMemory(BOOL_Data::SAY_HELLO_ANIMATION_PLAYED, false);
  Application::KeepScreenOn(true);
}

void SaveManager::LoadData() {
  LoadIntegers();
  LoadBooleans();
  LoadStrings();
  LoadFloats();
}

void SaveManager::LoadIntegers() {
  integersData.Load();
  // Only damage leaves these below zero, and no child could play her way out of such a debt.
  for (const INT_Data key : {INT_Data::PLAYER_COINS, INT_Data::PLAYER_EXPERIENCE}) {
    // A loaded -40 becomes 0, while 250 stays 250.
    integersData.SetInMemory(key, std::max(integersData.Get(key), 0));
  }
}

void SaveManager::LoadStrings() { stringsData.Load(); }
void SaveManager::LoadFloats() { floatData.Load(); }

void SaveManager::LoadBooleans() {
  booleansData.Load();
  for (const auto& [first, count] : kStarterItems) {
    // Granted after the load, so a stored false cannot take a starter item away.
    for (int item = 0; item < count; ++item) booleansData.SetInMemory(first + item, true);
  }
  for (int category = 0; category < kFurnitureCategories; ++category) {
    // Each category owns five neighbouring keys, and this grants the first of them: category 3
    // starts 15 keys after ENTRANCE_WALL_1_PURCHASED, the last category, 19, starts 95 after it.
    booleansData.SetInMemory(BOOL_Data::ENTRANCE_WALL_1_PURCHASED + category * kFurnitureVariants, true);
  }
}

void SaveManager::SaveIntegers() const { integersData.Save(); }
void SaveManager::SaveBooleans() const { booleansData.Save(); }
void SaveManager::SaveStrings() const { stringsData.Save(); }
void SaveManager::SaveFloats() const { floatData.Save(); }

void SaveManager::CustomSaveData() const {
  SaveIntegers();
  SaveBooleans();
  SaveStrings();
  SaveFloats();
}

void SaveManager::SaveData() {
  if (InOffice()) instance->CustomSaveData();
}

void SaveManager::SetData(INT_Data key, int value) {
  if (InOffice()) instance->CustomSetINTData(key, value);
}
void SaveManager::SetData(BOOL_Data key, bool value) {
  if (InOffice()) instance->CustomSetBOOLData(key, value);
}
void SaveManager::SetData(STRING_Data key, std::string value) {
  if (InOffice()) instance->CustomSetSTRINGData(key, std::move(value));
}
void SaveManager::SetData(FLOAT_Data key, float value) {
  if (InOffice()) instance->CustomSetFLOATData(key, value);
}

int SaveManager::CustomGetINT(INT_Data key) const { return integersData.Get(key); }
bool SaveManager::CustomGetBOOL(BOOL_Data key) const { return booleansData.Get(key); }
std::string SaveManager::CustomGetSTRING(STRING_Data key) const { return stringsData.Get(key); }
float SaveManager::CustomGetFLOAT(FLOAT_Data key) const { return floatData.Get(key); }

void SaveManager::CustomSetINTData(INT_Data key, int value) { integersData.Set(key, value); }
void SaveManager::CustomSetBOOLData(BOOL_Data key, bool value) { booleansData.Set(key, value); }
void SaveManager::CustomSetSTRINGData(STRING_Data key, std::string value) {
  stringsData.Set(key, std::move(value));
}
void SaveManager::CustomSetFLOATData(FLOAT_Data key, float value) { floatData.Set(key, value); }

}  // namespace pelora
