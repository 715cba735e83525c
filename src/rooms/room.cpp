/*
 * Keeps what sets the rooms apart in one constant table and finds a row by the numeric value of
 * the enum. The rows must therefore stay in the order of Room: Room::Bedroom is 2 and picks the
 * third row, whose scene is "BedRoom". A new room needs its enum member and its row at the same
 * position.
 */
#include "rooms/room.h"

namespace pelora {

// The value is not checked against the table's size. The table is static, so the returned
// reference stays valid after the call. A category may name several nodes, as the bedroom wall
// does with "Wall" and "InBedWall". Its reason defaults to the name of its key; only the watering
// can replaces that, with "GARDEN_CAN".
const RoomInfo& InfoOf(Room room) {
  using enum INT_Data;
  using Owned = BOOL_Data;
  // clang-format off
  static const RoomInfo kRooms[] = {
      {"Entrance", "ENTRANCE", "rooms/entrance", "GeneralCanvasAnimation", "LoadEntrance", "door", Hue::Pink, {{
        {"WALL", ENTRANCE_WALL, Owned::ENTRANCE_WALL_1_PURCHASED, {"Wall"}},
        {"FLOOR", ENTRANCE_FLOOR, Owned::ENTRANCE_FLOOR_1_PURCHASED, {"Floor"}},
        {"DOOR", ENTRANCE_DOOR, Owned::ENTRANCE_DOOR_1_PURCHASED, {"Door"}},
        {"RUG", ENTRANCE_RUG, Owned::ENTRANCE_RUG_1_PURCHASED, {"Rug"}},
        {"WREATH", ENTRANCE_WREATH, Owned::ENTRANCE_WREATH_1_PURCHASED, {"Wreath"}},
      }}},
      {"Kitchen", "KITCHEN", "rooms/kitchen", "GeneralCanvasAnimation", "LoadKitchen", "cutlery", Hue::Mint, {{
        {"WALL", KITCHEN_WALL, Owned::KITCHEN_WALL_1_PURCHASED, {"Wall"}},
        {"FLOOR", KITCHEN_FLOOR, Owned::KITCHEN_FLOOR_1_PURCHASED, {"Floor"}},
        {"CURTAINS", KITCHEN_CURTAINS, Owned::KITCHEN_CURTAINS_1_PURCHASED, {"Curtains"}},
        {"TABLECLOTH", KITCHEN_TABLECLOTH, Owned::KITCHEN_TABLECLOTH_1_PURCHASED, {"Tablecloth"}},
        {"HANGER", KITCHEN_HANGER, Owned::KITCHEN_HANGER_1_PURCHASED, {"Hanger"}},
      }}},
      {"BedRoom", "BEDROOM", "rooms/bedroom", "BedroomCanvasAnimation", "LoadBedroom", "moon", Hue::Sky, {{
        {"WALL", BEDROOM_WALL, Owned::BEDROOM_WALL_1_PURCHASED, {"Wall", "InBedWall"}},
        {"FLOOR", BEDROOM_FLOOR, Owned::BEDROOM_FLOOR_1_PURCHASED, {"Floor", "InBedFloor"}},
        {"PICTURE", BEDROOM_PICTURE, Owned::BEDROOM_PICTURE_1_PURCHASED, {"Picture"}},
        {"RUG", BEDROOM_RUG, Owned::BEDROOM_RUG_1_PURCHASED, {"Rug"}},
        {"QUILT", BEDROOM_QUILT, Owned::BEDROOM_QUILT_1_PURCHASED, {"Quilt"}},
      }}},
      {"Garden", "GARDEN", "rooms/garden", "GeneralCanvasAnimation", "LoadGarden", "flower", Hue::Leaf, {{
        {"WALL", GARDEN_WALL, Owned::GARDEN_WALL_1_PURCHASED, {"Wall"}},
        {"FLOOR", GARDEN_FLOOR, Owned::GARDEN_FLOOR_1_PURCHASED, {"Floor"}},
        {"FENCE", GARDEN_FENCE, Owned::GARDEN_FENCE_1_PURCHASED, {"Fence"}},
        {"TILE", GARDEN_TILE, Owned::GARDEN_TILE_1_PURCHASED, {"Tile", "TileNear"}},
        {"WATERING_CAN", GARDEN_WATERING_CAN, Owned::GARDEN_WATERING_CAN_1_PURCHASED, {"WateringCan"},
         "GARDEN_CAN"},
      }}},
  };
  // clang-format on
  return kRooms[int(room)];
}

}  // namespace pelora
