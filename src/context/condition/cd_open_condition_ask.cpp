#include "context/condition/cd_open_condition_ask.h"

#include <utility>

#include "context/condition/context_utills.h"
#include "context/context_singleton.h"
#include "foundation/ui_services/qm_ui_services.h"

CDOpenConditionAsk* CDOpenConditionAsk::Get() { return QmContextSingleton<CDOpenConditionAsk>::Get(); }

void CDOpenConditionAsk::Ask(rt::Vector3 uiWorldPos, std::shared_ptr<CDUIOpenConditionRoot> conditions) {
  uiWorldPos_ = uiWorldPos;
  conditions_ = std::move(conditions);
  QmUiServices::Presenter().MakeWindow(eQmWindowType::Tooltip_open_Condition);
  m_Asked.Raise();
}
