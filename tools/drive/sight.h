// What a player could see and touch right now.
#pragma once

#include "drive/driver.h"

namespace pelora {

/// Those with this name or tag, or all when it is empty.
std::vector<Sighting> LookFor(std::string_view name);

/// The middle of the part that is on the screen.
Vec2 VisibleCenter(const Rect& rect);

}  // namespace pelora
