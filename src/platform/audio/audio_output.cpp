/*
 * Owns the one OpenAL device and context of the process. The real device is opened on a thread of
 * its own, while the loopback is opened in the calling thread and throws on failure. Either way
 * `isOpen` turns true only when the context is current, and the other functions go by it or by
 * `isLoopback`.
 */
#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/core/log.h"

namespace {

class Output {
 public:
  ~Output() {
    // The opener may still be writing the device and context, so it has to finish before they are
    // looked at. The context is then released before it is destroyed, and the device is closed
    // last.
    if (opener.joinable()) opener.join();
    if (!isOpen) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  // Takes ownership of `opened`, which may be null. On failure nothing is left open and the result
  // is false.
  bool Use(ALCdevice* opened, const ALCint* attributes) {
    if (!opened) return false;
    context = alcCreateContext(opened, attributes);
    if (!context) {
      alcCloseDevice(opened);
      return false;
    }
    alcMakeContextCurrent(context);
    device = opened;
    return isOpen = true;
  }

  std::thread opener;
  std::atomic<bool> isOpen = false;  // set last: it publishes the device to the main thread
  bool isLoopback = false;
  ALCdevice* device = nullptr;

 private:
  ALCcontext* context = nullptr;
} output;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card, ALSA prints a page of complaints where one line of ours will do.
void HushAlsa() {
  // Found by name at run time, so the program does not need to link to ALSA; if the function is
  // not there, nothing happens.
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
  }
}

}  // namespace

void AudioOutput::OpenDevice() {
  HushAlsa();
  // `false` keeps a level that is already set in the environment.
  setenv("ALSOFT_LOGLEVEL", "0", false);
  output.opener = std::thread([] {
    if (!output.Use(alcOpenDevice(nullptr), nullptr))
      Log::Info("No sound device: playing in silence");
  });
}

void AudioOutput::OpenLoopback() {
  // clang-format off
  constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, loopbackRate, 0};
  // clang-format on
  setenv("ALSOFT_DRIVERS", "null", true);  // leaves the machine's sound server alone
  output.isLoopback = output.Use(alcLoopbackOpenDeviceSOFT(nullptr), format);
  if (!output.isLoopback) throw std::runtime_error("cannot open the loopback sound device");
}

bool AudioOutput::IsOpen() { return output.isOpen; }

void AudioOutput::SetPaused(bool paused) {
  // Also does nothing while the opener is still at work. The loopback needs no pause, since it
  // advances only when `Render` asks.
  if (!IsOpen() || output.isLoopback) return;
  (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output.device);
}

std::vector<float> AudioOutput::Render(double seconds) {
  if (!output.isLoopback) throw std::logic_error("only the loopback output can be rendered");
  // Half a second is 22050 frames, which makes 44100 samples for the two channels.
  const int frames = std::lround(seconds * loopbackRate);
  std::vector<float> samples(2 * frames);
  alcRenderSamplesSOFT(output.device, samples.data(), frames);
  return samples;
}
