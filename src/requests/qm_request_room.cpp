#include "requests/qm_request_room.h"

#include <memory>
#include <utility>

#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/home/cd_ui_zone_open.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_player.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/world/field_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request_expansion.h"
#include "requests/qm_request_social_frame.h"

namespace {

class NoRoomWindows final : public IQmRoomWindows {
 public:
  void RefreshOwnedRooms() override {}
  void RoomBought(int32_t, int32_t) override {}
};

using Quenmar::GameData::Ref_PriceType;

CDUser* User() { return ClientData::MyUser(); }

bool InEditMode() {
  CDEditMode* edit = CDEditMode::Get();
  return edit && edit->IsEditMode();
}

}  // namespace

rt::Seam<IQmRoomWindows>& RoomWindowsSeam() {
  static rt::Seam<IQmRoomWindows> seam("IQmRoomWindows", "windows", [] {
    return std::shared_ptr<IQmRoomWindows>(std::make_shared<NoRoomWindows>());
  });
  return seam;
}
RT_SEAM_AT_START(RoomWindowsSeam);

rt::Seam<QmRoomFieldZonesOpen>& RoomFieldZonesOpenSeam() {
  static rt::Seam<QmRoomFieldZonesOpen> seam("QmRoomFieldZonesOpen", "",
                                             [] { return std::make_shared<QmRoomFieldZonesOpen>([](int32_t) { return false; }); });
  return seam;
}
RT_SEAM_AT_START(RoomFieldZonesOpenSeam);

rt::Routine QmRequestRoom::_Room_Buy(const Quenmar::GameData::DBC_ShopGoods* dbcShopGoods,
                                     const Quenmar::GameData::DBC_FieldList* dbcField) {
  CDUser* user = User();
  if (InEditMode() || !dbcShopGoods || !dbcField || !user || !user->Home || !user->Profile) co_return;
  const int32_t fieldId = dbcField->FieldId();
  const int32_t owned = user->Home->GetFieldHavCount(fieldId);
  // A count past the price lists is a room the lists do not price: none more to buy.
  const bool priced = owned >= 0 && static_cast<size_t>(owned) < dbcField->BuyPriceTypeListArray.size() &&
                      static_cast<size_t>(owned) < dbcField->BuyPriceValueListArray.size();
  if (owned >= dbcField->LimitCnt() || !priced) {
    SocialBox(kBuyRoom_NomoreBuyError);
    co_return;
  }
  if (!RoomFieldZonesOpenSeam().Get()(fieldId)) {
    SocialBox(kBuyRoom_DontBuyError);
    co_return;
  }
  const Ref_PriceType kind = dbcField->BuyPriceTypeListArray[static_cast<size_t>(owned)];
  const int64_t price = dbcField->BuyPriceValueListArray[static_cast<size_t>(owned)];
  if (!user->Profile->PaymentPrice(kind, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(kind);
    co_return;
  }
  QmPacketWaitHold lock = QmUiServices::RaiseInputLock(eQmLock::_RoomBuy);
  auto req = std::make_shared<BuyFieldReq>();
  req->shopId = dbcShopGoods->ShopID();
  req->fieldId = fieldId;
  // The price just checked: the server prices the room itself and refuses a mismatch.
  req->totalFieldPrice = price;
  rt::RoutineHandle sent = SendSocial<BuyFieldRes>(req, &OnRes_RoomBuy_Orvik);
  co_await sent;
}

rt::Routine QmRequestRoom::_Room_Upgrade(std::shared_ptr<CDRoomInfo> roominfo) {
  if (InEditMode() || !roominfo || !roominfo->FieldData()) co_return;
  mFieldUpgradeRes_Orvik.reset();
  ZoneOpenWindowsSeam().Get().ShowRoomUpgradeLoading(roominfo->FieldData()->FieldId());
  if (CDUIZoneOpen* result = CDUIZoneOpen::Get()) result->SetRoomUpgrade(roominfo.get());
  auto req = std::make_shared<FieldUpgradeReq>();
  req->fieldSeq = roominfo->Field_UniqueKey;
  rt::RoutineHandle sent = SendSocial<FieldUpgradeRes>(req, &OnRes_RoomUpgrade_Orvik);
  co_await sent;
  // The reply waits for the animation to finish.
  ZoneOpenWindowsSeam().Get().SetLoadingProcessEnd();
  while (!ZoneOpenWindowsSeam().Get().IsLoadingComplete()) co_await rt::NextFrame{};
  const std::shared_ptr<FieldUpgradeRes> kept = mFieldUpgradeRes_Orvik;
  CDUser* user = User();
  if (kept && user) user->UpdateRoomUpgrade(*kept);
  if (user) user->UpdateRoomDeconInfo();
  RoomWindowsSeam().Get().RefreshOwnedRooms();
  QmUiServices::Presenter().UIModeEnd(eQmUIMode::Craft_Loading, 0);
  while (ZoneOpenWindowsSeam().Get().IsLoadingShown()) co_await rt::NextFrame{};
  if (kept) ZoneOpenWindowsSeam().Get().ShowZoneOpenResult();
  mFieldUpgradeRes_Orvik.reset();
}

rt::Routine QmRequestRoom::_Room_SetName(int32_t uniqueKey, std::string roomName) {
  m_RoomSetName = roomName;
  auto req = std::make_shared<FieldNameChangeReq>();
  req->fieldSeq = uniqueKey;
  req->fieldName = std::move(roomName);
  rt::RoutineHandle sent = SendSocial<FieldNameChangeRes>(req, &OnRes_RoomSetName_Orvik);
  co_await sent;
}

eCommonResponse QmRequestRoom::OnRes_RoomBuy_Orvik(Ref_CmdResult code, BuyFieldRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDUser* user = User()) user->UpdateRoomBuy(res);
  RoomWindowsSeam().Get().RoomBought(res.field ? res.field->fieldSeq : 0, res.fieldId);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestRoom::OnRes_RoomUpgrade_Orvik(Ref_CmdResult code, FieldUpgradeRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  mFieldUpgradeRes_Orvik = std::make_shared<FieldUpgradeRes>(res);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestRoom::OnRes_RoomSetName_Orvik(Ref_CmdResult code, FieldNameChangeRes& res) {
  if (code == Ref_CmdResult::CURRENT_FIELDNAME_SAME) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  if (std::shared_ptr<CDRoomInfo> room = user && user->Home ? user->Home->GetRoomInfoByUniqueKey(res.fieldSeq) : nullptr)
    room->SetRoomName(m_RoomSetName);
  RoomWindowsSeam().Get().RefreshOwnedRooms();
  return eCommonResponse::PassThrough;
}
