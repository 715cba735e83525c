// The look of the mystery box and of all that is in it.
#pragma once

#include "rooms/entrance/mistery_box.h"

namespace pelora {

/// Brings the box of `set`, a copy of the entrance's model, to life.
MisteryBox& AddMisteryBox(Object& set);

}  // namespace pelora
