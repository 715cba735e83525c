// The decoration panel: the child browses a category's variants on the room itself, and keeps or buys one.
#pragma once

#include "rooms/furnishing.h"
#include "widgets/buttons.h"

namespace pelora {

/// On the decoration canvas. A `FurnitureID` is a place in the room's `categories`.
class RoomDecorator : public Component {
 public:
  static constexpr int NONE = -1;

  std::vector<Furnishing> furnishings;
  /// Of the category buttons.
  std::vector<Ref<Object>> highlights;
  /// Holds the arrows, the name and the purchase button; out of sight until a category is chosen.
  Ref<Object> selectionPanel;
  Ref<Text> objectName;
  Ref<PillButton> purchaseButton;

  /// Puts every saved choice on the room.
  virtual void LoadConfiguration();
  /// Drops a preview. The category stays active for the next visit.
  void Close() { ShowSavedVariant(); }

  void SetActualFurnitureID(int furnitureID);
  void NextOption() { Browse(1); }
  void PreviousOption() { Browse(-1); }
  void Select();

 protected:
  virtual void Show(const Furnishing& furnishing, int variant) { furnishing.Show(variant); }
  void UncolorAllSelectionButtons();
  /// Slides the browser back out of sight, where it waited before the first category was chosen.
  Routine FoldButtons();

  int actualFurnitureID = NONE;

 private:
  void Browse(int step);
  void ShowSavedVariant();
  void SetChanges();
  void ChangeSelectionPanelName();
  Routine FirstLoadButtons();
  /// The input gate stays closed while the browser moves.
  Routine SlideSelectionPanel(float toY);

  const Furnishing& Active() const { return furnishings.at(actualFurnitureID); }
  const ScriptableFurniture& GetScriptableFromFurnitureID() const { return Active().list; }
  int GetIndexByFurnitureID() const { return shown; }
  const ScriptableFurniture::Furniture& ShownItem() const {
    return GetScriptableFromFurnitureID().furnitureInfoList.at(GetIndexByFurnitureID());
  }

  /// Of the active category; every other one shows its saved variant.
  int shown = 0;
  /// Where the browser waits out of sight, taken before it first slides in.
  std::optional<float> hiddenY;
};

class EntranceDecorator : public RoomDecorator {
 public:
  enum FurnitureID { WALL, FLOOR, DOOR, RUG, WREATH };
};

class KitchenDecorator : public RoomDecorator {
 public:
  enum FurnitureID { WALL, FLOOR, CURTAINS, TABLECLOTH, HANGER };
};

class BedroomDecorator : public RoomDecorator {
 public:
  enum FurnitureID { WALL, FLOOR, PICTURE, RUG, QUILT };

  /// Leaves no category active, and folds the browser away.
  void CloseRoomsButtonParentPanel();
};

}  // namespace pelora
