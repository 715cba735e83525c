// The one store of the player's progress, and the coin operations.
#pragma once

#include <string>
#include <vector>

#include "data/save_keys.h"
#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "frame/manager.h"

namespace pelora {

/// Values are read from the preferences once, and every change is written back at once. A key outside its
/// table is ignored and reads as 0, false or empty.
class SaveManager : public Manager<SaveManager> {
 public:
  using INT_Data = pelora::INT_Data;
  using BOOL_Data = pelora::BOOL_Data;
  using STRING_Data = pelora::STRING_Data;
  using FLOAT_Data = pelora::FLOAT_Data;
  using CoinListener = Callback<int /*previous*/, int /*current*/>;

  // Never saved: these carry intent from one scene to the next.
  static inline RunStatic<bool> playerIsSleeping, playerTouchedSleepingActivity, playerTouchedEatingActivity;
  static inline RunStatic<bool> comeFromTutorial, isInKitchenWithSinkHand;

  /// One of each, held by the scene on screen or by the open shop.
  CoinListener onMoneyGained, onMoneySpent;

  static int GetData(INT_Data key) { return InOffice() ? instance->CustomGetINT(key) : 0; }
  static bool GetData(BOOL_Data key) { return InOffice() && instance->CustomGetBOOL(key); }
  static std::string GetData(STRING_Data key) { return InOffice() ? instance->CustomGetSTRING(key) : ""; }
  static float GetData(FLOAT_Data key) { return InOffice() ? instance->CustomGetFLOAT(key) : 0; }
  static void SetData(INT_Data key, int value);
  static void SetData(BOOL_Data key, bool value);
  static void SetData(STRING_Data key, std::string value);
  static void SetData(FLOAT_Data key, float value);
  static void SaveData();

  static int CurrentCoins() { return GetData(INT_Data::PLAYER_COINS); }
  /// The reason only reaches analytics.
  static void AddCoins(int amount, std::string_view reasonID, bool sendAnalytics = true);
  /// True when the caller may grant the item; false, after the refusal sound, when the coins do not suffice.
  static bool SpendCoins(int amount, std::string_view reasonID, bool canAddExperience = false);
  /// Reports an earning that was added piece by piece without analytics.
  static void SendOnlyCurrencyAnalytics(int amount, std::string_view reasonID);

  int CustomGetINT(INT_Data key) const;
  bool CustomGetBOOL(BOOL_Data key) const;
  std::string CustomGetSTRING(STRING_Data key) const;
  float CustomGetFLOAT(FLOAT_Data key) const;
  void CustomSetINTData(INT_Data key, int value);
  void CustomSetBOOLData(BOOL_Data key, bool value);
  void CustomSetSTRINGData(STRING_Data key, std::string value);
  void CustomSetFLOATData(FLOAT_Data key, float value);
  void LoadData();
  void CustomSaveData() const;

  void SetListener_OnMoneyGained(CoinListener listener) { onMoneyGained = std::move(listener); }
  void SetListener_OnMoneySpent(CoinListener listener) { onMoneySpent = std::move(listener); }

 protected:
  void SetUp() override;

 private:
  /// A value for each member of `Key`, mirrored in the preferences entry of that member's name.
  template <class Key, class Value>
  class Table {
   public:
    Value Get(Key key) const { return Has(key) ? Value(values[size_t(key)]) : Value(); }
    void Set(Key key, Value value);
    void SetInMemory(Key key, Value value) { values.at(size_t(key)) = std::move(value); }
    void Load();
    void Save() const;

   private:
    bool Has(Key key) const { return size_t(key) < values.size() && !NameOf(key).empty(); }

    std::vector<Value> values = std::vector<Value>(size_t(Key::MAX));
  };

  void LoadIntegers();
  /// Also grants the starter items, in memory only.
  void LoadBooleans();
  void LoadStrings();
  void LoadFloats();
  void SaveIntegers() const;
  void SaveBooleans() const;
  void SaveStrings() const;
  void SaveFloats() const;
  void ChangeCoins(int64_t change, const CoinListener& listener);

  Table<INT_Data, int> integersData;
  Table<BOOL_Data, bool> booleansData;
  Table<STRING_Data, std::string> stringsData;
  Table<FLOAT_Data, float> floatData;
};

}  // namespace pelora
