// The settings file: one JSON object of texts, every key optional. The README says what each means.
#pragma once

#include "engine/platform.h"

namespace pelora {

/// Throws one line that names the file and what is wrong with it.
decltype(Platform::settings) ReadSettings(const std::filesystem::path& file);
/// The file in its usual place is optional: when nothing is there, or something that cannot be read as a
/// file, the defaults stand, the latter after a line in the log. A file that is read but wrong still throws.
decltype(Platform::settings) ReadUsualSettings(const std::filesystem::path& file);

}  // namespace pelora
