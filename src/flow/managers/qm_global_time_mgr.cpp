/*
 * Computes the engine's time scale from a pause flag and a list of timed slow-down requests, and
 * drives the countdown timers. Changes to the flag or the list go through UpdateTimeScale at once,
 * and Update repeats it each frame so that requests expire. Expiry runs on a steady clock, so it
 * proceeds even at scale 0. Callers of Get must accept null during shutdown.
 */
#include "flow/managers/qm_global_time_mgr.h"

#include <algorithm>

#include "context/timer/cd_timer.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "context/option/cd_game_option.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "assets/qm_reset_stage.h"

QmTimeScaleInfo::QmTimeScaleInfo(float seconds, float scale)
    : m_Seconds(seconds), m_Scale(scale), start_(std::chrono::steady_clock::now()) {}

bool QmTimeScaleInfo::IsComplete() const {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start_)
                           .count();
  // Strictly less: a 0.5 s request still holds at 500 ms and is complete at 501 ms.
  return m_Seconds < static_cast<float>(elapsed) / 1000.0f;
}

QmGlobalTimeMgr* QmGlobalTimeMgr::Get() {
  if (QmGlobalTimeMgr* instance = m_Instance.Get()) return instance;
  if (!m_IsAllowMake || rt::Application::IsQuitting()) return nullptr;
  return MakeOnNewObject("QmGlobalTimeMgr");
}

void QmGlobalTimeMgr::DestroyInstance() {
  if (QmGlobalTimeMgr* instance = m_Instance.Get()) rt::Object::Destroy(instance->GetGameObject());
}

void QmGlobalTimeMgr::ResetForTests() {
  ResetInstance();
  FpsHigh = 30;
  FpsLow = 15;
  rt::Time::SetTimeScale(1);
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmGlobalTimeMgr::ResetForTests", &QmGlobalTimeMgr::ResetForTests)

void QmGlobalTimeMgr::Awake() {
  m_Instance = this;
  // A manager made after a paused one starts from normal time, not from its last scale.
  rt::Time::SetTimeScale(1);
}

void QmGlobalTimeMgr::Init() {
  if (m_PauseBySystemMenu) {
    m_PauseBySystemMenu = false;
    UpdateTimeScale();
  }
}

void QmGlobalTimeMgr::SetPauseBySystemMenu(bool pause) {
  if (pause == m_PauseBySystemMenu) return;
  m_PauseBySystemMenu = pause;
  UpdateTimeScale();
}

void QmGlobalTimeMgr::AddTimeScale(float seconds, float timeScale) {
  // The negated comparisons also turn away NaN, which would otherwise never complete or never win
  // the minimum.
  if (!(seconds > 0) || !(timeScale < 1)) return;
  m_GlobalTimeScaleList.push_back(std::make_shared<QmTimeScaleInfo>(seconds, timeScale));
  UpdateTimeScale();
}

void QmGlobalTimeMgr::UpdateTimeScale() {
  float scale = 1;
  // A pass that meets a finished request drops it and computes again; the bound of two keeps this
  // from looping. With 0.5 and 0.2 active the result is 0.2, then 0.5 once the 0.2 request ends.
  for (int pass = 0; pass < 2; ++pass) {
    // The pause leaves the list untouched, but the requests' durations keep running out meanwhile.
    if (m_PauseBySystemMenu) {
      scale = 0;
      break;
    }
    scale = 1;
    bool finished = false;
    for (const auto& request : m_GlobalTimeScaleList) {
      if (!request) continue;
      if (request->IsComplete()) {
        finished = true;
      } else if (request->m_Scale < scale) {
        scale = request->m_Scale;
      }
    }
    std::erase_if(m_GlobalTimeScaleList, [](const auto& r) { return !r || r->IsComplete(); });
    if (!finished) break;
  }
  rt::Time::SetTimeScale(scale);
}

void QmGlobalTimeMgr::Clear() {
  m_GlobalTimeScaleList.clear();
  // The pause flag survives Clear, so a paused game stays at 0.
  UpdateTimeScale();
  CDTimer::ClearTimers();
}

void QmGlobalTimeMgr::SetFrame() {
  const bool high = QmGlobalLocalDBMgr::Get().Option().High_Spec_ON();
  rt::Application::SetTargetFrameRate(high ? FpsHigh : FpsLow);
}

void QmGlobalTimeMgr::Update() {
  CDTimer::UpdateTimers();
  UpdateTimeScale();
}

void QmGlobalTimeMgr::OnDestroy() {
  // An instance that is no longer the registered one must not reset its successor's scale.
  if (m_Instance.Get() == this) {
    m_Instance = nullptr;
    rt::Time::SetTimeScale(1);
  }
}

void QmGlobalTimeMgr::OnApplicationQuit() { m_IsAllowMake = false; }
