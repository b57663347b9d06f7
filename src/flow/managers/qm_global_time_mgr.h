#pragma once
// QmGlobalTimeMgr: keeps game time moving. Every frame it advances the player state's
// countdown timers, then sets the engine's time scale: 0 while a system dialog pauses the game,
// else the smallest scale of the unfinished slow-down requests, else 1. Requests end after
// their duration in real time. Made on first use on the object "QmGlobalTimeMgr", destroyed
// with the game components; the engine's scale is reset to 1 when it goes and when it starts.
//
// The frame-rate choice of the options (SetFrame) lives here too.

#include <chrono>
#include <memory>
#include <vector>

#include "foundation/util/qm_singleton_instance.h"
#include "runtime/engine/component.h"

// One request to slow time down; measured on a real-time stopwatch from its making.
class QmTimeScaleInfo {
 public:
  QmTimeScaleInfo(float seconds, float scale);
  bool IsComplete() const;
  float m_Seconds = 0;
  float m_Scale = 1;

 private:
  std::chrono::steady_clock::time_point start_;
};

class QmGlobalTimeMgr : public rt::Component, public QmSingletonInstance<QmGlobalTimeMgr> {
 public:
  static QmGlobalTimeMgr* Get();
  // Destroys at the end of the frame (the game components' teardown).
  static void DestroyInstance();
  static void ResetForTests();

  void Init();
  bool PauseBySystemMenu() const { return m_PauseBySystemMenu; }
  void SetPauseBySystemMenu(bool pause);
  void AddTimeScale(float seconds, float timeScale);
  void UpdateTimeScale();
  void Clear();
  size_t RequestCount() const { return m_GlobalTimeScaleList.size(); }

  // The frame rate of the options: FpsHigh with the high-spec option on, else FpsLow.
  static inline int FpsHigh = 30;
  static inline int FpsLow = 15;
  void SetFrame();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  bool m_PauseBySystemMenu = false;
  std::vector<std::shared_ptr<QmTimeScaleInfo>> m_GlobalTimeScaleList;
};
