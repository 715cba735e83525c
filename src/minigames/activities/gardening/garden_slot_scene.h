// The objects of a planting hole and of a plant. They are flat, measured in canvas units and stacked along z.
#pragma once

#include "minigames/activities/gardening/garden_slot.h"

namespace pelora {

/// A closed hole, with the middle of its soil at the origin.
GardenSlot& AddGardenSlot(Object& parent, int index);

/// `growing` names a sprite; `ripe` names a sprite, or a model in the units of a room.
Template PlantTemplate(std::string growing, std::string ripe, bool ripeIsModel);

}  // namespace pelora
