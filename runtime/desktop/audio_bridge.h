#pragma once
// Carries what the engine's audio sources play to a mixer, once a frame on the main thread:
// each source playing its clip is a voice (a Play or a new clip starts it again; its volume,
// mute, pitch, loop and pause follow the source), each one-shot a voice of its own that goes
// when it ends; the listener's volume is the master volume, and the listener's pause or the
// application's pause holds every voice.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/desktop/audio_mixer.h"

namespace rt {
class AudioSource;
}

namespace rt::desktop {

class AudioBridge {
 public:
  explicit AudioBridge(AudioMixer& mixer);
  AudioBridge(const AudioBridge&) = delete;
  AudioBridge& operator=(const AudioBridge&) = delete;

  void Sync();

 private:
  struct OneShot {
    uint64_t voice;
    std::shared_ptr<rt::AudioClip> clip;
    VoiceSettings settings;
  };
  void StartOneShot(rt::AudioSource& source, const std::shared_ptr<rt::AudioClip>& clip, float scale);

  AudioMixer& mixer_;
  std::unordered_map<int, uint64_t> sourceVoices_;  // source instance id -> its voice
  std::vector<OneShot> oneShots_;
  uint64_t nextOneShot_ = 1;
  ScopedConnection oneShotConnection_;
};

}  // namespace rt::desktop
