#include "services/links.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/assets/assets.h"

namespace pelora::Links {
namespace {

std::string ShippedPage(std::string_view file) {
  std::string address = "file://";
  for (const unsigned char byte : std::filesystem::absolute(Assets::PathOf(file)).string()) {
    const bool plain =
        std::isalnum(byte) || std::string_view("/.-_").find(char(byte)) != std::string_view::npos;
    address += plain ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
  }
  return address + "#" + Application::SystemLanguage();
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
