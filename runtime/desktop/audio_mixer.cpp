/*
 * Keeps a table of voices by id and adds the sounding ones into an interleaved stereo buffer. The
 * setters and Mix take the same mutex, so a change lands between two buffers, not inside one.
 * SetVoice starts or updates a voice, MixVoice advances its position and marks it finished, and
 * the removal methods erase it.
 */
#include "runtime/desktop/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/engine/audio/audio.h"

namespace rt::desktop {

// At least 1, because MixVoice divides by this rate.
AudioMixer::AudioMixer(int outputRate) : outputRate_(std::max(1, outputRate)) {}

void AudioMixer::SetVoice(uint64_t id, const std::shared_ptr<rt::AudioClip>& clip, const VoiceSettings& settings,
                          bool restart) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto [it, added] = voices_.try_emplace(id);
  Voice& v = it->second;
  // New settings alone don't rewind: a finished voice given the same clip without restart stays
  // finished.
  if (added || restart || v.clip != clip) {
    v.clip = clip;
    v.position = 0;
    v.finished = false;
  }
  v.settings = settings;
}

void AudioMixer::RemoveVoice(uint64_t id) {
  std::shared_ptr<rt::AudioClip> released;  // let go of outside the lock
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  released = std::move(it->second.clip);
  voices_.erase(it);
}

bool AudioMixer::HasVoice(uint64_t id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return voices_.count(id) != 0;
}

bool AudioMixer::IsFinished(uint64_t id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = voices_.find(id);
  // An unknown id gives false, just like a voice still playing; HasVoice tells the two apart.
  return it != voices_.end() && it->second.finished;
}

int AudioMixer::VoiceCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(voices_.size());
}

void AudioMixer::RemoveFinishedOneShots() {
  // Declared ahead of the lock and so destroyed after it: freeing several clips doesn't keep Mix
  // waiting.
  std::vector<std::shared_ptr<rt::AudioClip>> released;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.finished && it->second.settings.removeWhenFinished) {
      released.push_back(std::move(it->second.clip));
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetMuted(bool muted) {
  std::lock_guard<std::mutex> lock(mutex_);
  muted_ = muted;
}

void AudioMixer::Mix(float* out, int frames) {
  // Voices add to what is in the buffer, so it must start at zero; the early return below also
  // relies on this for silence.
  std::fill(out, out + static_cast<size_t>(std::max(0, frames)) * 2, 0.0f);
  std::lock_guard<std::mutex> lock(mutex_);
  // Muting skips MixVoice, so positions stand still and the voices go on from there once unmuted.
  if (muted_ || frames <= 0) return;
  for (auto& [id, v] : voices_) {
    const float gain = v.settings.volume * masterVolume_;
    if (v.finished || v.settings.paused || !v.clip) continue;
    MixVoice(v, out, frames, gain);
  }
  // Clamped after the last voice, since the sum can pass full scale: 0.8 + 0.7 gives 1.5, cut to
  // 1.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames, float gain) {
  const std::vector<int16_t>& samples = v.clip->Samples();
  const int channels = std::max(1, v.clip->Channels());
  const size_t length = samples.size() / static_cast<size_t>(channels);  // clip frames
  if (length == 0) {
    v.finished = true;
    return;
  }
  // Clip frames per output frame: a 24000 Hz clip at pitch 1 into 48000 Hz steps by 0.5, so every
  // second output frame lies halfway between two samples.
  const double step = static_cast<double>(std::max(0.0f, v.settings.pitch)) * v.clip->Frequency() / outputRate_;
  if (step <= 0) return;  // a pitch of 0 holds the sound still: silence
  constexpr float kScale = 1.0f / 32768.0f;
  const float g = gain * kScale;
  const int16_t* s = samples.data();
  for (int i = 0; i < frames; ++i) {
    const size_t at = static_cast<size_t>(v.position);
    const float frac = static_cast<float>(v.position - static_cast<double>(at));
    // The sample after the last is the first again when looping, silence otherwise.
    size_t next = at + 1;
    bool nextSilent = false;
    if (next >= length) {
      next = 0;
      nextSilent = !v.settings.loop;
    }
    for (int side = 0; side < 2; ++side) {
      const int c = channels == 1 ? 0 : std::min(side, channels - 1);
      const float a = s[at * channels + c];
      const float b = nextSilent ? 0.0f : static_cast<float>(s[next * channels + c]);
      out[i * 2 + side] += (a + (b - a) * frac) * g;
    }
    v.position += step;
    if (v.position >= static_cast<double>(length)) {
      if (!v.settings.loop) {
        v.finished = true;
        return;
      }
      // The remainder keeps the loop in step: with length 100, 99.5 + 1 goes on at 0.5, not 0. It
      // also copes with a step longer than the clip.
      v.position = std::fmod(v.position, static_cast<double>(length));
    }
  }
}

}  // namespace rt::desktop
