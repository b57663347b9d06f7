/*
 * Finishes one plot in three stages. Do_Farming_Complete checks the plot and the wallet and queues
 * a routine, _Farming_Complete sends the request and waits, and OnRes_FarmingComplete_Orvik puts a
 * successful reply into the user, the edit wallet and the scene. Only ids and the price pass from
 * the check to the routine, so no pointer to the plot is held while the request waits its turn.
 */
#include "requests/qm_request_farming.h"

#include <memory>

#include "context/client_data.h"
#include "context/context_neighbours.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/world/farm_data.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farm_local_commands.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_tutorial_farming.h"

namespace {

CDUser* User() { return ClientData::MyUser(); }

}  // namespace

bool QmRequestFarming::Do_Farming_Complete(rt::Object* placementObject) {
  // While the tutorial runs, its seam handles the whole action and no request is queued here.
  if (IsStartTutorialFarming()) return TutorialFarmingSeam().Get().DoFarmingComplete(placementObject);
  CDUser* user = User();
  CDHome* home = user ? user->Home.get() : nullptr;
  std::shared_ptr<CDField> field = home ? home->CurrentField() : nullptr;
  if (!field || !user->Profile) return false;
  std::shared_ptr<CDFieldObject> object =
      rt::IsAlive(placementObject) ? FieldWorldSeam().Get().PlacedFieldObject(placementObject) : nullptr;
  if (!object || object->FarmingKind() == eFarmingKind::None) return false;
  std::shared_ptr<CDFarm> farm = object->CurrentFarm();
  // A farm id of 0 is an empty plot, and without the farm row there is no price type to read.
  if (!farm || farm->Farm_ID() <= 0 || !farm->FarmData()) return false;
  const Quenmar::GameData::Ref_PriceType kind = farm->FarmData()->PassPriceType;
  // Read once, so the wallet check and the local command use the same figure.
  const int32_t price = farm->CurrentPassValue();
  // A finished crop ends here before the wallet is looked at, so no not-enough box appears for it.
  if (farm->CurrentStatus() == CDFarm::eStatus::Complete) return false;
  if (!user->Profile->PaymentPrice(kind, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(kind);
    return false;
  }
  return QmRequest::Request("QmRequest._Farming_Complete",
                            _Farming_Complete(field->Field_ID, object->FieldObject_UniqueKey, kind, price));
}

rt::Routine QmRequestFarming::_Farming_Complete(int32_t fieldUniqueKey, int64_t fieldObjectUniqueKey,
                                                Quenmar::GameData::Ref_PriceType passPriceType,
                                                int32_t passPriceValue) {
  CDUser* user = User();
  // The field is found again when the routine runs, since it may have changed after the check.
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->GetFieldByFieldID(fieldUniqueKey) : nullptr;
  if (!field) co_return;  // no such field: nothing is asked of the server
  auto req = std::make_shared<CompleteFarmingObjectReq>();
  req->fieldSeq = field->Field_UniqueKey;
  req->farmingObjectId = fieldObjectUniqueKey;
  // The price only the older command carries.
  rt::RoutineHandle sent = SendSocial<CompleteFarmingObjectRes>(
      req, &OnRes_FarmingComplete_Orvik,
      QmOnLocalPath() ? QmLocalFarmingComplete(fieldUniqueKey, fieldObjectUniqueKey, passPriceType, passPriceValue)
                      : nullptr);
  co_await sent;
}

eCommonResponse QmRequestFarming::OnRes_FarmingComplete_Orvik(Ref_CmdResult code, CompleteFarmingObjectRes& res) {
  // A refusal leaves before the user, the edit wallet or the scene is touched.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  if (!user || !user->Home) return eCommonResponse::PassThrough;
  user->UpdateByFarmingComplete(res);
  // The edit mode's working wallet pays from the same money.
  CDEditMode::Get()->EditProfile->SetByDB(res.money.get());
  // The finished plot redraws in the scene.
  if (std::shared_ptr<CDField> current = user->Home->CurrentField(); current && res.userFieldObject) {
    auto changed = std::make_shared<ModifiedInfo<int64_t, UserFieldObject>>();
    // The map inside has to be created before it can be indexed. It then holds one entry: a reply
    // for plot 71 gives a change set that names 71 and no other plot.
    changed->updated.emplace();
    (*changed->updated)[res.userFieldObject->id] = res.userFieldObject;
    ContextFieldWorldSeam()->QueueSettingField(current.get(), changed);
  }
  return eCommonResponse::PassThrough;
}
