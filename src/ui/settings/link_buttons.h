#pragma once

#include <string>
#include <string_view>

#include "foundation/build_settings.h"
#include "platform/scene/fields.h"

/// Makes the button on its object open a feedback mail that says which device it comes from.
class Settings_ContactButton final : public Component {
 public:
  struct DeviceTexts {
    std::string model, system, appVersion, language, identifier;
  };

  void Describe(Fields& fields) override { fields("messageText", messageText); }

  /// The "mailto:" address, with its subject and body.
  static std::string MailAddress(const DeviceTexts& device);
  /// Escapes what cannot stand in an address. Reserved characters and earlier escapes stay.
  static std::string MyEscapeURL(std::string_view url);

 private:
  void OnFirstFrame() override;
  static void SendMail();

  std::string messageText;  // Read by nothing.
};

/// Makes the button on its object open the privacy page.
class Settings_PrivacyButton final : public Component {
 public:
  void Describe(Fields& fields) override { fields("url", url); }

 private:
  void OnFirstFrame() override;

  std::string url{BuildSettings::privacyUrl};
};
