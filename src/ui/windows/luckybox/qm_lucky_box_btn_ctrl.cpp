/*
 * Keeps the HUD button's two badges in step with QmLuckyBoxMgr by polling it in Update and acting
 * only when an answer changes. OnEnable sets both badges from the current state, and Update then
 * moves between them, with the new badge hiding the free one. m_isNew and m_isActivated remember
 * what was last applied.
 */
#include "ui/windows/luckybox/qm_lucky_box_btn_ctrl.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_effect_handler.h"
#include "ui_base/shared/qm_util_tween.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"

RT_ROOT_RECORD(QmLuckyBoxBtnCtrl, RT_FIELD(m_NewRootObj), RT_FIELD(m_FreeRootObj), RT_FIELD(m_effect))
RT_COMPONENT(QmLuckyBoxBtnCtrl)

#define QM_LB_BUTTON_METHODS(X) X(OnShowLuckyBox)
RT_MESSAGE_NAMES(QmLuckyBoxButtonMessages, QM_LB_BUTTON_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_LB_BUTTON_METHODS)

namespace {

// Read without making the manager: before the first box list there is nothing to badge.
bool HasNew() { return QmLuckyBoxMgr::IsInstancing() && QmLuckyBoxMgr::Get()->NewTagCount() > 0; }
bool HasFree() { return QmLuckyBoxMgr::IsInstancing() && QmLuckyBoxMgr::Get()->IsAvailableFreeLuckyBox(); }

}  // namespace

QmLuckyBoxBtnCtrl::QmLuckyBoxBtnCtrl() { RT_MESSAGE_METHODS(QmLuckyBoxButtonMessages, QM_LB_BUTTON_METHODS); }

void QmLuckyBoxBtnCtrl::Awake() {
  // The effect follows the free badge, not the button's own activity.
  if (QmUIEffectHandler* effect = m_effect.Get()) effect->effectInfo.SpawnOnlyActive = false;
}

void QmLuckyBoxBtnCtrl::OnEnable() {
  // Both flags are stored before the badges are set, so the first Update compares with what is on
  // screen.
  m_isActivated = HasFree();
  m_isNew = HasNew();
  if (rt::GameObject* badge = m_NewRootObj.Get()) badge->SetActive(m_isNew);
  const bool free = !m_isNew && m_isActivated;
  ShowFree(free, !free);  // shown through its tween, hidden at once
}

void QmLuckyBoxBtnCtrl::OnDisable() { Despawn(); }

void QmLuckyBoxBtnCtrl::Update() {
  const bool isNew = HasNew();
  if (m_isNew != isNew) {
    m_isNew = isNew;
    if (rt::GameObject* badge = m_NewRootObj.Get()) badge->SetActive(m_isNew);
    if (m_isNew) {
      // The free badge goes at once, without its tween, so the two badges do not overlap.
      ShowFree(false, true);
      Despawn();
      return;
    }
    // The new badge went: the free badge is compared afresh below.
    m_isActivated = false;
  }
  if (m_isNew) return;
  const bool isFree = HasFree();
  // Without this test the tween and the effect would start again on every frame. If the new count
  // drops from 1 to 0 while a free draw waits, m_isActivated was just reset to false, HasFree is
  // true, and the free badge and effect start here.
  if (m_isActivated == isFree) return;
  m_isActivated = isFree;
  ShowFree(m_isActivated, false);
  if (QmUIEffectHandler* effect = m_effect.Get()) {
    if (m_isActivated)
      effect->Effect_Spawn();
    else
      effect->Effect_Despawn();
  }
}

void QmLuckyBoxBtnCtrl::OnShowLuckyBox() {
  // Set before the mode begins, because the manager's GetLayoutScrollList picks its rows by this
  // group.
  CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = QmLuckyBoxMgr::LuckyBoxGroup_Dovrel;
  QmUIMode::Begin(eQmUIMode::LuckyBox_Main, QmUIMode::useWindowTask);
}

void QmLuckyBoxBtnCtrl::ShowFree(bool show, bool instant) {
  if (rt::GameObject* badge = m_FreeRootObj.Get()) QmUtil::SetActiveWithTweenPlayer(badge, show, instant);
}

void QmLuckyBoxBtnCtrl::Despawn() {
  if (QmUIEffectHandler* effect = m_effect.Get()) effect->Effect_Despawn();
}
