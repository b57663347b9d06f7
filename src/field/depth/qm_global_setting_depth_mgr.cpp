/*
 * Keeps one component alive across scene loads, whose late update runs the depth sort of
 * QmFieldDepthChecker. Get makes it on demand, quitting or destruction drops it, and Reset allows
 * it to be made again.
 */
#include "field/depth/qm_global_setting_depth_mgr.h"

#include <limits>

#include "field/depth/qm_field_depth_checker.h"
#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

QmGlobalSettingDepthMgr* QmGlobalSettingDepthMgr::Get() {
  if (!m_Instance && m_IsAllowMake) {
    auto* object = rt::GameObject::Create("QmGlobalSettingDepthMgr");
    m_Instance = object->AddComponent<QmGlobalSettingDepthMgr>();
    rt::Object::DontDestroyOnLoad(object);
  }
  return m_Instance.Get();
}

void QmGlobalSettingDepthMgr::Awake() {
  // After every other late update of the frame.
  SetExecutionOrder(std::numeric_limits<int>::max());
}

void QmGlobalSettingDepthMgr::LateUpdate() { QmFieldDepthChecker::UpdateSettingDepth(); }

void QmGlobalSettingDepthMgr::OnApplicationQuit() {
  // Cleared so that a Get during shutdown returns null instead of making a new object.
  m_IsAllowMake = false;
  if (m_Instance == this) m_Instance = nullptr;
}

void QmGlobalSettingDepthMgr::OnDestroy() {
  if (m_Instance == this) m_Instance = nullptr;
}

void QmGlobalSettingDepthMgr::Reset() {
  m_Instance = nullptr;
  m_IsAllowMake = true;
}

RT_GLOBAL_RESET(kQmResetStageField, "QmGlobalSettingDepthMgr", [] { QmGlobalSettingDepthMgr::Reset(); })
