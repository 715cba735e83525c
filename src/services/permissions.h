// Asking before the microphone or the camera is used.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/object.h"

namespace pelora {

namespace Permissions {

inline constexpr std::string_view kMicrophone = "android.permission.RECORD_AUDIO";
inline constexpr std::string_view kCamera = "android.permission.CAMERA";

bool IsGranted(std::string_view permission);
/// Shows the picture prompt over the paused game, which loses the focus until the answer is in: read it in
/// `OnFocus(true)`. A yes is remembered; after a no the next request asks again.
void Request(std::string_view permission);

}  // namespace Permissions

/// The first one added outlives every scene.
void AddPermissionPrompt(Object& parent, std::function<bool()> soundIsOn);

}  // namespace pelora
