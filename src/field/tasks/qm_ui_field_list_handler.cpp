/*
 * Carries a field change from the button to the rebuilt field in one queued routine. DoChange
 * picks the target, _Field_Change sends the request, and OnRes_FieldChange writes the answered key
 * into the home. The rebuild then reads the home's current field and not the requested id, so the
 * answer must have been applied before it starts. After a refused answer the same routine goes on
 * and rebuilds the field that is still current.
 */
#include "field/tasks/qm_ui_field_list_handler.h"

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/build/qm_task_setting_field.h"
#include "field/placement/object_manager.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "field/tasks/qm_field_tasks.h"
#include "foundation/task/qm_task.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "network/qm_network.h"
#include "offline/qm_local_requests.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"
#include "ui_base/framework/common/qm_ui_global_common.h"

RT_RECORD(RES_FIELD_CHANGE, Res_Base, RT_FIELD(Field_Key))

namespace {

// Asked anew after a wait instead of being kept, since the user or the home may have changed while
// frames passed.
CDHome* MyHome() {
  CDUser* user = ClientData::MyUser();
  return user && user->Home ? user->Home.get() : nullptr;
}

constexpr int32_t kPlayStartOptions = 195;

}  // namespace

std::shared_ptr<CDField> QmUIFieldListHandler::GetOtherField() {
  CDHome* home = MyHome();
  if (!home) return nullptr;
  std::shared_ptr<CDField> current = home->CurrentField();
  const int32_t currentId = current ? current->Field_ID : 0;
  // The first match wins, so with fields 1, 2 and 3 the change goes from 1 to 2 and from 2 back to
  // 1. Without a current field the id to avoid is 0.
  for (const auto& field : home->GetFieldList())
    if (field && field->Field_ID != currentId) return field;
  return nullptr;
}

bool QmUIFieldListHandler::DoChange() {
  std::shared_ptr<CDField> other = GetOtherField();
  if (!other) return false;
  return QmTask::Get()->Request(QmNamedRoutine{"_Field_Change", _Field_Change(other->Field_ID)}, false, {}, 100, 0);
}

bool QmUIFieldListHandler::OnRes_FieldChange(Quenmar::GameData::Ref_CmdResult code, const RES_FIELD_CHANGE& response) {
  if (code != Quenmar::GameData::Ref_CmdResult::SUCCESS) return false;
  if (CDHome* home = MyHome()) home->SetCurrentFieldID(response.Field_Key);
  return true;
}

rt::Routine QmUIFieldListHandler::_Field_Change(int32_t fieldId) {
  {
    // The surrounding block bounds the life of the hold: it ends before the loading screen comes
    // up, and also on the early return below.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Field_Change);
    if (QmNetwork::Kind != eQmNetworkKind::Client) {
      // No live request changes the home's field: rebuilding the same field behind a loading
      // screen would look like a change that never happened.
      rt::Debug::LogWarning("QmUIFieldListHandler: the field change is answered only in the local mode; field " +
                            std::to_string(fieldId) + " is not shown");
      co_return;
    }
    auto request = std::make_shared<REQ_FIELD_CHANGE>();
    request->Field_Key = fieldId;
    QmNetwork* network = QmNetwork::Get();
    rt::RoutineHandle answer;
    if (network)
      answer = network->Request<RES_FIELD_CHANGE>(
          request, QmCommandEvent<RES_FIELD_CHANGE, EventArgs>(
                       [](Quenmar::GameData::Ref_CmdResult code, RES_FIELD_CHANGE& response, const EventArgs&) {
                         OnRes_FieldChange(code, response);
                         return eCommonResponse::NextExecute;
                       }));
    // The answer's handler has set the home's current field by the time a successful request stops
    // running.
    while (answer.IsRunning()) {
      rt::NextFrame next;
      co_await next;
    }
  }
  if (QmUIGlobalCommon* common = QmUIGlobalCommon::Get()) common->InitLoadingUI(QmUIGlobalCommon::eQmSceneType::MainRoom, kLoadingOption);
  CDHome* home = MyHome();
  std::shared_ptr<CDField> field = home ? home->CurrentField() : nullptr;
  if (field) {
    // The old field's objects leave the registry before the unload, so they no longer count as
    // users of its materials.
    if (ObjectManager* registry = ObjectManager::instance()) registry->ResetField();
    QmTk2dMaterialMgr::UnLoadProcess(false);
    // The environment must be finished before the build, as it is the step that loads the field's
    // template. Both run outside the task queue here, so they get no progress print.
    auto environment = std::make_shared<QmTask_SettingFieldEnviroment>(field, false, kPlayStartOptions);
    rt::Routine setting = environment->_DoTask(nullptr);
    co_await setting;
    auto build = std::make_shared<QmTask_SettingField>(field, kPlayStartOptions, std::nullopt, false);
    rt::Routine building = build->_DoTask(nullptr);
    co_await building;
  }
  rt::NextFrame last;
  co_await last;
}
