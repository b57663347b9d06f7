/*
 * Puts a data holder with the current login's model on an object. Bind sets the model itself,
 * because a holder that is already there and enabled gets no new OnEnable call.
 */
#include "ui/windows/social/qm_ui_my_data_context.h"

#include "context/client_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmUIMyDataContext)
RT_COMPONENT(QmUIMyDataContext)

QmUIMyDataContext* QmUIMyDataContext::Bind(rt::GameObject* group) {
  if (!rt::IsAlive(group)) return nullptr;
  auto* holder = group->GetOrAddComponent<QmUIMyDataContext>();
  holder->SetContext(ClientData::Current());
  return holder;
}

void QmUIMyDataContext::OnEnable() {
  rt::binding::DataContext::OnEnable();
  SetContext(ClientData::Current());
}
