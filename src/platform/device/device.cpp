/*
 * Answers questions about the machine and the installed game from system files, system calls and
 * the data folder, and passes on requests to vibrate or to open an address. Those two go through
 * replaceable functions, which start out as the SDL ones. The identifier is loaded or made once
 * per run, so the data folder has to be open before it is first asked for.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>
#include <utility>

#include "platform/core/log.h"
#include "platform/device/atomic_file.h"
#include "platform/device/data_folder.h"

namespace {

/// What follows `prefix` on the first line of the file that starts with it.
std::string LineAfter(const std::filesystem::path& file, std::string_view prefix = {}) {
  // A file that cannot be opened yields no lines and so gives the same empty result as one without
  // the prefix. The default empty prefix matches the first line, whatever it holds.
  std::ifstream input(file);
  for (std::string line; std::getline(input, line);) {
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  }
  return {};
}

utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

std::string LoadOrMakeIdentifier() {
  const auto file = DataFolder::Path() / "install_id";
  std::string id = LineAfter(file);
  // Anything but 32 lower-case hexadecimal digits, a missing file included, is replaced by a new
  // identifier.
  if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

  // Not the game's random numbers: two installs given the same seed must still differ.
  std::random_device random;
  // Four draws, each padded to 8 digits, make the 32 that the check above demands. Unpadded, a
  // small draw would shorten the text and the next run would discard it.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  try {
    // With no folder opened, the path would be relative to the working directory, so nothing is
    // written.
    if (!DataFolder::Path().empty()) WriteFileAtomically(file, id + '\n');
  } catch (const std::system_error& error) {
    Log::Error(fmt::format("The install's identifier lasts for this run only: {}", error.what()));
  }
  return id;
}

/// Without a scheme, the desktop's opener would take the text for an option or a local file.
bool HasScheme(const std::string& address) {
  // In "mailto:x" the first character that is not a lower-case letter is the colon at 6, so it
  // passes. ":x" stops at 0 and "abc" has no end, so both fail; so does "HTTPS:", stopped at 0 by
  // its capital.
  const size_t end = address.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
  return end != 0 && end != std::string::npos && address[end] == ':';
}

void OpenWithDesktop(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0)
    Log::Error(fmt::format("Cannot open an address: {}", SDL_GetError()));
}

SDL_Haptic* OpenRumbleDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  SDL_Haptic* haptic = SDL_HapticOpen(0);
  return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
}

void Rumble() {
  constexpr float strength = 0.5f;
  constexpr int milliseconds = 60;
  // Looked for once, at the first buzz. A failure is kept as null, and later calls then do
  // nothing.
  static SDL_Haptic* const haptic = OpenRumbleDevice();
  if (haptic) SDL_HapticRumblePlay(haptic, strength, milliseconds);
}

std::function<void(const std::string&)> openAddress = OpenWithDesktop;
std::function<void()> vibrate = Rumble;

}  // namespace

std::string Device::Model() {
  const std::string maker = LineAfter("/sys/class/dmi/id/sys_vendor");
  const std::string model = LineAfter("/sys/class/dmi/id/product_name");
  // The maker alone is not used: without a model the result is the processor's kind, such as
  // "x86_64 computer".
  if (model.empty()) return fmt::format("{} computer", Kernel().machine);
  return maker.empty() ? model : maker + ' ' + model;
}

std::string Device::System() {
  const utsname kernel = Kernel();
  const std::string version = fmt::format("{} {}", kernel.sysname, kernel.release);
  std::string name = LineAfter("/etc/os-release", "PRETTY_NAME=");
  // os-release may put the value in quotes, which are not part of the name.
  std::erase(name, '"');
  return name.empty() ? version : name + ", " + version;
}

std::string Device::AppVersion() { return QUORVEL_VERSION; }

std::string Device::AppId() { return "com.tarskgames.quorvel"; }

std::string Device::Identifier() {
  static const std::string id = LoadOrMakeIdentifier();
  return id;
}

bool Device::IsNetworkReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // An interface may come without an address, and then this pointer is null.
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    // One comparison tests both flags: running must be set and loopback clear.
    const bool isUp = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    reachable |= isUp && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(interfaces);
  return reachable;
}

void Device::Vibrate() { vibrate(); }

void Device::OpenAddress(const std::string& address) {
  if (HasScheme(address)) {
    openAddress(address);
  } else {
    Log::Error(fmt::format("Not an address that can be opened: {}", address));
  }
}

std::function<void(const std::string&)> Device::SetAddressOpener(
    std::function<void(const std::string&)> opener) {
  return std::exchange(openAddress, std::move(opener));
}

std::function<void()> Device::SetVibrator(std::function<void()> vibrator) {
  return std::exchange(vibrate, std::move(vibrator));
}
