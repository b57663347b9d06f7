/*
 * Fills the state that the zone-opening and result windows bind to. InitZoneOpen takes a zone row,
 * compares its required items with what the player holds and derives the prices, and also prepares
 * the success texts. SetRoomUpgrade replaces those texts for a room upgrade, so it has to run
 * after any InitZoneOpen whose texts it should override. ShowResult then starts the result
 * window's mode and relies on the texts already being set.
 */
#include "context/home/cd_ui_zone_open.h"

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/home/cd_room_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "network/qm_network_etc_data.h"
#include "offline/qm_net_function_local.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

using namespace Quenmar::GameData;

RT_RECORD(CDZoneReqItemSlot, rt::binding::Context, QM_BIND_FIELD(Item_ID), QM_BIND_FIELD(ReqCount))
RT_RECORD(CDUIZoneOpen, CDUIOpenConditionRoot, QM_BIND_FIELD(Zone_ID), QM_BIND_FIELD(ZoneName),
          QM_BIND_FIELD(ZoneDesc), QM_BIND_FIELD(ZoneIconAtlas), QM_BIND_FIELD(ZoneIconName),
          QM_BIND_FIELD(IsReqItemAllOk), QM_BIND_FIELD(GoldValue), QM_BIND_FIELD(HeartValue),
          QM_BIND_FIELD(CashValue), QM_BIND_FIELD(ActionPointValue), QM_BIND_FIELD(IsActionPointPayable), QM_BIND_FIELD(ResultTitle),
          QM_BIND_FIELD(ResultDesc), QM_BIND_FIELD(IsBtnShare), QM_BIND_FIELD(IsPassCash),
          RT_FIELD_AS("ReqItemCollection", _privateReqItemCollection))

CDUIZoneOpen* CDUIZoneOpen::Get() { return QmContextSingleton<CDUIZoneOpen>::Get(); }
void CDUIZoneOpen::ResetForTests() { QmContextSingleton<CDUIZoneOpen>::Reset(); }
RT_GLOBAL_RESET(kQmResetStageContext, "CDUIZoneOpen::ResetForTests", &CDUIZoneOpen::ResetForTests)

void CDUIZoneOpen::InitZoneOpen(const DBC_ZoneList* row) {
  // A null row leaves the previously shown zone untouched.
  if (!row) return;
  ContextUtills::IsCheckOpenCondition(row->OpenDataIdArray, row->OpenValueArray, this, false);
  SetZone_ID(row->ZoneId());
  SetZoneName(row->Name());
  SetZoneDesc(row->Desc());
  SetZoneIconAtlas(row->AtlasType);
  SetZoneIconName(row->IconId());
  // The context is a reused singleton, so the slots of the last zone must go before new ones are
  // added.
  ReqItemCollection().Clear();
  auto root = ClientData::Current();
  const CDUser* user = root ? root->MyData.get() : nullptr;
  std::vector<int32_t> held;
  bool allOk = true;
  // Stops at the shorter of the two arrays, so an id without a count is ignored. A zone with no
  // requirements skips the loop and allOk stays true.
  for (size_t i = 0; i < row->ReqItemIdArray.size() && i < row->ReqItemValueArray.size(); ++i) {
    const int32_t id = row->ReqItemIdArray[i];
    const int32_t count = user ? user->GetItemCurrentCount(id, true, true, false) : 0;
    // Pushed once per requirement in row order, so held[i] belongs to ReqItemIdArray[i] when the
    // price calculation reads both. Without a user each count is 0.
    held.push_back(count);
    auto slot = std::make_shared<CDZoneReqItemSlot>();
    slot->SetItem_ID(id);
    slot->SetReqCount(row->ReqItemValueArray[i]);
    ReqItemCollection().Add(slot);
    // One short item fails the whole set: needing 5 and 2 while holding 5 and 1 gives false.
    allOk = allOk && count >= row->ReqItemValueArray[i];
  }
  SetIsReqItemAllOk(allOk);
  QmNetZoneOpenPayInfo pay;
  // The call fills pay, so it must come before the three price setters below.
  SetIsPassCash(QmNetFunction::CalculateZoneOpenPayInfo(*row, held, pay));
  SetGoldValue(pay.GoldValue);
  SetHeartValue(pay.HeartValue);
  SetCashValue(pay.PassCashValue);
  SetIsActionPointPayable(CDProfile::HasBalanceOf(Ref_PriceType::ACTIONPOINT));
  SetResultTitle(QmString::Get(Ref_GameString::Zone_Open_Success_Title, {row->Name()}));
  SetResultDesc(QmString::Get(Ref_GameString::Zone_Open_Success));
  // Clears the mark a former room upgrade may have left on this shared context.
  IsRoomUpgrade = false;
}

void CDUIZoneOpen::SetRoomUpgrade(const CDRoomInfo* room) {
  if (!room) return;
  IsRoomUpgrade = true;
  SetIsBtnShare(false);
  SetResultTitle(QmString::Get(Ref_GameString::BuyRoom_UpgradeComplete));
  const DBC_FieldList* row = room->FieldData();
  // The top level has no next entry: 0 is shown for a level the table does not cover.
  auto at = [row](int32_t index) {
    return row && index >= 0 && static_cast<size_t>(index) < row->MaxDecoPointEachLevelListArray.size()
               ? row->MaxDecoPointEachLevelListArray[static_cast<size_t>(index)]
               : 0;
  };
  // Array entries start at level 1, so for m_Level 3 the text receives entries 2 and 3, the deco
  // caps of levels 3 and 4.
  SetResultDesc(QmString::Get(Ref_GameString::BuyRoom_UpgradeInfo, {at(room->m_Level - 1), at(room->m_Level)}));
}

void CDUIZoneOpen::ShowResult() {
  constexpr int32_t kWindowTask = 2;
  QmUiServices::Presenter().UIModeBegin(eQmUIMode::ZoneOpen_Result, kWindowTask);
}
