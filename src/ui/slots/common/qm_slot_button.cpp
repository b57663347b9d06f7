/*
 * Passes a click on a widget to the named handler of its row once the tutorial gate lets it
 * through, then tells the gate how the click went. Other messages go on to the base component.
 */
#include "ui/slots/common/qm_slot_button.h"

#include <any>

#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/events/ui_event_names.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui_base/kit/qm_ui_layout.h"

RT_ROOT_RECORD(QmSlotButton, RT_FIELD(row), RT_FIELD(method))
RT_COMPONENT(QmSlotButton)

bool QmSlotButton::OnMessage(std::string_view name, const std::any& arg) {
  if (name != rt::ui::UIEvent::OnClick) return rt::Component::OnMessage(name, arg);
  // A row's button is a button to the tutorial too: a row it does not await stays shut.
  const eQmTutorialClick how = QmTutorialClickGate(GetGameObject());
  if (how == eQmTutorialClick::Blocked) return true;
  QmUILayoutDrawItem* target = row.Get();
  // A missing row, a disabled button or an empty method skips only this call; the click still
  // reaches QmTutorialClickPassed and counts as handled.
  if (target && Enabled() && !method.empty()) target->OnMessage(method, std::any{});
  QmTutorialClickPassed(GetGameObject(), how);
  return true;
}

bool QmSlotButton::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnClick || rt::Component::HandlesMessage(name);
}
