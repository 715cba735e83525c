// The one place where glTF's axes, with z towards the viewer, become the game's.
#pragma once

#include "engine/assets/model.h"

namespace pelora {

/// Throws when the bytes are not a sound binary glTF file.
std::shared_ptr<Model> ImportGlb(std::string_view bytes, const std::string& name);

}  // namespace pelora
