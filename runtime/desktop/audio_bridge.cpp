/*
 * Mirrors the engine's audio sources into mixer voices. One-shots are added as their signal
 * arrives, while playing sources are picked up by Sync, which sets their voices and removes those
 * no longer wanted. Sync has to run repeatedly for stops, volume and pause to reach the mixer.
 */
#include "runtime/desktop/audio_bridge.h"

#include <algorithm>
#include <unordered_set>

#include "runtime/engine/application.h"
#include "runtime/engine/audio/audio.h"

namespace rt::desktop {
namespace {

// Voices of sources carry the source's id and its play generation; one-shots the top bit.
constexpr uint64_t kOneShotBit = uint64_t{1} << 63;
// Id 5 in generation 2 gives (5 << 32) | 2 = 21474836482, so a new generation yields a new voice
// and not an update of the old one.
uint64_t SourceVoice(const rt::AudioSource& s) {
  return static_cast<uint64_t>(static_cast<uint32_t>(s.GetInstanceID())) << 32 | s.PlayGeneration();
}

bool HeldStill() { return rt::AudioListener::Pause() || rt::Application::IsPaused(); }

}  // namespace

AudioBridge::AudioBridge(AudioMixer& mixer) : mixer_(mixer) {
  oneShotConnection_ = rt::AudioSource::OneShotStarted().Connect(
      [this](rt::AudioSource& source, const std::shared_ptr<rt::AudioClip>& clip, float scale) {
        StartOneShot(source, clip, scale);
      });
}

void AudioBridge::StartOneShot(rt::AudioSource& source, const std::shared_ptr<rt::AudioClip>& clip, float scale) {
  if (!clip || source.Mute()) return;
  OneShot shot{kOneShotBit | nextOneShot_++, clip, {}};
  // Fixed at the start: volume 0.5 with scale 0.5 plays at 0.25, however the source changes later.
  shot.settings.volume = std::max(0.0f, source.Volume() * scale);
  shot.settings.pitch = source.Pitch();
  shot.settings.removeWhenFinished = true;
  shot.settings.paused = HeldStill();
  mixer_.SetVoice(shot.voice, shot.clip, shot.settings);
  oneShots_.push_back(std::move(shot));
}

void AudioBridge::Sync() {
  const bool still = HeldStill();
  mixer_.SetMasterVolume(rt::AudioListener::Volume());
  std::unordered_set<int> seen;
  for (rt::AudioSource* s : rt::KindRegistry<rt::AudioSource>::Items()) {
    if (!s->IsAlive() || !s->IsActiveAndEnabled() || !s->IsPlayingClip() || !s->Clip()) continue;
    const int key = s->GetInstanceID();
    seen.insert(key);
    const uint64_t voice = SourceVoice(*s);
    auto it = sourceVoices_.find(key);
    if (it != sourceVoices_.end() && it->second != voice) {
      mixer_.RemoveVoice(it->second);  // played again or given a new clip
      it->second = voice;
    } else if (it == sourceVoices_.end()) {
      sourceVoices_.emplace(key, voice);
    }
    VoiceSettings settings;
    // Muting keeps the voice in the mixer at volume 0, whereas a one-shot of a muted source is not
    // started.
    settings.volume = s->Mute() ? 0.0f : s->Volume();
    settings.pitch = s->Pitch();
    settings.loop = s->Loop();
    settings.paused = s->IsPaused() || still;
    mixer_.SetVoice(voice, s->Clip(), settings);
  }
  // Sources skipped above, such as stopped or disabled ones, lose their voices by stored id,
  // without touching the source.
  for (auto it = sourceVoices_.begin(); it != sourceVoices_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    mixer_.RemoveVoice(it->second);
    it = sourceVoices_.erase(it);
  }
  // Finished voices go first so their records are dropped next; otherwise the loop below could
  // call SetVoice for a voice already removed.
  mixer_.RemoveFinishedOneShots();
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer_.HasVoice(shot.voice); });
  for (OneShot& shot : oneShots_) {
    if (shot.settings.paused == still) continue;
    shot.settings.paused = still;
    mixer_.SetVoice(shot.voice, shot.clip, shot.settings);
  }
}

}  // namespace rt::desktop
