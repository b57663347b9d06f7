/*
 * Cross-fades background music between player components that find each other through one shared
 * list. Awake lists a player, Play picks a track and moves the player to Playing, and
 * SetCurrentStatus turns a status change into a fade that Update carries out frame by frame.
 * Starting one player moves the other playing ones to Stopping or Waiting. When a fade ends,
 * Update looks over the whole list to decide whether this player gives way to another one.
 */
#include "foundation/sound/qm_bgm_play.h"

#include <algorithm>

#include "foundation/sound/qm_sound_mgr.h"
#include "runtime/base/random.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "assets/qm_reset_stage.h"

rt::Ref<QmBGMPlay> QmBGMPlay::instance;

namespace {

int DefaultRandomIndex(int count) {
  static rt::Random random;
  return random.Next(0, count);
}

}  // namespace

int (*QmBGMPlay::RandomIndex)(int count) = &DefaultRandomIndex;

std::vector<rt::Ref<QmBGMPlay>>& QmBGMPlay::List() {
  static std::vector<rt::Ref<QmBGMPlay>> list;
  return list;
}

// Returns a copy, so a caller can change statuses, and with them the list, while looping over it.
// The raw pointers do not keep the players alive and should not be stored.
std::vector<QmBGMPlay*> QmBGMPlay::CurrentPlayList() {
  // A player destroyed without passing through Remove is dropped here, never handed out.
  auto& list = List();
  list.erase(std::remove_if(list.begin(), list.end(), [](const rt::Ref<QmBGMPlay>& p) { return !p; }),
             list.end());
  std::vector<QmBGMPlay*> out;
  for (const auto& p : list) out.push_back(p.Get());
  return out;
}

void QmBGMPlay::ResetStatics() {
  instance = nullptr;
  List().clear();
  RandomIndex = &DefaultRandomIndex;
}
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmBGMPlay::ResetStatics", &QmBGMPlay::ResetStatics)

void QmBGMPlay::Awake() {
  instance = this;
  rt::AudioSource* source = GetComponent<rt::AudioSource>();
  if (!source) source = GetGameObject()->AddComponent<rt::AudioSource>();
  source->SetClip(nullptr);
  source->SetEnabled(false);
  source->Stop();
  currentSource = source;
  List().push_back(this);
  if (IsDontDestroyOnLoad) rt::Object::DontDestroyOnLoad(GetGameObject());
}

void QmBGMPlay::Start() {
  if (IsPlayOnAwake) Play();
}

void QmBGMPlay::Play() {
  rt::AudioSource* source = currentSource.Get();
  if (!SoundOptionsSeam()->Sound_BGM_ON() || !source || AudioSourceList.empty()) return;
  const int index = RandomIndex(static_cast<int>(AudioSourceList.size()));
  // RandomIndex can be replaced from outside, so its answer is range-checked. A bad index or an
  // empty entry returns before any other player has been told to fade.
  rt::AudioSource* entry = index >= 0 && index < static_cast<int>(AudioSourceList.size())
                               ? AudioSourceList[index].Get()
                               : nullptr;
  if (!entry) return;
  // The volume, clip and loop flag must be in place before SetCurrentStatus, which copies
  // m_maxVolume into the fade target and starts the source.
  m_maxVolume = entry->Volume();
  source->SetClip(entry->Clip());
  source->SetLoop(IsLoop);
  SetCurrentStatus(eStatus::Playing);
  for (QmBGMPlay* other : CurrentPlayList()) {
    if (other == this || other->CurrentStatus() != eStatus::Playing) continue;
    // Only a one-shot starting over a looping player parks that one as Waiting; in the other three
    // combinations the older player is Stopping.
    other->SetCurrentStatus(IsLoop || !other->IsLoop ? eStatus::Stopping : eStatus::Waiting);
  }
}

void QmBGMPlay::StopBGM() {
  rt::AudioSource* source = currentSource.Get();
  if (!source) return;
  // The sound is cut at once, but the player still goes through the fade time of Stopping, because
  // Update acts on that status only when the fade ends.
  source->Stop();
  SetCurrentStatus(eStatus::Stopping);
}

void QmBGMPlay::SetCurrentStatus(eStatus status) {
  // Asking for the current status again does nothing, so repeated calls cannot restart a running
  // fade.
  if (status == mCurrentStatus) return;
  mCurrentStatus = status;
  switch (status) {
    case eStatus::Playing:
      m_elapsedSeconds = 0;
      // Starts from the volume reached so far: a player brought back at 0.4 during its fade-out
      // rises from 0.4, without a jump.
      m_startVolume = m_currentVolume;
      m_endVolume = m_maxVolume;
      if (rt::AudioSource* source = currentSource.Get()) {
        source->SetVolume(m_currentVolume);
        source->SetEnabled(true);
        source->Play();
      }
      IsFadeMode = true;
      break;
    case eStatus::Waiting:
    case eStatus::Stopping:
      m_endVolume = 0;
      m_elapsedSeconds = 0;
      m_startVolume = m_currentVolume;
      IsFadeMode = true;
      break;
    case eStatus::Remove: {
      // Leaves the list before its whole game object is destroyed, so other players no longer find
      // it.
      auto& list = List();
      list.erase(std::remove_if(list.begin(), list.end(),
                                [this](const rt::Ref<QmBGMPlay>& p) { return p.Get() == this; }),
                 list.end());
      rt::Object::Destroy(GetGameObject());
      break;
    }
    case eStatus::None:
      break;
  }
}

void QmBGMPlay::Update() {
  rt::AudioSource* source = currentSource.Get();
  // Without the pause check a paused one-shot could be taken for a finished one at the end of this
  // method.
  if (!source || IsPauseMode) return;
  const float duration = mCurrentStatus == eStatus::Waiting || mCurrentStatus == eStatus::Stopping
                             ? m_fadeOutSeconds
                             : (mCurrentStatus == eStatus::Playing ? m_fadeInSeconds : 1.0f);
  if (IsFadeMode) {
    m_elapsedSeconds += rt::Time::UnscaledDeltaTime();
    const float t = std::clamp(duration > 0 ? m_elapsedSeconds / duration : m_elapsedSeconds, 0.0f, 1.0f);
    // From 0 to 0.8 over 1 s, 0.25 s in gives t = 0.25 and a volume of 0.2.
    m_currentVolume = m_startVolume + (m_endVolume - m_startVolume) * t;
    source->SetVolume(m_currentVolume);
    // The last step may overshoot, say 1.02 s of a 1 s fade; t is clamped to 1 by then, so the
    // volume does not pass its target.
    if (m_elapsedSeconds <= duration) return;
    IsFadeMode = false;
    const std::vector<QmBGMPlay*> players = CurrentPlayList();
    bool finish = false;
    for (QmBGMPlay* other : players)
      if (other != this && other->CurrentStatus() == eStatus::Playing && other->IsLoop) finish = true;
    if (!finish) {
      for (QmBGMPlay* other : players) {
        if (other != this && other->CurrentStatus() == eStatus::Waiting) {
          other->Play();
          finish = true;
          break;
        }
      }
    }
    // Nobody has taken over, so the source is left as it is; an ordinary fade-in ends here and its
    // track plays on.
    if (!finish) return;
    source->SetEnabled(false);
    source->Stop();
    if (mCurrentStatus == eStatus::Stopping) SetCurrentStatus(eStatus::Remove);
    return;
  }
  // Reached only outside a fade, so a one-shot shorter than its fade-in is removed on a later
  // frame.
  if (mCurrentStatus == eStatus::Playing && !IsLoop && !source->IsPlaying())
    SetCurrentStatus(eStatus::Remove);
}

void QmBGMPlay::OnApplicationPause(bool paused) {
  rt::AudioSource* source = currentSource.Get();
  if (!source || mCurrentStatus == eStatus::Remove) return;
  if (paused) {
    // Only a source that was playing is marked, so resuming does not start one that was already
    // silent.
    if (source->IsPlaying()) {
      IsPauseMode = true;
      source->Pause();
    }
  } else if (IsPauseMode) {
    IsPauseMode = false;
    source->UnPause();
  }
}

void QmBGMPlay::OnApplicationQuit() {
  if (rt::AudioSource* source = currentSource.Get()) source->Stop();
  if (instance.Get() == this) instance = nullptr;
}

void QmBGMPlay::OnDestroy() {
  // A later Awake may have put another player in `instance`, which must then stay.
  if (instance.Get() == this) instance = nullptr;
}
