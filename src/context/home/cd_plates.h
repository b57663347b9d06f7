#pragma once
// What the plate requests tell the food windows: a food with portions left shows in the item
// info as the player's own, an eaten-up one opens the empty-plate list focused on it, and cleared
// plates play the list's reward action (one row, or every row for key 0) before the list is
// built again. Each window is made here when it is not made yet and hears these for its life.

#include <cstdint>
#include <memory>

#include "foundation/ui_services/qm_window_ask.h"

class CDFieldObject;
struct PutAwayEmptyPlateListRes;

class CDPlates {
 public:
  static CDPlates* Get();

  void ShowFoodInfo(const std::shared_ptr<CDFieldObject>& food) { m_FoodInfo.Raise(food); }
  rt::Sink<void(const std::shared_ptr<CDFieldObject>&)> OnShowFoodInfo() { return m_FoodInfo.OnAsked(); }
  void ShowEmptyList(int64_t focusKey) { m_EmptyList.Raise(focusKey); }
  rt::Sink<void(int64_t)> OnShowEmptyList() { return m_EmptyList.OnAsked(); }
  void PlatesCleared(const PutAwayEmptyPlateListRes& res, int64_t key) { m_PlatesCleared.Raise(res, key); }
  rt::Sink<void(const PutAwayEmptyPlateListRes&, int64_t)> OnPlatesCleared() { return m_PlatesCleared.OnAsked(); }

 private:
  QmWindowAsk<void(const std::shared_ptr<CDFieldObject>&)> m_FoodInfo{eQmWindowType::invenroty_popup_info};
  QmWindowAsk<void(int64_t)> m_EmptyList{eQmWindowType::Food_Empty_List};
  QmWindowAsk<void(const PutAwayEmptyPlateListRes&, int64_t)> m_PlatesCleared{eQmWindowType::Food_Empty_List};
};
