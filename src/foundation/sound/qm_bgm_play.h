#pragma once
// Background music players, one per music template. Starting one fades every other playing
// player out (a field change cross-fades); a faded-out player stops and removes itself. Fades run
// on real time and freeze while the application is paused.

#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt {
class AudioSource;
}

class QmBGMPlay : public rt::Component {
 public:
  enum class eStatus { None = 0, Playing = 1, Waiting = 2, Stopping = 3, Remove = 4 };

  static QmBGMPlay* Get() { return instance.Get(); }
  // Live players in the order they initialised (destroyed ones are left out).
  static std::vector<QmBGMPlay*> CurrentPlayList();
  // Draws the track index in [0, count): the network core's random numbers until they land.
  static int (*RandomIndex)(int count);
  static void ResetStatics();

  void Play();
  void StopBGM();
  eStatus CurrentStatus() const { return mCurrentStatus; }
  void SetCurrentStatus(eStatus status);

  std::vector<rt::Ref<rt::AudioSource>> AudioSourceList;
  bool IsPlayOnAwake = true;
  bool IsDontDestroyOnLoad = true;
  bool IsLoop = true;
  float m_maxVolume = 1;
  float m_startVolume = 0;
  float m_endVolume = 1;
  float m_currentVolume = 0;
  float m_elapsedSeconds = 0;
  float m_fadeInSeconds = 1;
  float m_fadeOutSeconds = 1;
  rt::Ref<rt::AudioSource> currentSource;
  bool IsFadeMode = false;
  bool IsPauseMode = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static rt::Ref<QmBGMPlay> instance;
  static std::vector<rt::Ref<QmBGMPlay>>& List();
  eStatus mCurrentStatus = eStatus::None;
};
