// How long `pelora` takes from its start to its first picture on a screen.
#pragma once

#include <filesystem>

namespace pelora {

/// On an X server of its own, with a new player each time. Prints one line; says so when Xvfb is missing.
void MeasureFirstPicture(const std::filesystem::path& program, int launches);

}  // namespace pelora
