/*
 * Tells "nothing shown" from a wait of 0: shown starts false, so a missing manager gives no value.
 */
#include "field_overlay/qm_result_obj_quest_item_minus.h"

#include "field_overlay/qm_ui_panel_result_obj_mgr.h"

std::optional<float> QmResultObjQuestItemMinus(int32_t itemId, int32_t count, rt::Vector3 pos) {
  QmUIPanelResultObjMgr* mgr = QmUIPanelResultObjMgr::Get();
  bool shown = false;
  const float wait = mgr ? mgr->QuestItemMinus(itemId, count, pos, &shown) : 0;
  if (!shown) return std::nullopt;
  return wait;
}
