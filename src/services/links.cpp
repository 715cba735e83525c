#include "services/links.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/assets/assets.h"

namespace pelora::Links {
namespace {

std::string ShippedPage(std::string_view file) {
  return fmt::format("file://{}#{}", Assets::PathOf(file).string(), Application::SystemLanguage());
}

void Open(std::string_view setting, std::string_view file) {
  const std::string address = Application::Setting(setting);
  Application::OpenUrl(address.empty() ? ShippedPage(file) : address);
}

}  // namespace

void OpenPrivacyPolicy() { Open("privacy_url", "pages/privacy.html"); }
void OpenTerms() { Open("terms_url", "pages/terms.html"); }

bool IsWebAddress(std::string_view address) {
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::all_of(address, [](unsigned char byte) { return byte > ' ' && byte != 0x7f; });
}

}  // namespace pelora::Links
