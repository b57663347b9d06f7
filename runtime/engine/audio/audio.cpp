/*
 * Decodes PCM WAV bytes into clips and keeps the playback clock of audio sources. Play, Pause and
 * Stop only change a source's state; UpdateAll then moves the time on and decides when a clip or
 * one-shot has ended. It runs from a frame hook that OnEnable, Play and PlayOneShot make sure is
 * in place. The listener's volume and pause are shared by the whole program, and one-shots are
 * announced through a single signal.
 */
#include "runtime/engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/engine/engine_hook.h"
#include "runtime/engine/time.h"

namespace rt {
namespace {

struct ListenerState {
  float volume = 1;
  bool pause = false;
};

ListenerState& L() {
  static ListenerState s;
  return s;
}

Signal<void(AudioSource&, const std::shared_ptr<AudioClip>&, float)>& OneShots() {
  // Allocated and kept for good, so the signal is still valid while other statics are destroyed at
  // exit.
  static auto* signal = new Signal<void(AudioSource&, const std::shared_ptr<AudioClip>&, float)>();
  return *signal;
}

// PCM samples of 8 (unsigned), 16, 24 or 32 bits to 16 bits.
std::vector<int16_t> DecodePcm(const uint8_t* data, size_t size, int bits) {
  // Bytes per sample. The division below drops an incomplete last sample: 7 bytes at 24 bits give
  // 2 samples.
  const size_t width = static_cast<size_t>(bits / 8);
  std::vector<int16_t> out(size / width);
  for (size_t i = 0; i < out.size(); ++i) {
    const uint8_t* p = data + i * width;
    switch (bits) {
      // Unsigned samples have their silence at 128: 128 becomes 0, 0 becomes -32768 and 255
      // becomes 32512.
      case 8: out[i] = static_cast<int16_t>((p[0] - 128) << 8); break;
      case 16: out[i] = static_cast<int16_t>(p[0] | (p[1] << 8)); break;
      default: out[i] = static_cast<int16_t>(p[width - 2] | (p[width - 1] << 8)); break;  // the top 16 bits
    }
  }
  return out;
}

void RunAudio() { AudioSource::UpdateAll(Time::UnscaledDeltaTime()); }

void EnsureHook() {
  static EngineHook hook(FramePhase::AfterUpdate, &RunAudio);
  hook.Ensure();
}

uint32_t U32(ByteSpan b, size_t at) {
  // The top byte is widened before its shift, as a value of 128 or more would not fit an int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(ByteSpan b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, ByteSpan b, std::string* error) {
  auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
    if (error) *error = "audio clip " + name + ": " + why;
    return nullptr;
  };
  // The size is tested first, so the comparisons stay inside the bytes.
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return fail("not a WAV file");
  uint16_t channels = 0, bits = 0;
  uint32_t rate = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    uint32_t size = U32(b, at + 4);
    const uint8_t* id = b.data() + at;
    // Written as a subtraction so that a huge size cannot wrap around; the loop condition keeps
    // the right side from going below zero.
    if (size > b.size() - at - 8) return fail("a chunk runs past the end");
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (size < 16) return fail("short format chunk");
      if (U16(b, at + 8) != 1) return fail("not PCM");
      channels = U16(b, at + 10);
      rate = U32(b, at + 12);
      bits = U16(b, at + 22);
    } else if (std::memcmp(id, "data", 4) == 0) {
      // The format chunk has to come before the data. These checks also keep zero out of the
      // divisions below.
      if (channels == 0 || rate == 0 || bits == 0 || bits % 8 != 0) return fail("data before a valid format");
      if (bits > 32) return fail("more than 32 bits a sample");
      // 176400 bytes at 44100 Hz, 2 channels and 16 bits last 176400 / (44100 * 2 * 2) = 1 second.
      float seconds = static_cast<float>(size) / (static_cast<float>(rate) * channels * (bits / 8));
      auto clip = std::make_shared<AudioClip>(std::move(name), seconds, static_cast<int>(rate), channels);
      std::vector<int16_t> samples = DecodePcm(b.data() + at + 8, size, bits);
      samples.resize(samples.size() - samples.size() % channels);  // whole frames only
      clip->SetSamples(std::move(samples));
      return clip;
    }
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return fail("no data chunk");
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  // Stops the old clip without starting the new one; a one-shot under way is left to finish.
  playing_ = false;
  time_ = 0;
  ++playGeneration_;
}

Sink<void(AudioSource&, const std::shared_ptr<AudioClip>&, float)> AudioSource::OneShotStarted() {
  return OneShots().GetSink();
}

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::Awake() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnEnable() { EnsureHook(); }

void AudioSource::OnDisable() {
  // Enabling the source again does not resume the sound: OnEnable only ensures the hook.
  playing_ = false;
  oneShotLeft_ = 0;
}

void AudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  ++playGeneration_;
  EnsureHook();
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShotLeft_ = 0;
}

void AudioSource::Pause() {
  // An idle source does not become paused, so a one-shot started later is not held back.
  if (playing_ || oneShotLeft_ > 0) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  // Overlapping one-shots share one counter that keeps the longest: with 2 s left, a new one of
  // 0.5 s leaves it at 2.
  oneShotLeft_ = std::max(oneShotLeft_, clip->Length());
  EnsureHook();
  OneShots().Raise(*this, clip, volumeScale);
}

void AudioSource::UpdateAll(float unscaledDelta) {
  if (L().pause) return;
  for (AudioSource* s : KindRegistry<AudioSource>::Snapshot()) {
    if (!s->IsAlive() || !s->IsActiveAndEnabled() || s->paused_) continue;
    // A negative pitch counts as 0, so time never runs backwards here. A delta of 0.1 at pitch 2
    // moves 0.2 s.
    float step = unscaledDelta * std::max(0.0f, s->pitch_);
    // Counted before the clip is looked at, since a one-shot can play on a source that has none.
    if (s->oneShotLeft_ > 0) s->oneShotLeft_ = std::max(0.0f, s->oneShotLeft_ - step);
    if (!s->playing_ || !s->clip_) continue;
    s->time_ += step;
    float length = s->clip_->Length();
    if (s->time_ < length) continue;
    if (s->loop_ && length > 0) {
      // Keeps the overshoot, so loops do not drift: 2.3 s into a 2 s clip becomes 0.3. A clip of
      // length 0 takes the other branch, as fmod by 0 is not a number.
      s->time_ = std::fmod(s->time_, length);
    } else {
      s->playing_ = false;
      s->time_ = 0;
    }
  }
}

float AudioListener::Volume() { return L().volume; }
void AudioListener::SetVolume(float v) { L().volume = std::clamp(v, 0.0f, 1.0f); }
bool AudioListener::Pause() { return L().pause; }
void AudioListener::SetPause(bool pause) { L().pause = pause; }

}  // namespace rt
