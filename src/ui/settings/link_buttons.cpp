/*
 * Opens outside addresses from two settings buttons. For the contact button, SendMail gathers the
 * device's texts and MailAddress builds the mail from them, escaping in two passes: first each
 * device text in full, then the whole subject and body with reserved characters kept. The privacy
 * button opens its url field.
 */
#include "ui/settings/link_buttons.h"

#include <fmt/format.h>

#include "data/economy/rules.h"
#include "platform/device/device.h"
#include "platform/scene/scene_object.h"
#include "ui/controls/button_base.h"

namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

/// Percent-escapes every byte but the unreserved ones and those of `kept`.
std::string Escape(std::string_view text, std::string_view kept = {}) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c) || kept.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // Where char is signed, the byte C3 would be negative and print as "-3D" without the cast.
      // With it, the two bytes C3 A9 become "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

void Settings_ContactButton::OnFirstFrame() {
  GetComponent<ButtonBase>()->onClick.AddListener(&SendMail);
}

void Settings_ContactButton::SendMail() {
  Device::OpenAddress(MailAddress({Device::Model(), Device::System(), Device::AppVersion(),
                                   Device::Language(), Device::Identifier()}));
}

std::string Settings_ContactButton::MailAddress(const DeviceTexts& device) {
  const std::string subject = fmt::format("FEEDBACK/SUGGESTION for {}", Rules::General::gameName());
  // The device's texts are escaped in full, or an "&" or a "#" in one would end the body.
  const std::string body = fmt::format(
      "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: {0}"
      "\n\nOS: {1}\n\nApplication Version: {2}\n\nApplication Language: {3}\n\nPlayerID:{4}",
      Escape(device.model), Escape(device.system), Escape(device.appVersion),
      Escape(device.language), Escape(device.identifier));
  return fmt::format("mailto:{}?subject={}&body={}", BuildSettings::supportMail,
                     MyEscapeURL(subject), MyEscapeURL(body));
}

std::string Settings_ContactButton::MyEscapeURL(std::string_view url) {
  // The "%" must be among the kept characters, because the body already holds escapes. A model
  // "A&B" arrives as "A%26B" and stays so; otherwise it would become "A%2526B". Spaces and line
  // breaks of the template are escaped here, as "%20" and "%0A".
  return Escape(url, ":/?#[]@!$&'()*+,;=%");
}

void Settings_PrivacyButton::OnFirstFrame() {
  // The url is read at the click, so a value set through Describe is the one used.
  GetComponent<ButtonBase>()->onClick.AddListener({this, [this] { Device::OpenAddress(url); }});
}
