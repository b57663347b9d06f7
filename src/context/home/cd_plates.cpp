#include "context/home/cd_plates.h"

#include "context/context_singleton.h"
#include "foundation/ui_services/qm_ui_services.h"

CDPlates* CDPlates::Get() { return QmContextSingleton<CDPlates>::Get(); }

void CDPlates::ShowFoodInfo(const std::shared_ptr<CDFieldObject>& food) {
  QmUiServices::Presenter().MakeWindow(eQmWindowType::invenroty_popup_info);
  m_ShowFoodInfo.Raise(food);
}

void CDPlates::ShowEmptyList(int64_t focusKey) {
  QmUiServices::Presenter().MakeWindow(eQmWindowType::Food_Empty_List);
  m_ShowEmptyList.Raise(focusKey);
}

void CDPlates::PlatesCleared(const PutAwayEmptyPlateListRes& res, int64_t key) {
  QmUiServices::Presenter().MakeWindow(eQmWindowType::Food_Empty_List);
  m_PlatesCleared.Raise(res, key);
}
