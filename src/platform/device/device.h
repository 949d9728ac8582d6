#pragma once

#include <functional>
#include <string>

/// The machine that the game runs on, and the game as installed on it.
class Device {
 public:
  /// The maker and model, or failing that the kind of processor.
  static std::string Model();

  /// The operating system's name and version.
  static std::string System();

  /// The game's version, such as "1.0.0".
  static std::string AppVersion();

  /// The game's package identifier, as stores know it.
  static std::string AppId();

  /// The English name of the user's language ("German"), or "Unknown".
  static std::string Language();

  /// Thirty-two random hexadecimal digits, made at first use and kept in the data folder.
  static std::string Identifier();

  /// Whether any network other than the loopback is up.
  static bool IsNetworkReachable();

  /// One short buzz, where there is something to buzz.
  static void Vibrate();

  /// Hands an address ("https:...", "mailto:...") to the application that handles its scheme,
  /// never through a shell. A text with no scheme is logged and not opened.
  static void OpenAddress(const std::string& address);

  /// Replace the real thing, so that a test or a scripted run can record the calls.
  static void SetAddressOpener(std::function<void(const std::string& address)> opener);
  static void SetVibrator(std::function<void()> vibrator);
};
