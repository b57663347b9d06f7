#pragma once
// Mixes playing clips into one stereo stream of 32-bit floats for a sound device. Voices are
// set from the main thread (once a frame) and mixed on the device's thread; one lock guards
// them. A voice plays its clip's decoded samples from its own position, stepping by its pitch
// times the clip's rate over the output rate (linear interpolation between samples), times its
// volume and the master volume; a mono clip sounds on both sides. A looping voice wraps; a
// voice that reaches its clip's end is finished and stays silent until it is removed or set to
// start again. Clips are only released on the main thread (removal), never while mixing.

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace rt {
class AudioClip;
}

namespace rt::desktop {

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
  bool removeWhenFinished = false;  // one-shots
};

class AudioMixer {
 public:
  explicit AudioMixer(int outputRate);

  int outputRate() const { return outputRate_; }

  // Main thread. A new id (or `restart`) starts the clip from its beginning; an existing one
  // keeps its position and takes the new settings.
  void SetVoice(uint64_t id, const std::shared_ptr<rt::AudioClip>& clip, const VoiceSettings& settings,
                bool restart = false);
  void RemoveVoice(uint64_t id);
  bool HasVoice(uint64_t id) const;
  bool IsFinished(uint64_t id) const;
  int VoiceCount() const;
  // Drops the finished voices marked removeWhenFinished.
  void RemoveFinishedOneShots();
  void SetMasterVolume(float volume);
  void SetMuted(bool muted);

  // Device thread: writes `frames` stereo frames (left, right) into out.
  void Mix(float* out, int frames);

 private:
  struct Voice {
    std::shared_ptr<rt::AudioClip> clip;
    VoiceSettings settings;
    double position = 0;  // in the clip's frames
    bool finished = false;
  };
  void MixVoice(Voice& v, float* out, int frames, float gain);

  const int outputRate_;
  mutable std::mutex mutex_;
  std::unordered_map<uint64_t, Voice> voices_;
  float masterVolume_ = 1;
  bool muted_ = false;
};

}  // namespace rt::desktop
