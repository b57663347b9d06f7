#pragma once
// Audio as records: clips with a length, sources that play them, a listener. Nothing is heard
// here (a desktop backend mixes what the sources play from the clips' decoded samples); what
// the client reads is whether a source plays and how far. Sources advance by the frame's
// unscaled delta times their pitch (sound does not slow with the time scale), in the frame
// loop's AfterUpdate hook; a source that is not looping stops at the end of its clip.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/bytes.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/object.h"

namespace rt {

class AudioClip final : public Object {
 public:
  RT_DESCRIBED(AudioClip);  // an asset kind of templates (asset_refs.h)
  AudioClip() : AudioClip("AudioClip", 0) {}
  AudioClip(std::string name, float lengthSeconds, int frequency = 44100, int channels = 2)
      : Object(std::move(name)), length_(lengthSeconds), frequency_(frequency), channels_(channels) {}
  // A clip from PCM WAV bytes (its length from the data size and format); none with the reason
  // in *error for anything else.
  static std::shared_ptr<AudioClip> FromWav(std::string name, ByteSpan bytes,
                                            std::string* error = nullptr);

  float Length() const { return length_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  // The clip's sound, decoded once when it was made: 16-bit samples, channels interleaved.
  // Empty for a clip made from a length alone (silent).
  const std::vector<int16_t>& Samples() const { return samples_; }
  void SetSamples(std::vector<int16_t> samples) { samples_ = std::move(samples); }

 private:
  void DestroyNow() override { MarkDead(); }
  float length_;
  int frequency_;
  int channels_;
  std::vector<int16_t> samples_;
};

class AudioSource final : public Cloneable<AudioSource>, public Listed<AudioSource> {
 public:
  RT_DESCRIBED(AudioSource);
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = p; }
  bool Loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  bool Mute() const { return mute_; }
  void SetMute(bool m) { mute_ = m; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool p) { playOnAwake_ = p; }

  // From the start (a source without a clip does nothing).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // A one-shot does not change the source's clip; it counts as playing until it ends.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  bool IsPlaying() const { return playing_ || oneShotLeft_ > 0; }
  bool IsPaused() const { return paused_; }
  // Playing its own clip (one-shots aside).
  bool IsPlayingClip() const { return playing_; }
  float Time() const { return time_; }
  void SetTime(float t) { time_ = t; }

  // Moves on every Play and every new clip, so a listener tells a restart from a source that
  // kept playing.
  uint32_t PlayGeneration() const { return playGeneration_; }
  // Raised by every PlayOneShot with its clip and volume scale (the sound a backend mixes).
  static Sink<void(AudioSource&, const std::shared_ptr<AudioClip>&, float)> OneShotStarted();

  static void UpdateAll(float unscaledDelta);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  float oneShotLeft_ = 0;
  uint32_t playGeneration_ = 0;
};

class AudioListener final : public Cloneable<AudioListener> {
 public:
  RT_DESCRIBED(AudioListener);
  static float Volume();
  static void SetVolume(float v);
  static bool Pause();
  static void SetPause(bool pause);  // paused sources do not advance
};

}  // namespace rt
