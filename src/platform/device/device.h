#pragma once

#include <functional>
#include <string>

/// The machine that the game runs on, and the game as installed on it.
namespace Device {

/// The maker and model, or failing that the kind of processor.
std::string Model();

/// The operating system's name and version.
std::string System();

/// The game's version, such as "1.0.0".
std::string AppVersion();

/// The game's package identifier, as stores know it.
std::string AppId();

/// The English name of the user's language ("German"), or "Unknown".
std::string Language();

/// Thirty-two random hexadecimal digits, made at first use and kept in the data folder.
std::string Identifier();

/// Whether any network other than the loopback is up.
bool IsNetworkReachable();

/// One short buzz, where there is something to buzz.
void Vibrate();

/// Hands an address ("https:...", "mailto:...") to the application that handles its scheme,
/// never through a shell. A text with no scheme is logged and not opened.
void OpenAddress(const std::string& address);

/// Replace the real thing, so that a test or a scripted run can record the calls. Each gives back
/// what it replaced, to be put back when the recording ends.
std::function<void(const std::string& address)> SetAddressOpener(
    std::function<void(const std::string& address)> opener);
std::function<void()> SetVibrator(std::function<void()> vibrator);

}  // namespace Device
