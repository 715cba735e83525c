// The settings file: one JSON object of texts, every key optional. The README says what each means.
#pragma once

#include "engine/platform.h"

namespace pelora {

/// Throws one line that names the file and what is wrong with it.
decltype(Platform::settings) ReadSettings(const std::filesystem::path& file);

}  // namespace pelora
