// The addresses that the game opens in the system's browser.
#pragma once

#include <string_view>

namespace pelora::Links {

/// The settings `privacy_url` and `terms_url`, or else the pages shipped with the game.
void OpenPrivacyPolicy();
void OpenTerms();

/// http or https, with no space or control character: the only kind to accept from outside.
bool IsWebAddress(std::string_view address);

}  // namespace pelora::Links
