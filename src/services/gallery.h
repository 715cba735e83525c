// Albums in the user's pictures folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/named_enum.h"
#include "engine/core/run_static.h"

namespace pelora {

PELORA_NAMED_ENUM(GalleryPermission, Denied, Granted, ShouldAsk)

namespace Gallery {

/// What the system says about writing to the gallery. A desktop never withholds it.
inline RunStatic<GalleryPermission> writePermission{GalleryPermission::Granted};
/// Blocks until the user has answered; a desktop has no such question, so the answer is what stands.
inline GalleryPermission RequestWritePermission() { return *writePermission; }

/// The file appears whole or not at all, and never in place of another: a name that is taken gets "_2", "_3"
/// and so on before its extension. A failure is logged, and answers no path.
std::optional<std::filesystem::path> SaveImage(std::string_view bytes, std::string_view album,
                                               const std::filesystem::path& fileName);

}  // namespace Gallery
}  // namespace pelora
